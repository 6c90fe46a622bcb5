// The spin-system calculation against cases with closed-form answers.
#include "tools/unkmake/spin_system.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantolis::unkmake {
namespace {

double TotalIntensity(const std::vector<SpectralLine>& lines) {
  double total = 0;
  for (const auto& line : lines) total += line.intensity;
  return total;
}

TEST(SpinSystemTest, UncoupledGroupIsOneLineOfItsProtonCount) {
  const auto lines = SimulateSpinSystem({{120.0, 3, 1.0}}, {});
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NEAR(lines[0].frequency_hz, 120.0, 1e-9);
  EXPECT_NEAR(lines[0].intensity, 3.0, 1e-9);
  EXPECT_EQ(lines[0].group, 0U);
}

// A multiplet as the eye reads it: the lines within a third of J of each
// first-order position, summed, at their intensity-weighted mean position.
struct Multiplet {
  std::vector<double> position_hz;
  std::vector<double> intensity;
};

Multiplet Gather(const std::vector<SpectralLine>& lines, double centre_hz, double j_hz,
                 int line_count) {
  Multiplet m;
  for (int k = 0; k < line_count; ++k) {
    const double expected = centre_hz + (k - (line_count - 1) / 2.0) * j_hz;
    double sum = 0;
    double moment = 0;
    for (const auto& line : lines) {
      if (std::abs(line.frequency_hz - expected) < j_hz / 3) {
        sum += line.intensity;
        moment += line.intensity * line.frequency_hz;
      }
    }
    m.intensity.push_back(sum);
    m.position_hz.push_back(sum > 0 ? moment / sum : 0);
  }
  return m;
}

// An ethyl group, CH2 at 3.6 ppm and CH3 at 1.2 ppm at 60 MHz, J = 7 Hz: the
// CH2 a 1:3:3:1 quartet, the CH3 a 1:2:1 triplet, lines J apart.
void ExpectEthylMultiplets(const std::vector<SpectralLine>& lines, double tolerance_hz,
                           double relative_tolerance) {
  const Multiplet quartet = Gather(lines, 216.0, 7.0, 4);
  const Multiplet triplet = Gather(lines, 72.0, 7.0, 3);
  const double quartet_weights[] = {1, 3, 3, 1};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE("quartet line " + std::to_string(k));
    EXPECT_NEAR(quartet.position_hz[k], 216.0 + (static_cast<double>(k) - 1.5) * 7.0, tolerance_hz);
    EXPECT_NEAR(quartet.intensity[k], 2.0 * quartet_weights[k] / 8.0,
                relative_tolerance * 2.0 * quartet_weights[k] / 8.0);
  }
  const double triplet_weights[] = {1, 2, 1};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE("triplet line " + std::to_string(k));
    EXPECT_NEAR(triplet.position_hz[k], 72.0 + (static_cast<double>(k) - 1.0) * 7.0, tolerance_hz);
    EXPECT_NEAR(triplet.intensity[k], 3.0 * triplet_weights[k] / 4.0,
                relative_tolerance * 3.0 * triplet_weights[k] / 4.0);
  }
  EXPECT_NEAR(TotalIntensity(lines), 5.0, 1e-6);
}

TEST(SpinSystemTest, WeaklyCoupledA2X3SplitsToFirstOrderExactly) {
  // With clusters of at most 3 spins the CH2 and the CH3 are solved apart and
  // split each other to first order: exact binomial multiplets of single lines.
  const auto lines =
      SimulateSpinSystem({{216.0, 2, 1.0}, {72.0, 3, 1.0}}, {{0, 1, 7.0}}, SpinLimits{3});
  EXPECT_EQ(lines.size(), 7U);
  ExpectEthylMultiplets(lines, 1e-9, 1e-9);
  for (const auto& line : lines) EXPECT_EQ(line.group, line.frequency_hz > 150 ? 0U : 1U);
}

TEST(SpinSystemTest, FullCalculationOfA2X3ApproachesFirstOrder) {
  // Diagonalised as one system the pattern differs from first order by terms of
  // order J / shift difference (here 1/20): small extra splittings and the roof
  // effect, the quartet leaning towards the triplet.
  const auto lines = SimulateSpinSystem({{216.0, 2, 1.0}, {72.0, 3, 1.0}}, {{0, 1, 7.0}});
  ExpectEthylMultiplets(lines, 0.3, 0.2);
  const Multiplet quartet = Gather(lines, 216.0, 7.0, 4);
  EXPECT_GT(quartet.intensity[0], quartet.intensity[3]);
  EXPECT_GT(quartet.intensity[1], quartet.intensity[2]);
}

TEST(SpinSystemTest, AbQuartetMatchesClosedForm) {
  struct Case {
    double delta_hz;
    double j_hz;
  };
  for (const Case c : {Case{10.0, 7.0}, Case{3.0, 12.0}, Case{40.0, 8.0}}) {
    SCOPED_TRACE("delta " + std::to_string(c.delta_hz) + " J " + std::to_string(c.j_hz));
    const double centre = 300.0;
    const auto lines = SimulateSpinSystem(
        {{centre + c.delta_hz / 2, 1, 1.0}, {centre - c.delta_hz / 2, 1, 1.0}}, {{0, 1, c.j_hz}});
    ASSERT_EQ(lines.size(), 4U);
    const double big_c = std::sqrt(c.delta_hz * c.delta_hz + c.j_hz * c.j_hz);
    const double outer = (1 - c.j_hz / big_c) / 2;
    const double inner = (1 + c.j_hz / big_c) / 2;
    const double expected_hz[] = {centre - (big_c + c.j_hz) / 2, centre - (big_c - c.j_hz) / 2,
                                  centre + (big_c - c.j_hz) / 2, centre + (big_c + c.j_hz) / 2};
    const double expected_intensity[] = {outer, inner, inner, outer};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(lines[k].frequency_hz, expected_hz[k], 1e-9);
      EXPECT_NEAR(lines[k].intensity, expected_intensity[k], 1e-9);
    }
  }
}

TEST(SpinSystemTest, LargeChainIsSplitWhereCouplingsAreWeakest) {
  // Hexyl-like chain of 15 protons: too many for one matrix, so it is split.
  std::vector<SpinGroup> groups = {{54, 3, 1}, {78, 2, 1},  {78, 2, 1}, {80, 2, 1},
                                   {96, 2, 1}, {210, 2, 1}, {130, 2, 1}};
  std::vector<SpinCoupling> couplings;
  for (std::size_t g = 0; g + 1 < groups.size(); ++g) couplings.push_back({g, g + 1, 7.0});
  const auto lines = SimulateSpinSystem(groups, couplings, SpinLimits{8});
  EXPECT_NEAR(TotalIntensity(lines), 15.0, 1e-6);
  // A long chain of CH2 groups at nearly one shift cannot be split where the
  // couplings are weak; at the last resort every group is solved alone.
  std::vector<SpinGroup> envelope = {{54, 3, 1}};
  std::vector<SpinCoupling> chain;
  for (int k = 0; k < 6; ++k) envelope.push_back({76.0 + k, 2, 1});
  for (std::size_t g = 0; g + 1 < envelope.size(); ++g) chain.push_back({g, g + 1, 7.0});
  EXPECT_NEAR(TotalIntensity(SimulateSpinSystem(envelope, chain)), 15.0, 1e-6);
  EXPECT_THROW(SimulateSpinSystem(groups, couplings, SpinLimits{1}), std::runtime_error);
}

TEST(SpinSystemTest, SelfCouplingIsRejected) {
  EXPECT_THROW(SimulateSpinSystem({{10, 1, 1}}, {{0, 0, 7.0}}), std::runtime_error);
}

}  // namespace
}  // namespace vantolis::unkmake
