/*
 * Turns the proton signals of a compound source into an encoded trace with integral labels, and
 * rejects a source whose signals contradict its formula or its own couplings. CompileProton checks
 * the proton total, has the spin groups built, compares each stated multiplicity with their
 * couplings and passes them to the simulator. ProtonTrace converts the resulting lines from hertz
 * to ppm, has IntegralLabels mark them and adds the solvent. A signal's index in the source ties
 * the steps together: groups, lines and integrals refer back to it.
 */
#include "tools/unkmake/proton_spectrum.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/proton_spins.h"
#include "tools/unkmake/spin_system.h"

namespace vantolis::unkmake {

namespace {

// In a para-substituted ring the hydrogens across the ring couple at 0.7 Hz by default; below this
// limit they add no factor, so the signal still passes as a plain "d".
constexpr double kResolvedJ = 1.0;  // Hz: smaller couplings are not counted in a multiplicity
// A multiplet's body: its lines of at least this share of its tallest line.
// The small outer lines of a sextet reach under the next multiplet without
// making one signal of the two.
constexpr double kBodyShare = 0.25;

// Whole words are matched first, or "quint" would be split into five factors. The rest is read
// letter by letter, d as 2, t as 3 and any other as 4: "dt" gives {2, 3}. A singlet gives no
// factors, which matches a group without resolved partners.
std::vector<int> MultiplicityFactors(const std::string& m) {
  if (m == "s") return {};
  if (m == "d") return {2};
  if (m == "t") return {3};
  if (m == "q") return {4};
  if (m == "quint") return {5};
  if (m == "sext") return {6};
  if (m == "sept") return {7};
  std::vector<int> factors;
  for (char letter : m) factors.push_back(letter == 'd' ? 2 : (letter == 't' ? 3 : 4));
  return factors;
}

// The stated multiplicity against the first-order splitting of the signal's
// first spin group by the groups of the other signals.
void CheckMultiplicity(const CompoundSource& c, const ProtonSpins& spins, std::size_t s) {
  const auto& signal = c.proton->signals[s];
  if (signal.multiplicity == "m" || signal.multiplicity == "br s") return;
  const auto first = std::find(spins.signal_of_group.begin(), spins.signal_of_group.end(), s);
  // An off-scale signal has no spin group, so there is nothing to compare.
  if (first == spins.signal_of_group.end()) return;
  const auto g = static_cast<std::size_t>(first - spins.signal_of_group.begin());
  // Partners grouped by equal J: each group of n protons splits n + 1 ways.
  std::vector<std::pair<double, int>> by_j;
  for (const auto& coupling : spins.couplings) {
    if (coupling.a != g && coupling.b != g) continue;
    const auto partner = coupling.a == g ? coupling.b : coupling.a;
    if (spins.signal_of_group[partner] == s || std::abs(coupling.j_hz) < kResolvedJ) continue;
    bool joined = false;
    for (auto& [j, n] : by_j) {
      // An entry keeps the J of its first partner, and later partners within 1 Hz add their
      // protons to it. A CH between a CH3 and a CH2, all at 7.0 Hz, gets n = 5 and so 6 lines, a
      // "sext"; single protons at 7.8 and 1.5 Hz stay apart and give 2 x 2, a "dd".
      if (std::abs(j - std::abs(coupling.j_hz)) <= 1.0) {
        n += spins.groups[partner].spins;
        joined = true;
      }
    }
    if (!joined) by_j.emplace_back(std::abs(coupling.j_hz), spins.groups[partner].spins);
  }
  std::vector<int> expected;
  expected.reserve(by_j.size());
  for (const auto& [j, n] : by_j) expected.push_back(n + 1);
  std::vector<int> stated = MultiplicityFactors(signal.multiplicity);
  std::sort(expected.begin(), expected.end());
  std::sort(stated.begin(), stated.end());
  if (expected != stated) {
    std::string pattern;
    for (int f : expected) pattern += (pattern.empty() ? "" : " x ") + std::to_string(f);
    throw CompileError(c.source, "proton.signal[" + std::to_string(s + 1) + "].multiplicity",
                       "\"" + signal.multiplicity +
                           "\" does not agree with the couplings (first order: " +
                           (pattern.empty() ? std::string("a singlet") : pattern + " lines") + ")");
  }
}

// Lorentzian lines summed at one shift (heights: a line of intensity 1 and
// width w is 1 at its centre).
double TraceAt(const std::vector<ProtonLine>& lines, double ppm) {
  double sum = 0;
  for (const auto& line : lines) {
    const double half = line.width_hz / 2;
    const double offset = (ppm - line.ppm) * kProtonMHz;
    sum += line.intensity * half * half / (offset * offset + half * half);
  }
  return sum;
}

struct SignalRange {
  IntegralRange range;
  double peak_ppm = 0;  // the tallest point of its multiplet
  bool started = false;
};

// Whether the trace falls below a tenth of the smaller peak between two peaks.
bool Separated(const std::vector<ProtonLine>& lines, double from, double to) {
  // Heights come from the summed trace, neighbours' tails included. Peaks of 1.0 and 0.4 give a
  // limit of 0.04, and one point below it parts them.
  const double limit = 0.1 * std::min(TraceAt(lines, from), TraceAt(lines, to));
  const double step = 0.1 / kProtonMHz;  // a tenth of a hertz
  // A scan: how many steps it takes does not matter, and the staged integrals
  // come from these very points.
  // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
  for (double ppm = std::min(from, to); ppm <= std::max(from, to); ppm += step) {
    if (TraceAt(lines, ppm) < limit) return true;
  }
  return false;
}

ProtonData ProtonTrace(const CompoundSource& c, const KnowledgeBase& kb,
                       const std::vector<SpectralLine>& lines, const ProtonSpins& spins) {
  std::vector<ProtonLine> trace;
  std::vector<std::size_t> signal_of_line;
  for (const auto& line : lines) {
    trace.push_back({line.frequency_hz / kProtonMHz, line.intensity, line.width_hz});
    signal_of_line.push_back(spins.signal_of_group[line.group]);
  }
  std::vector<int> protons;
  for (const auto& signal : c.proton->signals)
    protons.push_back(signal.off_scale ? 0 : signal.protons);
  // Must run before the solvent's lines join the trace: they belong to no signal, so
  // signal_of_line has no entry for them, and they must not fill the gap between two multiplets.
  auto labels = IntegralLabels(trace, signal_of_line, protons);
  if (c.proton->solvent) {
    const Solvent& solvent = kb.solvents.at(*c.proton->solvent);
    const auto pattern = DeuteriumPattern(solvent.proton_deuterons);
    double total = 0;
    for (double w : pattern) total += w;
    // Centres the pattern on the solvent's shift. Two deuterons give 1, 2, 3, 2, 1 with total 9
    // and middle 2: the lines lie at -2 to +2 times proton_j_hd, and the central one takes 3/9 of
    // the intensity.
    const double middle = (static_cast<double>(pattern.size()) - 1) / 2;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      const double ppm = solvent.proton_shift +
                         (static_cast<double>(k) - middle) * solvent.proton_j_hd / kProtonMHz;
      trace.push_back({ppm, solvent.proton_intensity * pattern[k] / total, 1.0});
    }
  }
  return EncodeProtonSpectrum(trace, labels);
}

}  // namespace

std::vector<IntegralRange> IntegralLabels(const std::vector<ProtonLine>& lines,
                                          const std::vector<std::size_t>& signal_of_line,
                                          const std::vector<int>& protons) {
  std::vector<SignalRange> ranges(protons.size());
  std::vector<double> strongest(protons.size(), 0);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    auto& top = strongest[signal_of_line[k]];
    top = std::max(top, lines[k].intensity);
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto s = signal_of_line[k];
    const auto& line = lines[k];
    // A first-order sextet, 1:5:10:10:5:1, loses its outer lines (0.1 of the tallest) and keeps
    // the next pair (0.5); a quartet, 1:3:3:1, keeps all four.
    if (line.intensity < kBodyShare * strongest[s]) continue;
    const double margin = 2 * line.width_hz / kProtonMHz;
    auto& r = ranges[s];
    if (!r.started) {
      r.range = {line.ppm - margin, line.ppm + margin, protons[s]};
      r.started = true;
    } else {
      r.range.low_ppm = std::min(r.range.low_ppm, line.ppm - margin);
      r.range.high_ppm = std::max(r.range.high_ppm, line.ppm + margin);
    }
    // Exact comparison works because strongest holds a copy of one of these intensities. Where
    // lines tie, as in an even doublet, the last one in the list sets the peak.
    if (line.intensity == strongest[s]) r.peak_ppm = line.ppm;
  }
  ranges.erase(
      std::remove_if(ranges.begin(), ranges.end(),
                     [](const SignalRange& r) { return !r.started || r.range.protons <= 0; }),
      ranges.end());
  std::sort(ranges.begin(), ranges.end(), [](const SignalRange& x, const SignalRange& y) {
    return x.range.low_ppm < y.range.low_ppm;
  });
  std::vector<IntegralRange> merged;
  double last_peak = 0;
  for (const auto& r : ranges) {
    const bool touching = !merged.empty() && r.range.low_ppm <= merged.back().high_ppm;
    // Overlap alone does not merge two ranges; the dip between their peaks must be shallow too.
    // last_peak belongs to the range just before, merged or not, so a row of signals can join pair
    // by pair.
    if (touching && !Separated(lines, last_peak, r.peak_ppm)) {
      merged.back().high_ppm = std::max(merged.back().high_ppm, r.range.high_ppm);
      merged.back().protons += r.range.protons;
    } else {
      merged.push_back(r.range);
    }
    last_peak = r.peak_ppm;
  }
  return merged;
}

std::vector<double> DeuteriumPattern(int deuterons) {
  std::vector<double> pattern = {1};
  for (int d = 0; d < deuterons; ++d) {
    std::vector<double> next(pattern.size() + 2, 0);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      // Each deuteron spreads every line over three neighbouring places, so the pattern grows by
      // two: {1}, {1, 1, 1}, {1, 2, 3, 2, 1}.
      for (std::size_t s = 0; s < 3; ++s) next[k + s] += pattern[k];
    }
    pattern = next;
  }
  return pattern;
}

ProtonData CompileProton(const CompoundSource& c, const KnowledgeBase& kb) {
  const auto& p = *c.proton;
  int protons = 0;
  for (const auto& s : p.signals) protons += s.protons;
  // Off-scale signals count here too: their protons must be stated although no line is drawn for
  // them.
  if (protons != c.formula.Count("H")) {
    throw CompileError(c.source, "proton.signal",
                       "the integrals sum to " + std::to_string(protons) + " protons; " +
                           c.formula.text + " has " + std::to_string(c.formula.Count("H")));
  }
  const ProtonSpins spins = BuildProtonSpins(c, kProtonMHz);
  for (std::size_t s = 0; s < p.signals.size(); ++s) CheckMultiplicity(c, spins, s);
  std::vector<SpectralLine> lines;
  try {
    lines = SimulateSpinSystem(spins.groups, spins.couplings);
  } catch (const std::runtime_error& e) {
    throw CompileError(c.source, "proton.signal", e.what());
  }
  return ProtonTrace(c, kb, lines, spins);
}

}  // namespace vantolis::unkmake
