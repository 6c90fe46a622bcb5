/*
 * Builds the JSON by appending to one string, compound by compound. The proton part builds its
 * spin system once and uses it for the groups, the couplings and the simulated lines alike, so the
 * group numbers in couplings and lines are places in the "groups" array beside them. That holds
 * only because the line simulation, which works on one coupled network at a time, turns its own
 * numbering back into the common one.
 */
#include "tools/unkmake/crosscheck_export.h"

#include <algorithm>
#include <cstdio>

#include "tools/unkmake/formula.h"
#include "tools/unkmake/proton_spins.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {

namespace {

// Nine significant digits; the longest result, with sign, point and exponent, fits well within the
// 32 bytes.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Escapes only the quote and the backslash, so the text must hold no control characters.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Appends each part in turn (no temporaries joined with +, which GCC 12 at -O3
// reports falsely as overlapping copies).
template <typename... Parts>
void Append(std::string& out, const Parts&... parts) {
  (out.append(parts), ...);
}

std::string IsotopesJson(const Formula& formula) {
  std::string out = "[";
  const auto pattern = IsotopePattern(formula);
  for (std::size_t k = 0; k < pattern.size(); ++k) Append(out, k ? "," : "", Number(pattern[k]));
  out += "]";
  return out;
}

// The lines of each coupled network simulated on its own: the compiler merges
// lines that fall together, and two identical networks (the two rings of
// naphthalene) would otherwise give lines named after one network only.
std::vector<SpectralLine> LinesByNetwork(const ProtonSpins& spins) {
  const std::size_t n = spins.groups.size();
  std::vector<std::size_t> network(n);
  // Each group starts as its own network, labelled with its own index; couplings then pull the
  // labels down to the lowest index they reach.
  for (std::size_t g = 0; g < n; ++g) network[g] = g;
  // One pass may not be enough. With couplings 1-2 and then 0-1, the first pass leaves group 2
  // labelled 1 and only the second brings it to 0. Labels never rise, so the loop ends, and each
  // network finally carries its lowest group index.
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& c : spins.couplings) {
      const auto low = std::min(network[c.a], network[c.b]);
      if (network[c.a] != low || network[c.b] != low) changed = true;
      network[c.a] = network[c.b] = low;
    }
  }
  std::vector<SpectralLine> all;
  for (std::size_t root = 0; root < n; ++root) {
    std::vector<std::size_t> members;
    // Place of each group within this network, or -1 for a group outside it.
    std::vector<long> local(n, -1);
    for (std::size_t g = 0; g < n; ++g) {
      if (network[g] != root) continue;
      local[g] = static_cast<long>(members.size());
      members.push_back(g);
    }
    // No group carries this label any more: it was merged into a lower one.
    if (members.empty()) continue;
    std::vector<SpinGroup> groups;
    groups.reserve(members.size());
    for (std::size_t g : members) groups.push_back(spins.groups[g]);
    std::vector<SpinCoupling> couplings;
    for (const auto& c : spins.couplings) {
      // Testing one end is enough, since coupled groups share a label and the other end is then in
      // this network too.
      if (local[c.a] >= 0) {
        couplings.push_back(
            {static_cast<std::size_t>(local[c.a]), static_cast<std::size_t>(local[c.b]), c.j_hz});
      }
    }
    for (auto line : SimulateSpinSystem(groups, couplings)) {
      // The simulation counts groups within the network; with members 1 and 3, its group 1 becomes
      // 3 again.
      line.group = members[line.group];
      all.push_back(line);
    }
  }
  return all;
}

std::string ProtonJson(const CompoundSource& compound) {
  const auto spins = BuildProtonSpins(compound, kProtonMHz);
  std::string out;
  Append(out, "{\"mhz\":", Number(kProtonMHz), ",\"groups\":[");
  for (std::size_t g = 0; g < spins.groups.size(); ++g) {
    const auto& group = spins.groups[g];
    Append(out, g ? "," : "", "{\"shift_hz\":", Number(group.shift_hz),
           ",\"spins\":", std::to_string(group.spins), ",\"width_hz\":", Number(group.width_hz),
           "}");
  }
  out += "],\"couplings\":[";
  for (std::size_t k = 0; k < spins.couplings.size(); ++k) {
    const auto& coupling = spins.couplings[k];
    Append(out, k ? "," : "", "{\"a\":", std::to_string(coupling.a),
           ",\"b\":", std::to_string(coupling.b), ",\"j_hz\":", Number(coupling.j_hz), "}");
  }
  out += "],\"lines\":[";
  const auto lines = LinesByNetwork(spins);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Each line is an array in fixed order: frequency, intensity, width, group.
    Append(out, k ? "," : "", "[", Number(lines[k].frequency_hz), ",", Number(lines[k].intensity),
           ",", Number(lines[k].width_hz), ",", std::to_string(lines[k].group), "]");
  }
  out += "]}";
  return out;
}

}  // namespace

std::string CrosscheckJson(const std::vector<CompoundSource>& compounds) {
  std::string out = "{\"unknowns\":[\n";
  for (std::size_t i = 0; i < compounds.size(); ++i) {
    const auto& c = compounds[i];
    Append(out, i ? ",\n" : "", "{\"number\":", std::to_string(c.number),
           ",\"source\":", Quoted(c.source), ",\"formula\":", Quoted(c.formula.text),
           ",\"isotopes\":", IsotopesJson(c.formula));
    // A compound without proton data has no "proton" key at all, rather than a null one.
    if (c.proton) Append(out, ",\"proton\":", ProtonJson(c));
    out += "}";
  }
  out += "\n]}\n";
  return out;
}

}  // namespace vantolis::unkmake
