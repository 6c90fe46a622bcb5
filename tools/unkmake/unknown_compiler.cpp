#include "tools/unkmake/unknown_compiler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "common/name_key.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/compiled_text.h"
#include "tools/unkmake/menu_structure.h"
#include "tools/unkmake/proton_spins.h"
#include "tools/unkmake/spectrum_traces.h"
#include "tools/unkmake/spin_system.h"

namespace vantolis::unkmake {

namespace {

constexpr std::size_t kResultCapacity = 80;
constexpr std::size_t kPrecludesCapacity = 60;
constexpr std::size_t kDescriptionCapacity = 50;
constexpr std::size_t kListCapacity = 80;
constexpr std::size_t kDerivativeResultCapacity = 70;
constexpr std::size_t kClassTextCapacity = 80;
constexpr std::size_t kPossibleCapacity = 60;
constexpr std::size_t kMassCapacity = 80;
constexpr std::size_t kCarbonCapacity = 60;
constexpr std::size_t kHelpCellLimit = 38;  // a help cell needs at least one blank of its 39
constexpr std::size_t kTypedNameLimit = 30;
constexpr int kMaxEntries = 8;

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string OneDecimal(double value) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  out << value;
  return out.str();
}

std::string ItemListText(const std::vector<int>& items) {
  std::string out;
  for (int i : items) out += TwoDigits(i);
  return out.empty() ? "#" : out;
}

class UnknownBuilder {
 public:
  UnknownBuilder(const CompoundSource& c, const KnowledgeBase& kb, const Catalogue& catalogue)
      : c_(c), kb_(kb), catalogue_(catalogue) {
    BuildFeatures();
    BuildContext();
  }

  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    throw CompileError(c_.source, field, reason);
  }

  // A template with its placeholders filled, in code page 437, within capacity.
  std::string Fill(const std::string& pattern, std::size_t capacity, const std::string& field,
                   const std::map<std::string, std::string>& extra = {}) const {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern.compare(i, 2, "{{") == 0 || pattern.compare(i, 2, "}}") == 0) {
        out += pattern[i];
        ++i;
        continue;
      }
      if (pattern[i] != '{') {
        out += pattern[i];
        continue;
      }
      const auto end = pattern.find('}', i);
      if (end == std::string::npos) Fail(field, "a \"{\" without its \"}\" in \"" + pattern + "\"");
      const auto name = pattern.substr(i + 1, end - i - 1);
      auto found = extra.find(name);
      if (found == extra.end()) found = context_.find(name);
      if (found == context_.end()) {
        if (kPlaceholders.count(name) == 0) Fail(field, "unknown placeholder {" + name + "}");
        Fail(field, "placeholder {" + name + "} has no value for this compound");
      }
      out += found->second;
      i = end;
    }
    return CompiledText(out, capacity, c_.source, field);
  }

  const std::set<std::string>& features() const { return features_; }

  // The outcomes of a test for this compound: the forced one, the first that
  // holds, or every one that holds when the test combines them.
  std::vector<const Outcome*> Outcomes(const TestKnowledge& test) const {
    std::vector<const Outcome*> chosen;
    if (const auto forced = c_.outcomes.find(test.item); forced != c_.outcomes.end()) {
      for (const auto& o : test.outcomes) {
        if (o.name == forced->second) chosen.push_back(&o);
      }
      return chosen;
    }
    return HoldingOutcomes(test, features_);
  }

 private:
  static inline const std::set<std::string> kPlaceholders = {"mp",
                                                             "bp",
                                                             "formula",
                                                             "mw",
                                                             "nominal_mass",
                                                             "state",
                                                             "colour",
                                                             "odour",
                                                             "neutralisation_equivalent",
                                                             "saponification_equivalent",
                                                             "class_text",
                                                             "proton_solvent",
                                                             "carbon_solvent",
                                                             "ir_medium",
                                                             "product"};

  void BuildFeatures() {
    std::set<std::string> f = c_.features;
    for (const auto& [element, count] : c_.formula.atoms) f.insert("element." + element);
    for (const char* halogen : {"F", "Cl", "Br", "I"}) {
      if (c_.formula.Count(halogen) > 0) f.insert("halogen");
    }
    f.insert("state." + c_.state_text);
    if (c_.colour != "colourless" && c_.colour != "white") f.insert("coloured");
    f.insert("water." + c_.solubility.water);
    f.insert("ether." + c_.solubility.ether);
    if (c_.solubility.naoh) f.insert("dissolves.naoh");
    if (c_.solubility.nahco3) f.insert("dissolves.nahco3");
    if (c_.solubility.hcl) f.insert("dissolves.hcl");
    if (c_.solubility.h2so4) f.insert("dissolves.h2so4");
    f.insert("litmus." + c_.solubility.litmus);
    f.insert("class." + std::to_string(c_.class_number));
    f.insert("group." + std::to_string(c_.Group()));
    if (c_.proton) f.insert("spectrum.proton");
    if (c_.mass) f.insert("spectrum.mass");
    if (c_.infrared) f.insert("spectrum.infrared");
    if (c_.carbon) f.insert("spectrum.carbon");
    if (c_.proton && c_.proton->solvent) f.insert("solvent.proton");
    if (c_.carbon && c_.carbon->solvent) f.insert("solvent.carbon");
    if (!c_.derivatives.empty()) f.insert("derivatives");
    features_ = WithPrefixes(f);
  }

  void BuildContext() {
    if (c_.mp) context_["mp"] = c_.mp->text;
    if (c_.bp) context_["bp"] = c_.bp->text;
    context_["formula"] = c_.formula.text;
    context_["mw"] = OneDecimal(c_.formula.MolarMass());
    context_["nominal_mass"] = std::to_string(c_.formula.NominalMass());
    context_["state"] = c_.state_text;
    context_["colour"] = c_.colour;
    context_["odour"] = c_.odour;
    for (const auto& [kind, groups] : c_.equivalents) {
      context_[kind + "_equivalent"] = OneDecimal(c_.formula.MolarMass() / groups);
    }
    context_["class_text"] = c_.class_text.value_or(kb_.classes.at(c_.class_number).class_text);
    if (c_.proton && c_.proton->solvent) context_["proton_solvent"] = *c_.proton->solvent;
    if (c_.carbon && c_.carbon->solvent) context_["carbon_solvent"] = *c_.carbon->solvent;
    if (c_.infrared && c_.infrared->medium) context_["ir_medium"] = *c_.infrared->medium;
  }

  const CompoundSource& c_;
  const KnowledgeBase& kb_;
  const Catalogue& catalogue_;
  std::set<std::string> features_;
  std::map<std::string, std::string> context_;
};

// ---- checks on lists ----

std::set<int> OfferedTests(const CompoundSource& c) {
  std::set<int> offered(DataBox(c.Group()).begin(), DataBox(c.Group()).end());
  for (int i : kClassMenus[c.class_number].tests) offered.insert(i);
  for (int i : kClassMenus[c.class_number].derivatives) {
    if (IsResultItem(i)) offered.insert(i);
  }
  return offered;
}

// Every test any menu can give this unknown: the data box and every class's tests.
std::set<int> RequestableItems(const CompoundSource& c) {
  std::set<int> items(DataBox(c.Group()).begin(), DataBox(c.Group()).end());
  for (std::size_t k = 1; k < kClassMenus.size(); ++k) {
    for (int i : kClassMenus[k].tests) items.insert(i);
    for (int i : kClassMenus[k].derivatives) {
      if (IsResultItem(i)) items.insert(i);
    }
  }
  return items;
}

void CheckHelpCellTitle(const UnknownBuilder& b, const Catalogue& catalogue, int item,
                        const std::string& field) {
  if (catalogue.items[item].title.size() > kHelpCellLimit) {
    b.Fail(field, "the title of item " + std::to_string(item) + " (\"" +
                      catalogue.items[item].title +
                      "\") is 39 characters or more and does not fit a help cell");
  }
}

// ---- proton ----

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

void CheckMultiplicity(const UnknownBuilder& b, const ProtonSource& p, std::size_t s) {
  const auto& signal = p.signals[s];
  if (signal.multiplicity == "m" || signal.multiplicity == "br s") return;
  // Partners grouped by equal J: each group of n protons splits n + 1 ways.
  std::vector<std::pair<double, int>> by_j;
  for (const auto& c : p.couplings) {
    if (c.a != s && c.b != s) continue;
    if (std::abs(c.j_hz) < 0.5) continue;
    const auto partner = c.a == s ? c.b : c.a;
    bool joined = false;
    for (auto& [j, n] : by_j) {
      if (std::abs(j - std::abs(c.j_hz)) <= 1.0) {
        n += p.signals[partner].protons;
        joined = true;
      }
    }
    if (!joined) by_j.emplace_back(std::abs(c.j_hz), p.signals[partner].protons);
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
    b.Fail("proton.signal[" + std::to_string(s + 1) + "].multiplicity",
           "\"" + signal.multiplicity + "\" does not agree with the couplings (first order: " +
               (pattern.empty() ? std::string("a singlet") : pattern + " lines") + ")");
  }
}

// Spin-1 splitting by n deuterons: 2n + 1 lines, (1 + x + x^2)^n.
std::vector<double> DeuteriumPattern(int deuterons) {
  std::vector<double> pattern = {1};
  for (int d = 0; d < deuterons; ++d) {
    std::vector<double> next(pattern.size() + 2, 0);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      for (std::size_t s = 0; s < 3; ++s) next[k + s] += pattern[k];
    }
    pattern = next;
  }
  return pattern;
}

ProtonData CompileProton(const UnknownBuilder& b, const CompoundSource& c,
                         const KnowledgeBase& kb) {
  const auto& p = *c.proton;
  int protons = 0;
  for (const auto& s : p.signals) protons += s.protons;
  if (protons != c.formula.Count("H")) {
    b.Fail("proton.signal", "the integrals sum to " + std::to_string(protons) + " protons; " +
                                c.formula.text + " has " + std::to_string(c.formula.Count("H")));
  }
  for (std::size_t s = 0; s < p.signals.size(); ++s) CheckMultiplicity(b, p, s);

  const auto spins = ProtonSpinsOf(p);
  const auto& groups = spins.groups;
  std::vector<SpectralLine> lines;
  try {
    lines = SimulateSpinSystem(groups, spins.couplings);
  } catch (const std::runtime_error& e) {
    b.Fail("proton.signal", e.what());
  }

  std::vector<ProtonLine> trace;
  std::vector<IntegralRange> ranges(groups.size());
  std::vector<double> strongest(groups.size(), 0);
  for (const auto& line : lines)
    strongest[line.group] = std::max(strongest[line.group], line.intensity);
  std::vector<bool> started(groups.size(), false);
  for (const auto& line : lines) {
    const double ppm = line.frequency_hz / kProtonMHz;
    trace.push_back({ppm, line.intensity, line.width_hz});
    if (line.intensity < 0.1 * strongest[line.group]) continue;
    const double margin = 2 * line.width_hz / kProtonMHz;
    auto& r = ranges[line.group];
    if (!started[line.group]) {
      r = {ppm - margin, ppm + margin, groups[line.group].spins};
      started[line.group] = true;
    } else {
      r.low_ppm = std::min(r.low_ppm, ppm - margin);
      r.high_ppm = std::max(r.high_ppm, ppm + margin);
    }
  }
  if (p.solvent) {
    const Solvent& solvent = kb.solvents.at(*p.solvent);
    const auto pattern = DeuteriumPattern(solvent.proton_deuterons);
    double total = 0;
    for (double w : pattern) total += w;
    const double middle = (static_cast<double>(pattern.size()) - 1) / 2;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      const double ppm = solvent.proton_shift +
                         (static_cast<double>(k) - middle) * solvent.proton_j_hd / kProtonMHz;
      trace.push_back({ppm, solvent.proton_intensity * pattern[k] / total, 1.0});
    }
  }
  // Signals whose multiplets overlap share one integral label.
  std::sort(ranges.begin(), ranges.end(),
            [](const IntegralRange& x, const IntegralRange& y) { return x.low_ppm < y.low_ppm; });
  std::vector<IntegralRange> merged;
  for (const auto& r : ranges) {
    if (!merged.empty() && r.low_ppm <= merged.back().high_ppm) {
      merged.back().high_ppm = std::max(merged.back().high_ppm, r.high_ppm);
      merged.back().protons += r.protons;
    } else {
      merged.push_back(r);
    }
  }
  return EncodeProtonSpectrum(trace, merged);
}

// ---- mass ----

std::string CompileMass(const UnknownBuilder& b, const CompoundSource& c) {
  const auto& m = *c.mass;
  const int nominal = c.formula.NominalMass();
  if (m.molecular_ion != nominal) {
    b.Fail("mass.molecular_ion", "is " + std::to_string(m.molecular_ion) +
                                     "; the nominal mass of " + c.formula.text + " is " +
                                     std::to_string(nominal));
  }
  if (nominal < 30 || nominal > 230) {
    b.Fail("mass.molecular_ion",
           "m/z " + std::to_string(nominal) + " lies off the axis (30 to 230)");
  }
  const MassSource::Peak* molecular = nullptr;
  for (const auto& peak : m.peaks) {
    if (peak.mz == nominal) molecular = &peak;
  }
  if (molecular == nullptr) {
    b.Fail("mass.peak", "no peak at the molecular ion, m/z " + std::to_string(nominal));
  }
  const auto pattern = IsotopePattern(c.formula);
  for (const auto& peak : m.peaks) {
    const int offset = peak.mz - nominal;
    if (offset >= 1 && offset < static_cast<int>(pattern.size()) && pattern[offset] > 0.002) {
      b.Fail("mass.peak", "m/z " + std::to_string(peak.mz) +
                              " is an isotope peak of the molecular ion, which is computed from "
                              "the formula; leave it out");
    }
  }
  std::vector<MassBar> bars;
  for (const auto& peak : m.peaks) {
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
    b.Fail("mass.peak", "the bars need " + std::to_string(data.size()) +
                            " characters, more than the 80 of the data line (at most 40 bars)");
  }
  return data;
}

// ---- carbon ----

std::string CompileCarbon(const UnknownBuilder& b, const CompoundSource& c,
                          const KnowledgeBase& kb) {
  const auto& source = *c.carbon;
  int carbons = 0;
  for (const auto& s : source.signals) carbons += s.carbons;
  if (carbons > c.formula.Count("C")) {
    b.Fail("carbon.signal", "the signals account for " + std::to_string(carbons) + " carbons; " +
                                c.formula.text + " has " + std::to_string(c.formula.Count("C")));
  }
  std::vector<CarbonLine> lines;
  for (const auto& s : source.signals) {
    // Carbons without hydrogens relax slowly and gain little NOE: weaker lines.
    const double weight = s.carbons * (s.multiplicity == 's' ? 0.45 : 1.0);
    lines.push_back({s.shift, weight, s.multiplicity});
  }
  if (source.solvent) {
    const Solvent& solvent = kb.solvents.at(*source.solvent);
    const auto pattern = DeuteriumPattern(solvent.carbon_deuterons);
    const double middle = (static_cast<double>(pattern.size()) - 1) / 2;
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
    b.Fail("carbon.signal",
           "the lines need " + std::to_string(data.size()) +
               " characters, more than the 60 of the data line (at most 20 lines)");
  }
  return data;
}

// ---- names and possible compounds ----

std::string AcceptedName(const UnknownBuilder& b, const std::string& name, std::size_t k,
                         std::string_view key) {
  const std::string field = "names[" + std::to_string(k + 1) + "]";
  std::string upper;
  for (char ch : name) {
    const bool typeable = std::isalnum(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '(' ||
                          ch == ')' || ch == ',' || ch == '-';
    if (!typeable || static_cast<unsigned char>(ch) >= 0x80) {
      b.Fail(field, "\"" + name +
                        "\" cannot be typed: the naming field takes only letters, digits, "
                        "blanks, parentheses, commas and hyphens");
    }
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  if (upper.empty()) b.Fail(field, "an accepted name cannot be empty");
  if (upper.size() > kTypedNameLimit) {
    b.Fail(field, "\"" + name + "\" is " + std::to_string(upper.size()) +
                      " characters; the naming field takes at most 30");
  }
  std::string scrambled = ScrambleName(upper, key);
  for (std::size_t i = 0; i < scrambled.size(); ++i) {
    const auto byte = static_cast<unsigned char>(scrambled[i]);
    if (byte == 10 || byte == 13 || byte == 26) {
      b.Fail(field, "scrambled, character " + std::to_string(i + 1) + " of \"" + upper +
                        "\" becomes byte " + std::to_string(byte) +
                        ", which reads as a line end or the end of the file; choose another "
                        "spelling or another name key");
    }
  }
  return scrambled;
}

double ConstantOf(const CompoundSource& c) {
  return c.state == PhysicalState::kSolid ? c.mp->Middle() : c.bp->Middle();
}

std::vector<std::string> PossibleCompounds(const CompoundSource& c, const KnowledgeBase& kb,
                                           const std::vector<ReferenceCompound>& references) {
  const double constant = ConstantOf(c);
  const double window = c.state == PhysicalState::kSolid ? kb.mp_window : kb.bp_window;
  std::vector<const ReferenceCompound*> candidates;
  for (const auto& r : references) {
    if (r.class_number != c.class_number || r.state != c.state) continue;
    if (std::abs(r.constant - constant) > window && r.name != c.names.front()) continue;
    candidates.push_back(&r);
  }
  // Nearness: the constant's difference plus the mean difference of the
  // derivative melting points both compounds have.
  std::map<int, double> own_derivatives;
  for (const auto& d : c.derivatives) own_derivatives[d.item] = d.mp.Middle();
  auto distance = [&](const ReferenceCompound* r) {
    double sum = 0;
    int shared = 0;
    for (const auto& [item, mp] : r->derivative_mp) {
      if (const auto own = own_derivatives.find(item); own != own_derivatives.end()) {
        sum += std::abs(own->second - mp);
        ++shared;
      }
    }
    return std::abs(r->constant - constant) + (shared > 0 ? sum / shared : 0.0);
  };
  auto nearer = [&](const ReferenceCompound* x, const ReferenceCompound* y) {
    const double dx = distance(x);
    const double dy = distance(y);
    if (dx != dy) return dx < dy;
    // The unknown itself is never crowded out by compounds of the same constant.
    const bool x_self = x->source == c.source;
    const bool y_self = y->source == c.source;
    if (x_self != y_self) return x_self;
    return x->name < y->name;
  };
  std::sort(candidates.begin(), candidates.end(), nearer);
  if (candidates.size() > kMaxEntries) candidates.resize(kMaxEntries);
  if (kb.order == PossibleOrder::kConstant) {
    std::sort(candidates.begin(), candidates.end(), [](const auto* x, const auto* y) {
      if (x->constant != y->constant) return x->constant < y->constant;
      return x->name < y->name;
    });
  }
  std::vector<std::string> out;
  for (const auto* r : candidates) {
    const std::string field = r->source == c.source ? "names[1]" : "reference \"" + r->name + "\"";
    const auto text = CompiledText(r->name, kPossibleCapacity, r->source, field);
    if (text.size() > kHelpCellLimit) {
      throw CompileError(r->source, field,
                         "\"" + r->name +
                             "\" is 39 characters or more and does not fit a help cell "
                             "(possible compound of " +
                             c.source + ")");
    }
    out.push_back(text);
  }
  return out;
}

}  // namespace

std::vector<ReferenceCompound> ReferenceTable(const KnowledgeBase& knowledge,
                                              const std::vector<CompoundSource>& unknowns) {
  std::vector<ReferenceCompound> table;
  for (const auto& u : unknowns) {
    ReferenceCompound r;
    r.name = u.names.front();
    r.source = u.source;
    r.class_number = u.class_number;
    r.state = u.state;
    r.constant = ConstantOf(u);
    for (const auto& d : u.derivatives) r.derivative_mp[d.item] = d.mp.Middle();
    table.push_back(r);
  }
  auto lower = [](std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  for (const auto& r : knowledge.references) {
    for (const auto& existing : table) {
      if (lower(existing.name) == lower(r.name)) {
        throw CompileError(
            r.source, "reference \"" + r.name + "\"",
            "is already described as " +
                (existing.source.empty() ? std::string("a reference") : existing.source));
      }
    }
    table.push_back(r);
  }
  return table;
}

std::vector<std::string> CompileUnknown(const CompoundSource& c, const KnowledgeBase& kb,
                                        const Catalogue& catalogue,
                                        const std::vector<ReferenceCompound>& references,
                                        std::string_view name_key) {
  UnknownBuilder b(c, kb, catalogue);
  const int group = c.Group();
  const std::set<int> requestable = RequestableItems(c);
  auto spectrum_needed = [&](int item) {
    return std::find(DataBox(group).begin(), DataBox(group).end(), item) != DataBox(group).end();
  };
  if (spectrum_needed(2) && !c.proton)
    b.Fail("proton", "group " + std::to_string(group) + " unknowns need the proton spectrum");
  if (spectrum_needed(8) && !c.infrared)
    b.Fail("infrared", "group " + std::to_string(group) + " unknowns need the infrared spectrum");
  if (spectrum_needed(3) && !c.mass) b.Fail("mass", "group 3 unknowns need the mass spectrum");
  if (spectrum_needed(15) && !c.carbon)
    b.Fail("carbon", "group 3 unknowns need the carbon spectrum");

  std::vector<std::string> lines;
  std::map<int, int> precluded_by;  // item -> the first item whose result rules it out
  for (int item = 1; item <= 60; ++item) {
    const std::string where = "item " + std::to_string(item);
    std::string text;
    std::string help;
    std::vector<int> precludes;
    const auto test = kb.tests.find(item);
    if (test == kb.tests.end()) {
      if (requestable.count(item) != 0) {
        b.Fail(where, "the menus offer this item but the knowledge base has no [[test]] for it");
      }
    } else {
      const auto outcomes = b.Outcomes(test->second);
      if (outcomes.empty()) {
        b.Fail(where,
               "no outcome of the knowledge base's test holds for this compound (give the "
               "test a last outcome without conditions)");
      }
      std::string text_pattern;
      std::string help_pattern;
      for (const auto* o : outcomes) {
        if (!text_pattern.empty()) text_pattern += test->second.joiner;
        text_pattern += o->text;
        if (!o->help.empty()) {
          if (!help_pattern.empty()) help_pattern += test->second.joiner;
          help_pattern += o->help;
        }
        for (int p : o->precludes) {
          if (p != item && std::find(precludes.begin(), precludes.end(), p) == precludes.end()) {
            precludes.push_back(p);
          }
        }
      }
      const std::optional<std::string>* caption = nullptr;
      const std::optional<std::string>* spectrum_help = nullptr;
      if (item == 2 && c.proton) caption = &c.proton->caption, spectrum_help = &c.proton->help;
      if (item == 3 && c.mass) caption = &c.mass->caption, spectrum_help = &c.mass->help;
      if (item == 8 && c.infrared)
        caption = &c.infrared->caption, spectrum_help = &c.infrared->help;
      if (item == 15 && c.carbon) caption = &c.carbon->caption, spectrum_help = &c.carbon->help;
      static const std::map<int, std::string> kSpectrumTable = {
          {2, "proton"}, {3, "mass"}, {8, "infrared"}, {15, "carbon"}};
      std::string text_field = where + " result text (" + test->second.source + ")";
      std::string help_field = where + " result help (" + test->second.source + ")";
      if (caption != nullptr && caption->has_value()) {
        text_pattern = **caption;
        text_field = kSpectrumTable.at(item) + ".caption";
      }
      if (spectrum_help != nullptr && spectrum_help->has_value()) {
        help_pattern = **spectrum_help;
        help_field = kSpectrumTable.at(item) + ".help";
      }
      text = b.Fill(text_pattern, kResultCapacity, text_field);
      help = b.Fill(help_pattern, kResultCapacity, help_field);
    }
    for (int p : precludes) precluded_by.emplace(p, item);
    const std::string precludes_text = ItemListText(precludes);
    if (precludes_text.size() > kPrecludesCapacity) {
      b.Fail(where, "precludes " + std::to_string(precludes.size()) + " items; at most 30 fit");
    }
    lines.push_back(text);
    if (item == 2) {
      if (c.proton) {
        const auto data = CompileProton(b, c, kb);
        for (const auto& line : data.lines) lines.push_back(line);
      } else {
        lines.insert(lines.end(), 4, "");
      }
    }
    if (item == 3) lines.push_back(c.mass ? CompileMass(b, c) : "");
    if (item == 8) {
      if (c.infrared) {
        std::vector<InfraredBand> bands;
        for (const auto& band : c.infrared->bands)
          bands.push_back({band.wavenumber, band.absorbance, band.width});
        const auto data = EncodeInfraredSpectrum(bands);
        lines.push_back(data[0]);
        lines.push_back(data[1]);
      } else {
        lines.insert(lines.end(), 2, "");
      }
    }
    if (item == 15) lines.push_back(c.carbon ? CompileCarbon(b, c, kb) : "");
    lines.push_back(precludes_text);
    lines.push_back(help);
  }

  const ClassKnowledge& class_knowledge = kb.classes.at(c.class_number);
  lines.push_back(b.Fill(c.description.value_or(class_knowledge.description), kDescriptionCapacity,
                         c.description ? "description" : "description (class default)"));

  const std::set<int> offered = OfferedTests(c);
  auto essential = [&](const std::vector<int>& items, const std::string& field) {
    for (int item : items) {
      if (offered.count(item) == 0) {
        b.Fail(field, "item " + std::to_string(item) +
                          " is in none of the menus this unknown offers (the data box of its "
                          "group and the boxes of class " +
                          std::to_string(c.class_number) + ")");
      }
      CheckHelpCellTitle(b, catalogue, item, field);
    }
    auto text = ItemListText(items);
    if (text.size() > kListCapacity) b.Fail(field, "too many items");
    return text;
  };
  const auto& all = c.essential_all ? *c.essential_all : class_knowledge.essential_all;
  const std::string all_field = c.essential_all ? "essential_all" : "essential_all (class default)";
  const auto& one_of = c.essential_one_of ? *c.essential_one_of : class_knowledge.essential_one_of;
  const std::string one_of_field =
      c.essential_one_of ? "essential_one_of" : "essential_one_of (class default)";
  if (all.size() > 4) {
    b.Fail(all_field, "lists " + std::to_string(all.size()) +
                          " tests; the help about the unknown shows only four whole");
  }
  // A result that rules out an essential test would leave a student who has
  // obtained that result first unable ever to complete the essential tests.
  for (int item : all) {
    if (const auto by = precluded_by.find(item); by != precluded_by.end()) {
      b.Fail(all_field, "item " + std::to_string(item) + " is essential, but the result of item " +
                            std::to_string(by->second) + " rules it out");
    }
  }
  if (!one_of.empty() && std::all_of(one_of.begin(), one_of.end(),
                                     [&](int item) { return precluded_by.count(item) != 0; })) {
    b.Fail(one_of_field, "every item of the list is ruled out by a result of this unknown (item " +
                             std::to_string(precluded_by.at(one_of.front())) + " rules out item " +
                             std::to_string(one_of.front()) + ")");
  }
  lines.push_back(essential(all, all_field));
  lines.push_back(essential(one_of, one_of_field));

  if (c.derivatives.size() > kMaxEntries) b.Fail("derivative", "at most 8 derivatives");
  std::vector<int> derivative_items;
  std::vector<std::string> derivative_results;
  const auto& menu = kClassMenus[c.class_number].derivatives;
  for (std::size_t k = 0; k < c.derivatives.size(); ++k) {
    const auto& d = c.derivatives[k];
    const std::string field = "derivative[" + std::to_string(k + 1) + "]";
    if (std::find(menu.begin(), menu.end(), d.item) == menu.end()) {
      b.Fail(field + ".item", "item " + std::to_string(d.item) +
                                  " is not in the derivative box of class " +
                                  std::to_string(c.class_number));
    }
    CheckHelpCellTitle(b, catalogue, d.item, field + ".item");
    std::string pattern;
    std::string product = d.product.value_or("");
    if (d.text) {
      pattern = *d.text;
    } else {
      const auto known = kb.derivatives.find(d.item);
      const DerivativeProduct* p = nullptr;
      if (known != kb.derivatives.end()) {
        for (const auto& candidate : known->second.products) {
          if (candidate.class_number == c.class_number) p = &candidate;
        }
      }
      if (p == nullptr) {
        b.Fail(field + ".item", "the knowledge base gives no product of item " +
                                    std::to_string(d.item) + " for class " +
                                    std::to_string(c.class_number));
      }
      pattern = p->text;
      if (!d.product) product = p->product;
    }
    derivative_items.push_back(d.item);
    derivative_results.push_back(b.Fill(pattern, kDerivativeResultCapacity, field,
                                        {{"product", product}, {"mp", d.mp.text}}));
  }
  lines.push_back(ItemListText(derivative_items));
  for (auto& r : derivative_results) lines.push_back(r);

  if (c.names.size() > kMaxEntries) b.Fail("names", "at most 8 accepted names");
  lines.push_back(std::to_string(c.names.size()));
  std::set<std::string> seen;
  for (std::size_t k = 0; k < c.names.size(); ++k) {
    auto scrambled = AcceptedName(b, c.names[k], k, name_key);
    if (!seen.insert(scrambled).second) b.Fail("names", "\"" + c.names[k] + "\" is given twice");
    lines.push_back(scrambled);
  }
  lines.push_back(b.Fill("{class_text}", kClassTextCapacity,
                         c.class_text ? "class_text" : "class_text (class default)"));
  const auto possible = PossibleCompounds(c, kb, references);
  lines.push_back(std::to_string(possible.size()));
  for (const auto& p : possible) lines.push_back(p);
  return lines;
}

}  // namespace vantolis::unkmake
