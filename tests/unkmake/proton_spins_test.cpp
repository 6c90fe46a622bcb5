// The proton spin system built from a compound's structure: default couplings
// by bond path, magnetically inequivalent protons as separate spins, the
// source's couplings in place of the defaults, and the integral labels a
// chemist marks on the simulated trace.
#include "tools/unkmake/proton_spins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/proton_spectrum.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {
namespace {

struct Signal {
  std::string id;
  std::vector<int> atoms;  // 1-based, as a source names them
  double shift = 0;
  int protons = 0;
  double width_hz = 1.0;
};

CompoundSource Source(const std::string& smiles, const std::vector<Signal>& signals,
                      const std::vector<ProtonCouplingSource>& couplings = {}) {
  CompoundSource c;
  c.source = "test.toml";
  c.smiles = smiles;
  c.structure = std::make_shared<const Structure>(smiles);
  ProtonSource p;
  for (const auto& s : signals) {
    ProtonSignal signal;
    signal.id = s.id;
    signal.atoms = s.atoms;
    signal.shift = s.shift;
    signal.protons = s.protons;
    signal.multiplicity = "m";
    signal.width_hz = s.width_hz;
    p.signals.push_back(signal);
  }
  p.couplings = couplings;
  c.proton = p;
  return c;
}

// The J between the first spin groups of two signals, 0 when none.
double CouplingBetween(const ProtonSpins& spins, std::size_t g, std::size_t h) {
  for (const auto& c : spins.couplings) {
    if ((c.a == g && c.b == h) || (c.a == h && c.b == g)) return c.j_hz;
  }
  return 0;
}

TEST(DefaultCouplingTest, FollowsTheBondPath) {
  struct Case {
    const char* what;
    const char* smiles;
    int a;  // 0-based atoms
    int b;
    double j;
  };
  const Case cases[] = {
      {"vicinal sp3", "CCO", 0, 1, 7.0},
      {"to a hydroxyl hydrogen", "CCO", 1, 2, 0},
      {"four bonds apart, saturated", "CCCC", 0, 2, 0},
      {"across a carbonyl", "CC(C)=O", 0, 2, 0},
      {"to an aldehyde hydrogen", "CC=O", 0, 1, 2.5},
      {"benzene ortho", "Cc1ccccc1", 2, 3, 7.8},
      {"benzene meta", "Cc1ccccc1", 2, 4, 1.5},
      {"benzene para", "Cc1ccccc1", 2, 5, 0.7},
      {"pyridine H2-H3", "c1ccncc1", 1, 2, 4.9},
      {"pyridine H3-H4", "c1ccncc1", 0, 1, 7.8},
      {"furan H2-H3", "c1ccoc1", 1, 2, 1.8},
      {"furan H3-H4", "c1ccoc1", 0, 1, 3.5},
      {"furan H2-H5, across the oxygen", "c1ccoc1", 2, 4, 1.5},
      {"thiophene H2-H3", "c1ccsc1", 1, 2, 5.0},
      {"thiophene H2-H5, across the sulfur", "c1ccsc1", 2, 4, 2.8},
      {"trans across C=C", "F/C=C/F", 1, 2, 16.5},
      {"cis across C=C", "F/C=C\\F", 1, 2, 10.5},
      {"allylic", "CC=C", 0, 2, 1.5},
      {"geminal on =CH2", "C=C(C)Cl", 0, 0, 1.5},
      {"geminal on a CH2", "CC(O)CC", 3, 3, 12.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(DefaultCoupling(Structure(c.smiles), c.a, c.b), c.j);
  }
  // Across a C=C written without its geometry the structure does not say.
  EXPECT_TRUE(std::isnan(DefaultCoupling(Structure("FC=CF"), 1, 2)));
  EXPECT_TRUE(std::isnan(DefaultCoupling(Structure("CC=C"), 1, 2)));
}

const std::vector<Signal> kMethylBenzoate = {{"CH3", {1}, 3.90, 3},
                                             {"ortho", {6, 10}, 8.03, 2},
                                             {"meta", {7, 9}, 7.41, 2},
                                             {"para", {8}, 7.53, 1}};

TEST(ProtonSpinsTest, AMonosubstitutedRingIsFiveSpins) {
  const auto spins = BuildProtonSpins(Source("COC(=O)c1ccccc1", kMethylBenzoate), kProtonMHz);
  ASSERT_EQ(spins.groups.size(), 6U);
  EXPECT_EQ(spins.signal_of_group, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(spins.groups[0].spins, 3);
  for (std::size_t g = 1; g < 6; ++g) EXPECT_EQ(spins.groups[g].spins, 1);
  EXPECT_DOUBLE_EQ(spins.groups[1].shift_hz, 8.03 * kProtonMHz);
  // One ortho proton: ortho to one meta proton, para to the other, meta to
  // its partner and to the para proton.
  const double to_meta[] = {CouplingBetween(spins, 1, 3), CouplingBetween(spins, 1, 4)};
  EXPECT_DOUBLE_EQ(std::max(to_meta[0], to_meta[1]), 7.8);
  EXPECT_DOUBLE_EQ(std::min(to_meta[0], to_meta[1]), 0.7);
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 1, 2), 1.5);
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 1, 5), 1.5);
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 0, 1), 0);  // the ester methyl couples to nothing
}

TEST(ProtonSpinsTest, AParaDisubstitutedRingIsAaBbPrime) {
  // 4-Methylanisole: 3 and 8 ortho to OCH3, 4 and 7 ortho to CH3.
  const auto spins = BuildProtonSpins(Source("COc1ccc(C)cc1", {{"OCH3", {1}, 3.78, 3},
                                                               {"A", {4, 9}, 6.80, 2},
                                                               {"B", {5, 8}, 7.08, 2},
                                                               {"CH3", {7}, 2.28, 3}}),
                                      kProtonMHz);
  ASSERT_EQ(spins.groups.size(), 6U);
  EXPECT_EQ(spins.signal_of_group, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3}));
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 1, 2), 1.5);  // A-A' meta
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 3, 4), 1.5);  // B-B' meta
  const double ab[] = {CouplingBetween(spins, 1, 3), CouplingBetween(spins, 1, 4)};
  EXPECT_DOUBLE_EQ(std::max(ab[0], ab[1]), 7.8);
  EXPECT_DOUBLE_EQ(std::min(ab[0], ab[1]), 0.7);
}

TEST(ProtonSpinsTest, EquivalentMethylsStayOneGroup) {
  // 2-Propanol: the two methyls couple alike to the CH; the OH to nothing.
  const auto spins = BuildProtonSpins(
      Source("CC(C)O", {{"CH3", {1, 3}, 1.20, 6}, {"CH", {2}, 4.0, 1}, {"OH", {4}, 2.1, 1}}),
      kProtonMHz);
  ASSERT_EQ(spins.groups.size(), 3U);
  EXPECT_EQ(spins.groups[0].spins, 6);
  ASSERT_EQ(spins.couplings.size(), 1U);
  EXPECT_DOUBLE_EQ(spins.couplings[0].j_hz, 7.0);
}

TEST(ProtonSpinsTest, AGivenCouplingReplacesTheClosestPairsOnly) {
  const auto spins = BuildProtonSpins(
      Source("COC(=O)c1ccccc1", kMethylBenzoate, {{1, 2, 8.1, "coupled"}}), kProtonMHz);
  const double to_meta[] = {CouplingBetween(spins, 1, 3), CouplingBetween(spins, 1, 4)};
  EXPECT_DOUBLE_EQ(std::max(to_meta[0], to_meta[1]), 8.1);
  EXPECT_DOUBLE_EQ(std::min(to_meta[0], to_meta[1]), 0.7);  // the para pair keeps its default
}

TEST(ProtonSpinsTest, ACouplingAcrossAnOpenGeometryIsAskedFor) {
  const std::vector<Signal> butene = {{"CH3", {1, 4}, 1.6, 6}, {"CH", {2, 3}, 5.4, 2}};
  try {
    (void)BuildProtonSpins(Source("CC=CC", butene), kProtonMHz);
    FAIL() << "built";
  } catch (const CompileError& e) {
    EXPECT_NE(std::string(e.what()).find("proton.signal[2].coupled"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("geometry"), std::string::npos) << e.what();
  }
  EXPECT_NO_THROW((void)BuildProtonSpins(Source("C/C=C/C", butene), kProtonMHz));
}

TEST(ProtonSpinsTest, TheTwoHydrogensOfAVinylCh2AreTwoSignals) {
  // Styrene: the =CH2 (atom 1) as two signals, cis and trans to the ring; the
  // compiler cannot tell which is which, so the source gives both couplings.
  const std::vector<Signal> vinyl = {{"Ha", {1}, 5.22, 1},
                                     {"Hb", {1}, 5.73, 1},
                                     {"Hx", {2}, 6.70, 1},
                                     {"ring", {4, 5, 6, 7, 8}, 7.3, 5}};
  EXPECT_THROW((void)BuildProtonSpins(Source("C=Cc1ccccc1", vinyl), kProtonMHz), CompileError);
  const auto spins = BuildProtonSpins(
      Source("C=Cc1ccccc1", vinyl, {{0, 2, 10.9, "coupled"}, {1, 2, 17.6, "coupled"}}), kProtonMHz);
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 0, 1), 1.5);  // geminal on =CH2
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 0, 2), 10.9);
  EXPECT_DOUBLE_EQ(CouplingBetween(spins, 1, 2), 17.6);
  // A CH2 whose hydrogens the structure makes alike is never split.
  try {
    (void)BuildProtonSpins(
        Source(
            "CCO",
            {{"CH3", {1}, 1.2, 3}, {"Ha", {2}, 3.6, 1}, {"Hb", {2}, 3.7, 1}, {"OH", {3}, 2.6, 1}}),
        kProtonMHz);
    FAIL() << "built";
  } catch (const CompileError& e) {
    EXPECT_NE(std::string(e.what()).find("atom 2 (C) is named by signals 2 and 3"),
              std::string::npos)
        << e.what();
  }
}

std::vector<ProtonLine> Simulate(const CompoundSource& c,
                                 std::vector<std::size_t>& signal_of_line) {
  const auto spins = BuildProtonSpins(c, kProtonMHz);
  std::vector<ProtonLine> lines;
  for (const auto& line : SimulateSpinSystem(spins.groups, spins.couplings)) {
    lines.push_back({line.frequency_hz / kProtonMHz, line.intensity, line.width_hz});
    signal_of_line.push_back(spins.signal_of_group[line.group]);
  }
  return lines;
}

TEST(ProtonSpinsTest, TheOrthoMultipletIsAsWideAsARealRings) {
  // As one group coupled equally to both meta protons the ortho pair gave a
  // narrow triplet-like multiplet; as the AA' part of the ring it spreads over
  // the ortho, meta and para couplings and the second-order lines.
  std::vector<std::size_t> signal_of_line;
  const auto lines = Simulate(Source("COC(=O)c1ccccc1", kMethylBenzoate), signal_of_line);
  double strongest = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (signal_of_line[k] == 1) strongest = std::max(strongest, lines[k].intensity);
  }
  double low = 1e9;
  double high = -1e9;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (signal_of_line[k] != 1 || lines[k].intensity < 0.05 * strongest) continue;
    low = std::min(low, lines[k].ppm);
    high = std::max(high, lines[k].ppm);
  }
  EXPECT_GT((high - low) * kProtonMHz, 15.0);
}

std::vector<int> LabelValues(const CompoundSource& c) {
  std::vector<std::size_t> signal_of_line;
  const auto lines = Simulate(c, signal_of_line);
  std::vector<int> protons;
  for (const auto& s : c.proton->signals) protons.push_back(s.protons);
  std::vector<int> values;
  for (const auto& label : IntegralLabels(lines, signal_of_line, protons)) {
    values.push_back(label.protons);
  }
  return values;  // upfield first
}

TEST(IntegralLabelTest, SignalsKeepTheirLabelsWhereTheTraceSeparatesThem) {
  // Acetophenone: 3 over CH3, 3 over the meta and para protons that run
  // together, 2 over the ortho pair, not one 5 over the ring.
  EXPECT_EQ(LabelValues(Source("CC(=O)c1ccccc1", {{"CH3", {1}, 2.60, 3},
                                                  {"ortho", {5, 9}, 7.96, 2},
                                                  {"meta", {6, 8}, 7.46, 2},
                                                  {"para", {7}, 7.56, 1}})),
            (std::vector<int>{3, 3, 2}));
  // 1-Butanol: the CH3 triplet keeps its 3 beside the CH2 multiplets, whose
  // bodies run into each other.
  EXPECT_EQ(LabelValues(Source("CCCCO", {{"CH3", {1}, 0.93, 3},
                                         {"CH2g", {2}, 1.39, 2},
                                         {"CH2b", {3}, 1.55, 2},
                                         {"CH2O", {4}, 3.63, 2},
                                         {"OH", {5}, 2.2, 1, 6.0}})),
            (std::vector<int>{3, 4, 1, 2}));
}

}  // namespace
}  // namespace vantolis::unkmake
