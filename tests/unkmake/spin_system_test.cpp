// The spin-system calculation against cases with closed-form answers.
#include "tools/unkmake/spin_system.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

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
  EXPECT_NEAR(TotalIntensity(lines), 5.0, 1e-4);  // less the negligible lines
}

TEST(SpinSystemTest, WeaklyCoupledA2X3SplitsToFirstOrderExactly) {
  // With blocks of at most 2 states the CH2 and the CH3 are solved apart and
  // split each other to first order: exact binomial multiplets of single lines.
  SpinLimits limits;
  limits.max_block_states = 2;
  const auto lines = SimulateSpinSystem({{216.0, 2, 1.0}, {72.0, 3, 1.0}}, {{0, 1, 7.0}}, limits);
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

// The same network worked out spin by spin in the full 2^n product basis:
// an independent reference for the composite-spin calculation.
std::vector<SpectralLine> ProductBasisLines(const std::vector<SpinGroup>& groups,
                                            const std::vector<SpinCoupling>& couplings) {
  std::vector<std::size_t> group_of_spin;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (int s = 0; s < groups[g].spins; ++s) group_of_spin.push_back(g);
  }
  const int n = static_cast<int>(group_of_spin.size());
  const int states = 1 << n;
  auto j = [&](int s, int t) {
    for (const auto& c : couplings) {
      const auto a = group_of_spin[static_cast<std::size_t>(s)];
      const auto b = group_of_spin[static_cast<std::size_t>(t)];
      if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) return c.j_hz;
    }
    return 0.0;
  };
  auto m = [](int state, int s) { return (state >> s & 1) != 0 ? -0.5 : 0.5; };
  Eigen::MatrixXd h = Eigen::MatrixXd::Zero(states, states);
  for (int state = 0; state < states; ++state) {
    for (int s = 0; s < n; ++s) {
      h(state, state) += groups[group_of_spin[static_cast<std::size_t>(s)]].shift_hz * m(state, s);
      for (int t = s + 1; t < n; ++t) {
        h(state, state) += j(s, t) * m(state, s) * m(state, t);
        const int pair = (1 << s) | (1 << t);
        if ((state & pair) != 0 && (state & pair) != pair) h(state, state ^ pair) += j(s, t) / 2;
      }
    }
  }
  Eigen::MatrixXd lower = Eigen::MatrixXd::Zero(states, states);
  for (int state = 0; state < states; ++state) {
    for (int s = 0; s < n; ++s) {
      if ((state >> s & 1) == 0) lower(state | (1 << s), state) = 1;
    }
  }
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(h);
  const Eigen::MatrixXd amplitude =
      solver.eigenvectors().transpose() * lower * solver.eigenvectors();
  std::vector<SpectralLine> lines;
  for (int b = 0; b < states; ++b) {
    for (int a = 0; a < states; ++a) {
      const double intensity = amplitude(b, a) * amplitude(b, a) / std::pow(2.0, n - 1);
      if (intensity < 1e-12) continue;
      const double hz = solver.eigenvalues()(a) - solver.eigenvalues()(b);
      bool merged = false;
      for (auto& line : lines) {
        if (std::abs(line.frequency_hz - hz) < 1e-3) {
          line.intensity += intensity;
          merged = true;
          break;
        }
      }
      if (!merged) lines.push_back({hz, intensity, 1.0, 0});
    }
  }
  std::sort(lines.begin(), lines.end(), [](const SpectralLine& x, const SpectralLine& y) {
    return x.frequency_hz < y.frequency_hz;
  });
  return lines;
}

TEST(SpinSystemTest, CompositeSpinsAgreeWithTheFullProductBasis) {
  struct Case {
    const char* name;
    std::vector<SpinGroup> groups;
    std::vector<SpinCoupling> couplings;
  };
  const Case cases[] = {
      {"A2B2, shifts closer than J", {{100, 2, 1}, {105, 2, 1}}, {{0, 1, 7.0}}},
      {"A3B2 ethyl at 20 Hz apart", {{80, 3, 1}, {100, 2, 1}}, {{0, 1, 7.0}}},
      {"A3M2X2 chain", {{54, 3, 1}, {80, 2, 1}, {96, 2, 1}}, {{0, 1, 7.0}, {1, 2, 6.5}}},
      {"ABX of single protons",
       {{420, 1, 1}, {428, 1, 1}, {380, 1, 1}},
       {{0, 1, 16.0}, {0, 2, 10.0}, {1, 2, 2.0}}},
      {"A4 coupled to B3 and C1", {{70, 4, 1}, {78, 3, 1}, {90, 1, 1}}, {{0, 1, 7}, {0, 2, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto expected = ProductBasisLines(c.groups, c.couplings);
    const auto lines = SimulateSpinSystem(c.groups, c.couplings);
    // Compared as the eye sees them, broadened to 0.5 Hz lines: line lists
    // may part or merge lines a millihertz apart differently (a shift of up to
    // 1e-3 Hz, worth about 3e-3 of a peak's height on its flank).
    auto broadened = [](const std::vector<SpectralLine>& sticks, double hz) {
      double sum = 0;
      for (const auto& line : sticks) {
        const double d = hz - line.frequency_hz;
        sum += line.intensity * 0.25 / M_PI / (d * d + 0.0625);
      }
      return sum;
    };
    double worst = 0;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a scan, its count does not matter
    for (double hz = expected.front().frequency_hz - 5; hz < expected.back().frequency_hz + 5;
         hz += 0.01) {
      worst = std::max(worst, std::abs(broadened(lines, hz) - broadened(expected, hz)));
    }
    EXPECT_LT(worst, 2e-3);
    EXPECT_NEAR(TotalIntensity(lines), TotalIntensity(expected), 1e-4);
  }
}

// The intensity-weighted mean of a spectrum is the mean shift of its protons,
// whatever the couplings (the first-moment sum rule).
double MeanFrequency(const std::vector<SpectralLine>& lines) {
  double moment = 0;
  for (const auto& line : lines) moment += line.intensity * line.frequency_hz;
  return moment / TotalIntensity(lines);
}

TEST(SpinSystemTest, LargeEquivalentGroupsAreExact) {
  // Twelve equivalent protons (four methyls on one carbon skeleton) give one
  // line; pentane's twelve strongly coupled protons are solved as one system.
  const auto singlet = SimulateSpinSystem({{55.0, 12, 1.0}}, {});
  ASSERT_EQ(singlet.size(), 1U);
  EXPECT_NEAR(singlet[0].intensity, 12.0, 1e-9);
  EXPECT_NEAR(singlet[0].frequency_hz, 55.0, 1e-9);

  const std::vector<SpinGroup> pentane = {
      {54, 3, 1}, {78, 2, 1}, {80, 2, 1}, {78, 2, 1}, {54, 3, 1}};
  const std::vector<SpinCoupling> chain = {{0, 1, 7.0}, {1, 2, 7.0}, {2, 3, 7.0}, {3, 4, 7.0}};
  const auto lines = SimulateSpinSystem(pentane, chain);
  EXPECT_NEAR(TotalIntensity(lines), 12.0, 1e-4);
  EXPECT_NEAR(MeanFrequency(lines), (2 * 3 * 54.0 + 2 * 78 + 2 * 80 + 2 * 78) / 12, 1e-3);
  // No line carries an intensity of its own group's spins or more: the
  // methyl lines are split by the strongly coupled chain.
  for (const auto& line : lines) EXPECT_LT(line.intensity, 3.0);
}

TEST(SpinSystemTest, NetworkTooLargeIsSplitOnlyAtWeakCouplings) {
  // A chain of 15 protons whose CH2 at 210 Hz is far from its neighbours: it
  // may be split there, and the parts keep all their intensity.
  const std::vector<SpinGroup> groups = {{54, 3, 1}, {78, 2, 1},  {78, 2, 1}, {80, 2, 1},
                                         {96, 2, 1}, {210, 2, 1}, {330, 2, 1}};
  std::vector<SpinCoupling> couplings;
  for (std::size_t g = 0; g + 1 < groups.size(); ++g) couplings.push_back({g, g + 1, 7.0});
  SpinLimits small;
  small.max_block_states = 100;
  const auto lines = SimulateSpinSystem(groups, couplings, small);
  EXPECT_NEAR(TotalIntensity(lines), 15.0, 1e-4);
  EXPECT_NEAR(MeanFrequency(lines), (3 * 54.0 + 2 * (78 + 78 + 80 + 96 + 210 + 330)) / 15.0, 1e-3);

  // Strongly coupled throughout: no first-order guess, a clear failure.
  SpinLimits tiny;
  tiny.max_block_states = 10;
  try {
    SimulateSpinSystem(groups, couplings, tiny);
    ADD_FAILURE() << "a strongly coupled network too large to solve was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("strongly coupled network of 5 signals (11 protons)"),
              std::string::npos)
        << e.what();
  }
}

TEST(SpinSystemTest, SelfCouplingIsRejected) {
  EXPECT_THROW(SimulateSpinSystem({{10, 1, 1}}, {{0, 0, 7.0}}), std::runtime_error);
}

}  // namespace
}  // namespace vantolis::unkmake
