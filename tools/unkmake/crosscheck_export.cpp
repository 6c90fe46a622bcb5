#include "tools/unkmake/crosscheck_export.h"

#include <cstdio>

#include "tools/unkmake/formula.h"
#include "tools/unkmake/proton_spins.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string IsotopesJson(const Formula& formula) {
  std::string out = "[";
  const auto pattern = IsotopePattern(formula);
  for (std::size_t k = 0; k < pattern.size(); ++k) out += (k ? "," : "") + Number(pattern[k]);
  return out + "]";
}

std::string ProtonJson(const CompoundSource& compound) {
  const auto spins = BuildProtonSpins(compound, kProtonMHz);
  std::string out = "{\"mhz\":" + Number(kProtonMHz) + ",\"groups\":[";
  for (std::size_t g = 0; g < spins.groups.size(); ++g) {
    const auto& group = spins.groups[g];
    out += (g ? "," : "") + std::string("{\"shift_hz\":") + Number(group.shift_hz) +
           ",\"spins\":" + std::to_string(group.spins) + ",\"width_hz\":" + Number(group.width_hz) +
           "}";
  }
  out += "],\"couplings\":[";
  for (std::size_t k = 0; k < spins.couplings.size(); ++k) {
    const auto& coupling = spins.couplings[k];
    out += (k ? "," : "") + std::string("{\"a\":") + std::to_string(coupling.a) +
           ",\"b\":" + std::to_string(coupling.b) + ",\"j_hz\":" + Number(coupling.j_hz) + "}";
  }
  out += "],\"lines\":[";
  const auto lines = SimulateSpinSystem(spins.groups, spins.couplings);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    out += (k ? "," : "") + std::string("[") + Number(lines[k].frequency_hz) + "," +
           Number(lines[k].intensity) + "," + Number(lines[k].width_hz) + "," +
           std::to_string(lines[k].group) + "]";
  }
  return out + "]}";
}

}  // namespace

std::string CrosscheckJson(const std::vector<CompoundSource>& compounds) {
  std::string out = "{\"unknowns\":[\n";
  for (std::size_t i = 0; i < compounds.size(); ++i) {
    const auto& c = compounds[i];
    out += std::string(i ? ",\n" : "") + "{\"number\":" + std::to_string(c.number) +
           ",\"source\":" + Quoted(c.source) + ",\"formula\":" + Quoted(c.formula.text) +
           ",\"isotopes\":" + IsotopesJson(c.formula);
    if (c.proton) out += ",\"proton\":" + ProtonJson(c);
    out += "}";
  }
  return out + "\n]}\n";
}

}  // namespace vantolis::unkmake
