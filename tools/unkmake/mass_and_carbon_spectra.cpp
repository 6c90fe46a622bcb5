/*
 * Turns the mass peaks and carbon signals of a compound into encoded data lines. Both functions
 * check the source against its formula, build a list of bars or lines, encode it and then measure
 * the result against the capacity of its data field. The spectrum in question must be present in
 * the source, since c.mass and c.carbon are dereferenced without a test.
 */
#include "tools/unkmake/mass_and_carbon_spectra.h"

#include <string>
#include <vector>

#include "common/data_fields.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/proton_spectrum.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {

namespace {
constexpr std::size_t kMassCapacity = data_fields::kMassData;
constexpr std::size_t kCarbonCapacity = data_fields::kCarbonData;
}  // namespace

std::string CompileMass(const CompoundSource& c) {
  auto fail = [&](const std::string& field, const std::string& reason) {
    throw CompileError(c.source, field, reason);
  };
  const auto& m = *c.mass;
  const int nominal = c.formula.NominalMass();
  // The nominal mass counts the most abundant isotopes, not average weights: C7H5ClO has to be
  // given as 140, and 141, its molar mass of 140.57 rounded, is refused.
  if (m.molecular_ion != nominal) {
    fail("mass.molecular_ion", "is " + std::to_string(m.molecular_ion) + "; the nominal mass of " +
                                   c.formula.text + " is " + std::to_string(nominal));
  }
  if (nominal < 30 || nominal > 230) {
    fail("mass.molecular_ion", "m/z " + std::to_string(nominal) + " lies off the axis (30 to 230)");
  }
  const MassSource::Peak* molecular = nullptr;
  for (const auto& peak : m.peaks) {
    if (peak.mz == nominal) molecular = &peak;
  }
  if (molecular == nullptr) {
    fail("mass.peak", "no peak at the molecular ion, m/z " + std::to_string(nominal));
  }
  const auto pattern = IsotopePattern(c.formula);
  for (const auto& peak : m.peaks) {
    const int offset = peak.mz - nominal;
    // Only isotope peaks above 0.2% of M are refused. For C9H10O2, M = 150, that covers 151 (about
    // 10%) and 152 (about 0.8%), but not 153.
    if (offset >= 1 && offset < static_cast<int>(pattern.size()) && pattern[offset] > 0.002) {
      fail("mass.peak", "m/z " + std::to_string(peak.mz) +
                            " is an isotope peak of the molecular ion, which is computed from "
                            "the formula; leave it out");
    }
  }
  std::vector<MassBar> bars;
  for (const auto& peak : m.peaks) {
    // A fragment with a formula brings its own isotope peaks, scaled to its intensity: C7H4ClO at
    // m/z 139 with intensity 100 adds a bar of about 32 at 141. Without a formula it gives a
    // single bar. The molecular ion goes by the compound's formula even if its peak has one too.
    if (peak.mz == nominal || peak.formula) {
      const auto ion =
          peak.mz == nominal ? IsotopePattern(c.formula) : IsotopePattern(*peak.formula);
      for (std::size_t k = 0; k < ion.size(); ++k) {
        bars.push_back({peak.mz + static_cast<int>(k), peak.intensity * ion[k]});
      }
    } else {
      bars.push_back({peak.mz, peak.intensity});
    }
  }
  std::string data = EncodeMassSpectrum(bars);
  if (data.size() > kMassCapacity) {
    fail("mass.peak", "the bars need " + std::to_string(data.size()) +
                          " characters, more than the 80 of the data line (at most 40 bars)");
  }
  return data;
}

std::string CompileCarbon(const CompoundSource& c, const KnowledgeBase& kb) {
  auto fail = [&](const std::string& field, const std::string& reason) {
    throw CompileError(c.source, field, reason);
  };
  const auto& source = *c.carbon;
  int carbons = 0;
  for (const auto& s : source.signals) carbons += s.carbons;
  // Only an excess is an error; signals that account for fewer carbons than the formula has are
  // accepted.
  if (carbons > c.formula.Count("C")) {
    fail("carbon.signal", "the signals account for " + std::to_string(carbons) + " carbons; " +
                              c.formula.text + " has " + std::to_string(c.formula.Count("C")));
  }
  std::vector<CarbonLine> lines;
  for (const auto& s : source.signals) {
    // Carbons without hydrogens relax slowly and gain little NOE: weaker lines.
    const double weight = s.carbons * (s.multiplicity == 's' ? 0.45 : 1.0);
    lines.push_back({s.shift, weight, s.multiplicity});
  }
  if (source.solvent) {
    // An unknown name makes at() throw std::out_of_range rather than CompileError, so solvent
    // names need checking before this call.
    const Solvent& solvent = kb.solvents.at(*source.solvent);
    const auto pattern = DeuteriumPattern(solvent.carbon_deuterons);
    // Centres the multiplet on the solvent's shift: 7 lines have their middle at 3 and lie from -3
    // to +3 spacings.
    const double middle = (static_cast<double>(pattern.size()) - 1) / 2;
    // A coupling in Hz divided by the frequency in MHz gives ppm.
    const double spacing_ppm = solvent.carbon_j_cd / kCarbonMHz;
    double total = 0;
    for (double w : pattern) total += w;
    // The solvent's intensity is shared among the lines of its multiplet.
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      lines.push_back({solvent.carbon_shift + (static_cast<double>(k) - middle) * spacing_ppm,
                       solvent.carbon_intensity * pattern[k] / total, ' '});
    }
  }
  std::string data = EncodeCarbonSpectrum(lines);
  if (data.size() > kCarbonCapacity) {
    fail("carbon.signal", "the lines need " + std::to_string(data.size()) +
                              " characters, more than the 60 of the data line (at most 20 lines)");
  }
  return data;
}

}  // namespace vantolis::unkmake
