// The spectrum encodings, formulas and texts the compiler writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/unkmake/cp437_text.h"
#include "tools/unkmake/formula.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {
namespace {

int Value(char c) {
  return static_cast<unsigned char>(c) - 32;
}

TEST(EncodingTest, MassAndCarbonCharactersMatchThePlotsWorkedExamples) {
  // m/z 77 with a bar of 68 pixels is the pair "M" (77) "d" (100); the
  // tallest bar is 180 pixels.
  const std::string mass = EncodeMassSpectrum({{100, 180.0}, {77, 68.0}});
  EXPECT_EQ(mass, std::string("Md") + "d" + static_cast<char>(180 + 32));
  // 66 ppm, 48 pixels, a triplet: "b" (98) "P" (80) "t"; the tallest line is
  // 130 pixels.
  const std::string carbon = EncodeCarbonSpectrum({{66.2, 48.0, 't'}, {10.0, 130.0, 'q'}});
  EXPECT_EQ(carbon.substr(0, 3), "bPt");
  EXPECT_EQ(carbon.substr(3), std::string("*") + static_cast<char>(130 + 32) + "q");
}

TEST(EncodingTest, MassBarsOffTheAxisOrTooSmallAreLeftOut) {
  EXPECT_EQ(EncodeMassSpectrum({{29, 50}, {231, 50}, {100, 100}, {101, 0.2}}),
            std::string("d") + static_cast<char>(212));
}

TEST(EncodingTest, ProtonTraceHasTheFixedLayoutAndIntegralLabels) {
  // A 3H singlet at 2.0 ppm: its label "3" ("#", 35) stands over the peak.
  const auto data = EncodeProtonSpectrum({{2.0, 3.0, 1.0}}, {{1.95, 2.05, 3}});
  ASSERT_EQ(data.lines[0].size(), 255U);
  ASSERT_EQ(data.lines[1].size(), 255U);
  ASSERT_EQ(data.lines[2].size(), 116U + 3);
  EXPECT_TRUE(data.lines[3].empty());
  auto point = [&](int i) {
    return Value(data.lines[i <= 255 ? 0 : (i <= 510 ? 1 : 2)][static_cast<std::size_t>(
        i <= 255 ? i - 1 : (i <= 510 ? i - 256 : i - 511))]);
  };
  const int peak_point = 612 - 144;         // 2.0 ppm at 72 points per ppm
  EXPECT_EQ(point(peak_point), 192 - 165);  // the tallest line reaches 165 pixels up
  EXPECT_EQ(point(300), 192);               // the baseline
  EXPECT_LT(point(612), 192 - 40);          // TMS
  const std::string label = data.lines[2].substr(116);
  EXPECT_EQ(label[2], '#');
  EXPECT_NEAR(3 * Value(label[0]) + 4, peak_point, 2);      // one digit, centred over the peak
  EXPECT_LT(Value(label[1]) + 48, 52 + point(peak_point));  // above the peak's top
}

TEST(EncodingTest, ASignalBeyondEightAndAHalfPpmGoesToTheOffsetTrace) {
  // An aldehyde proton at 9.8 ppm and a methyl at 1.0 ppm: the inset goes to
  // the left, away from the methyl.
  const auto data =
      EncodeProtonSpectrum({{9.8, 1.0, 1.0}, {1.0, 3.0, 1.0}}, {{9.75, 9.85, 1}, {0.95, 1.05, 3}});
  ASSERT_EQ(data.lines[3].size(), 181U);
  EXPECT_EQ(data.lines[3][180], 'L');
  const auto lowest = std::min_element(data.lines[3].begin(), data.lines[3].begin() + 180,
                                       [](char a, char b) { return Value(a) < Value(b); });
  EXPECT_NEAR(static_cast<double>(lowest - data.lines[3].begin()) + 1, 1 + 1.2 * 72, 1.0);
  EXPECT_GE(Value(*lowest) - 60, 0);  // drawn 60 pixels higher, still inside the area
  const std::string labels = data.lines[2].substr(116);
  ASSERT_EQ(labels.size(), 6U);
  EXPECT_EQ(Value(labels[2]), 1);  // labels in the order of their ranges
  EXPECT_EQ(Value(labels[5]), 3);
  EXPECT_NEAR(3 * Value(labels[0]) + 4, 1.2 * 72, 2);  // over the inset's peak
  EXPECT_LT(Value(labels[1]), Value(*lowest) - 60 + 4);
  // With the methyl at 7 ppm instead, the inset goes to the right.
  const auto right = EncodeProtonSpectrum({{9.8, 1.0, 1.0}, {7.0, 3.0, 1.0}}, {});
  EXPECT_EQ(right.lines[3][180], 'R');
}

TEST(EncodingTest, InfraredTraceFollowsTheTwoSlopeScale) {
  EXPECT_DOUBLE_EQ(InfraredPointWavenumber(0), 4000);
  EXPECT_DOUBLE_EQ(InfraredPointWavenumber(49), 3500);
  EXPECT_DOUBLE_EQ(InfraredPointWavenumber(195), 2000);
  EXPECT_DOUBLE_EQ(InfraredPointWavenumber(234), 1800);
  EXPECT_DOUBLE_EQ(InfraredPointWavenumber(507), 400);
  const auto lines = EncodeInfraredSpectrum({{1715, 1.0, 18}});
  ASSERT_EQ(lines[0].size(), 255U);
  ASSERT_EQ(lines[1].size(), 250U);
  const std::string all = lines[0] + lines[1];
  const auto deepest =
      std::max_element(all.begin(), all.end(), [](char a, char b) { return Value(a) < Value(b); });
  const int point = static_cast<int>(deepest - all.begin()) + 1;
  EXPECT_NEAR(InfraredPointWavenumber(point), 1715, 6);
  EXPECT_EQ(Value(*deepest), 181);   // absorbance 1.02: 9.5% transmittance
  EXPECT_EQ(Value(all.front()), 9);  // the baseline, 95.5%
}

TEST(FormulaTest, MassesAndIsotopePatterns) {
  const auto chlorobutane = ParseFormula("C4H9Cl");
  ASSERT_TRUE(chlorobutane);
  EXPECT_EQ(chlorobutane->NominalMass(), 92);
  EXPECT_NEAR(chlorobutane->MolarMass(), 92.57, 0.01);
  EXPECT_NEAR(IsotopePattern(*chlorobutane)[2], 0.24 / 0.76, 0.01);  // 35Cl : 37Cl
  const auto bromobenzene = ParseFormula("C6H5Br");
  ASSERT_TRUE(bromobenzene);
  EXPECT_EQ(bromobenzene->NominalMass(), 156);
  EXPECT_NEAR(IsotopePattern(*bromobenzene)[2], 0.98, 0.01);  // 79Br : 81Br nearly 1 : 1
  const auto dichloro = ParseFormula("C6H4Cl2");
  ASSERT_TRUE(dichloro);
  EXPECT_NEAR(IsotopePattern(*dichloro)[2], 0.65, 0.01);  // 9 : 6 : 1
  EXPECT_NEAR(IsotopePattern(*dichloro)[4], 0.10, 0.01);
  const auto naphthalene = ParseFormula("C10H8");
  ASSERT_TRUE(naphthalene);
  EXPECT_NEAR(IsotopePattern(*naphthalene)[1], 0.109, 0.002);  // 13C, 1.1% per carbon
  for (const char* bad : {"", "c6h6", "C6H6Xx", "C0H4", "H2O", "C2H6C"}) {
    SCOPED_TRACE(bad);
    std::string reason;
    EXPECT_FALSE(ParseFormula(bad, &reason));
    EXPECT_FALSE(reason.empty());
  }
}

TEST(TextTest, SourceTextsBecomeCodePage437) {
  EXPECT_EQ(Utf8ToCp437("m.p. 122 °C"),
            "m.p. 122 \xF8"
            "C");
  EXPECT_EQ(Utf8ToCp437("β-naphthol, α"), "\xE1-naphthol, \xE0");
  std::string bad;
  EXPECT_FALSE(Utf8ToCp437("€ 5", &bad));
  EXPECT_EQ(bad, "€");
  EXPECT_FALSE(Utf8ToCp437("tab\there", &bad));
  EXPECT_FALSE(Utf8ToCp437("\xC3", &bad));
}

}  // namespace
}  // namespace vantolis::unkmake
