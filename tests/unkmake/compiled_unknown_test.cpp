// The compiled example unknowns as the tutor reads and draws them: loaded by
// its own LoadUnknown, spectra drawn by its own plot routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/name_key.h"
#include "tests/support/tutor_fixture.h"
#include "tests/unkmake/data_fixture.h"
#include "tools/unkmake/data_build.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/records/load_unknown.h"
#include "tutor/session/run_files.h"

namespace vantolis::unkmake {
namespace {

int Value(char c) {
  return static_cast<unsigned char>(c) - 32;
}

class CompiledUnknownTest : public testing_support::TutorFixture {
 protected:
  void SetUp() override {
    TutorFixture::SetUp();
    const auto sources = std::filesystem::path(std::getenv("VANTOLIS_TEST_DATA")) / "data" / "good";
    const auto result = BuildData(sources.string(), dir.string(), NameKey());
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  }
  const UnknownData& Load(const std::string& number) {
    tutor->progress.AssignedUnknowns = number;
    LoadUnknown(*tutor);
    EXPECT_FALSE(tutor->run.QuitRequested);
    return tutor->unknown;
  }
};

TEST_F(CompiledUnknownTest, TheTutorReadsEveryFieldOfAGroupThreeUnknown) {
  const UnknownData& u = Load("61");
  EXPECT_EQ(u.Group, 3);
  EXPECT_EQ(u.AcceptedNameCount, 2);
  EXPECT_EQ(u.AcceptedName[1], "1-CHLOROBUTANE");
  EXPECT_EQ(u.AcceptedName[2], "N-BUTYL CHLORIDE");
  EXPECT_EQ(u.ClassText, "compound of class 16");  // the class default
  EXPECT_EQ(u.Description, "colourless liquid");
  EXPECT_EQ(u.EssentialAll, "0113");
  EXPECT_EQ(u.EssentialOneOf, "#");
  EXPECT_EQ(u.Derivatives, "77");
  EXPECT_EQ(u.DerivativeResult[1],
            "The anilide melts at 63 \xF8"
            "C.");
  // The alkyl chlorides within 10 degrees, listed by boiling point: the
  // answer is not first.
  EXPECT_EQ(u.PossibleCount, 3);
  EXPECT_EQ(u.Possible[1], "2-chlorobutane");
  EXPECT_EQ(u.Possible[2], "1-chloro-2-methylpropane");
  EXPECT_EQ(u.Possible[3], "1-chlorobutane");
  // Results chosen from the features: sodium fusion combines its outcomes.
  EXPECT_EQ(u.ResultText[13], "no N; chloride found");
  EXPECT_EQ(u.Precludes[13], "2338");
  EXPECT_EQ(u.ResultHelp[13], "No nitrogen.; Chlorine present.");
  EXPECT_EQ(u.ResultText[5], "The unknown is a liquid.");
  EXPECT_EQ(u.ResultText[6],
            "Boils at 78 \xF8"
            "C.");
  EXPECT_EQ(u.ResultText[4], "C4H9Cl, M = 92.6");
  EXPECT_EQ(u.ResultText[2], "Proton NMR in CDCl3");
  EXPECT_EQ(u.ResultText[41], "Test 41 is negative.");
  EXPECT_EQ(u.Precludes[41], "42");
  EXPECT_EQ(u.ResultText[16], "");  // offered by no menu
  EXPECT_EQ(u.Precludes[16], "#");
}

TEST_F(CompiledUnknownTest, GroupOneUnknownHasNoMassOrCarbonDataAndItsOwnLists) {
  const UnknownData& u = Load("05");
  EXPECT_EQ(u.Group, 1);
  EXPECT_EQ(u.ResultText[14], "Saponification equivalent 88.1.");
  EXPECT_EQ(u.ClassText, "aliphatic ester");
  EXPECT_EQ(u.EssentialAll, "011314");
  EXPECT_EQ(u.EssentialOneOf, "5324");
  EXPECT_EQ(u.Precludes[13], "233848");
  EXPECT_TRUE(u.MassData.empty());
  EXPECT_TRUE(u.CarbonData.empty());
  EXPECT_EQ(u.ProtonData[4], "");  // nothing beyond 8.5 ppm: no offset trace
  // The three signals' labels: CH3 triplet 3, acetyl singlet 3, OCH2 quartet 2,
  // each over its own multiplet.
  const std::string labels = u.ProtonData[3].str().substr(116);
  ASSERT_EQ(labels.size(), 9U);
  const double shifts[] = {1.26, 2.04, 4.12};
  const int protons[] = {3, 3, 2};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Value(labels[3 * k + 2]), protons[k]);
    EXPECT_NEAR(3 * Value(labels[3 * k]) + 4, 612 - 72 * shifts[k], 3);
  }
}

TEST_F(CompiledUnknownTest, MassBarsCarryTheChlorineIsotopePattern) {
  const UnknownData& u = Load("61");
  std::map<int, int> bars;
  const std::string& mass = u.MassData.str();
  ASSERT_EQ(mass.size() % 2, 0U);
  for (std::size_t k = 0; k + 1 < mass.size(); k += 2) {
    bars[static_cast<unsigned char>(mass[k])] = Value(mass[k + 1]);
  }
  EXPECT_EQ(bars.at(56), 180);  // the base peak
  EXPECT_EQ(bars.at(92), 9);    // M+, 5% of the base peak
  EXPECT_EQ(bars.at(94), 3);    // M+2, a third of M+: one chlorine
  EXPECT_EQ(bars.at(63), 27);
  EXPECT_EQ(bars.at(65), 9);      // the fragment's 37Cl partner, from its formula
  EXPECT_EQ(bars.count(29), 0U);  // below the axis
}

TEST_F(CompiledUnknownTest, CarbonLinesAndTheSolventTriplet) {
  const UnknownData& u = Load("61");
  const std::string& carbon = u.CarbonData.str();
  ASSERT_EQ(carbon.size(), 7U * 3);
  const std::string expected_letters = "tttq   ";
  const int expected_shifts[] = {45, 35, 20, 13, 75, 77, 79};
  for (std::size_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Value(carbon[3 * k]), expected_shifts[k]);
    EXPECT_EQ(carbon[3 * k + 2], expected_letters[k]);
  }
  EXPECT_EQ(Value(carbon[1]), 130);  // the tallest line
}

struct Drawing {
  GraphicsSurface surface;
};

int TraceRowsInColumn(const IndexedImage& image, int x, int y1, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) count += image.At(x, y) == 11 ? 1 : 0;
  return count;
}

TEST_F(CompiledUnknownTest, TheTutorsPlotsDrawTheCompiledSpectra) {
  const UnknownData& u = Load("61");
  Drawing mass;
  DrawMassPicture(mass.surface, u.ResultText[3].view(), u.MassData.view());
  // The base peak m/z 56 stands 180 pixels over row 254, at x = 19 + 3 * 26.
  EXPECT_EQ(TraceRowsInColumn(mass.surface.image(), 97, 60, 254), 180);
  EXPECT_GE(TraceRowsInColumn(mass.surface.image(), 19 + 3 * 62, 200, 254), 9);  // M+ 92

  Drawing carbon;
  DrawCnmrPicture(carbon.surface, u.ResultText[15].view(), u.CarbonData.view());
  // The CH2Cl line at 45 ppm: x = 635 - 3 * 45, 130 pixels over the base line.
  EXPECT_EQ(TraceRowsInColumn(carbon.surface.image(), 500, 100, 239), 130);

  const UnknownData& ester = Load("05");
  Drawing pmr;
  DrawPmrPicture(pmr.surface, ester.ResultText[2].view(), ester.ProtonData[1].view(),
                 ester.ProtonData[2].view(), ester.ProtonData[3].view(),
                 ester.ProtonData[4].view());
  // The acetyl singlet at 2.04 ppm reaches the top of the trace: 165 pixels
  // over the baseline (screen row 52 + 192).
  int top = 252;
  for (int x = 7 + 612 - 150; x <= 7 + 612 - 143; ++x) {
    for (int y = 52; y < top; ++y) {
      if (pmr.surface.image().At(x, y) == 11) top = y;
    }
  }
  EXPECT_EQ(top, 52 + 192 - 165);

  Drawing ir;
  DrawIrPicture(ir.surface, ester.ResultText[8].view(), ester.InfraredData[1].view(),
                ester.InfraredData[2].view());
  // The ester carbonyl near 1742 cm-1 (x = 66 + 195 + 258 * 0.195) nearly reaches 0%.
  EXPECT_GT(TraceRowsInColumn(ir.surface.image(), 66 + 195 + 50, 50, 250), 0);
  bool deep = false;
  for (int x = 66 + 195 + 45; x <= 66 + 195 + 56; ++x)
    deep = deep || ir.surface.image().At(x, 245) == 11;
  EXPECT_TRUE(deep);
}

class PossibleOrderTest : public DataFixture {};

TEST_F(PossibleOrderTest, NearestFirstGivesTheAnswerAwayAndFails) {
  // Listed nearest first, every unknown stands first in its own list.
  Edit("knowledge/solvents.toml", "order = \"constant\"", "order = \"nearest\"");
  const auto result = Build();
  ASSERT_EQ(result.errors.size(), 1U);
  EXPECT_NE(result.errors.front().find("the answer is first in the lists of 2 of the 2 unknowns"),
            std::string::npos)
      << result.errors.front();
}

TEST_F(PossibleOrderTest, ListedByBoilingPointTheAnswerIsNotFirst) {
  ASSERT_TRUE(Build().errors.empty());
  UnknownData u;
  ASSERT_EQ(ParseUnknown(u, Output("unk05.txt"), NameKey()), "");
  ASSERT_EQ(u.PossibleCount, 4);
  EXPECT_EQ(u.Possible[1], "isopropyl formate");
  EXPECT_EQ(u.Possible[2], "ethyl acetate");
  EXPECT_EQ(u.Possible[3], "methyl propanoate");
  EXPECT_EQ(u.Possible[4], "propyl formate");
}

TEST_F(PossibleOrderTest, OnlyWhatTheResultsLeaveIsListed) {
  // Beside ethyl acetate (b.p. 77, insoluble in water, no N): esters that the
  // sodium fusion, the water test or the state rule out.
  Edit("knowledge/solvents.toml", "",
       "\n[[reference]]\nname = \"an ester with nitrogen\"\nformula = \"C4H9NO2\"\nclass = 9\n"
       "state = \"liquid\"\nbp = 78\n"
       "\n[[reference]]\nname = \"a water-soluble ester\"\nformula = \"C4H8O2\"\nclass = 9\n"
       "solubility = \"water\"\nstate = \"liquid\"\nbp = 78\n"
       "\n[[reference]]\nname = \"a solid ester\"\nformula = \"C4H8O2\"\nclass = 9\n"
       "state = \"solid\"\nmp = 77\n");
  ASSERT_TRUE(Build().errors.empty());
  UnknownData u;
  ASSERT_EQ(ParseUnknown(u, Output("unk05.txt"), NameKey()), "");
  std::vector<std::string> names;
  for (int k = 1; k <= u.PossibleCount; ++k) names.push_back(u.Possible[k].str());
  EXPECT_EQ(names, (std::vector<std::string>{"isopropyl formate", "ethyl acetate",
                                             "methyl propanoate", "propyl formate"}));
}

TEST_F(PossibleOrderTest, AListOfFewerThanThreeFailsTheBuild) {
  // Without methyl propanoate and propyl formate only isopropyl formate stays
  // near ethyl acetate, even with the window widened to three times 10 degrees.
  Edit("knowledge/solvents.toml", "bp = 80", "bp = 180");
  Edit("knowledge/solvents.toml", "bp = 81", "bp = 181");
  const auto result = Build();
  ASSERT_EQ(result.errors.size(), 1U);
  EXPECT_NE(
      result.errors.front().find("unk05.toml: possible compounds: only 2 compounds of class 9"),
      std::string::npos)
      << result.errors.front();
  EXPECT_NE(result.errors.front().find("within 30"), std::string::npos);
}

TEST_F(PossibleOrderTest, AtMostTheEightNearestAreKept) {
  std::string more;
  for (int k = 0; k < 10; ++k) {
    more +=
        "\n[[reference]]\nname = \"ester " + std::to_string(k) +
        "\"\nformula = \"C5H10O2\"\nclass = 9\nstate = \"liquid\"\nbp = " + std::to_string(70 + k) +
        "\n";
  }
  Edit("knowledge/solvents.toml", "", more);
  ASSERT_TRUE(Build().errors.empty());
  UnknownData u;
  ASSERT_EQ(ParseUnknown(u, Output("unk05.txt"), NameKey()), "");
  ASSERT_EQ(u.PossibleCount, 8);
  // Thirteen lie within 10 degrees of 77; the eight nearest are the unknown
  // and esters 3 to 9 (ester 3, 4 away, wins the tie with propyl formate by
  // name); ester 0 at 70 is left out.
  std::vector<std::string> names;
  for (int k = 1; k <= 8; ++k) names.push_back(u.Possible[k].str());
  EXPECT_NE(std::find(names.begin(), names.end(), "ethyl acetate"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "ester 3"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "ester 0"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "propyl formate"), names.end());
}

class DeterminismTest : public DataFixture {};

TEST_F(DeterminismTest, TheSameSourcesGiveTheSameBytes) {
  const auto first = Build(out() + "/a");
  const auto second = Build(out() + "/b");
  ASSERT_TRUE(first.errors.empty());
  ASSERT_EQ(first.written, second.written);
  for (const auto& name : first.written) {
    SCOPED_TRACE(name);
    const std::string a = Read(out() + "/a/" + name);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Read(out() + "/b/" + name));
  }
}

TEST_F(DeterminismTest, TheCompiledFilesHaveTheirLineCounts) {
  ASSERT_TRUE(Build().errors.empty());
  auto lines = [&](const std::string& name) {
    const std::string bytes = Output(name);
    std::size_t count = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2))
      ++count;
    EXPECT_EQ(bytes.size() >= 2 ? bytes.substr(bytes.size() - 2) : "", "\r\n");
    return count;
  };
  EXPECT_EQ(lines("mainmenu.txt"), 35U);
  EXPECT_EQ(lines("titles.txt"), 600U);
  EXPECT_EQ(lines("cclasses.txt"), 51U);
  EXPECT_EQ(lines("unk05.txt"), 195U + 1 + 2 + 4);  // d, c, p
  EXPECT_EQ(lines("unk61.txt"), 195U + 1 + 2 + 3);
}

}  // namespace
}  // namespace vantolis::unkmake
