/*
 * Builds the list of compounds an unknown might be and records where the answer stands in it.
 * ReferenceTable joins the unknowns and the knowledge base's references into one table;
 * PossibleCompounds filters that table, ranks it by nearness and cuts it to length;
 * CheckAnswerPlaces then judges the places over a whole set of unknowns. An unknown enters its own
 * list through its entry in the table, so PossibleCompounds needs a table that includes it.
 * Nearness decides which compounds stay, and the knowledge base's order decides how they are
 * listed.
 */
#include "tools/unkmake/possible_compounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "common/data_fields.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/compiled_text.h"
#include "tools/unkmake/formula.h"

namespace vantolis::unkmake {

namespace {

constexpr std::size_t kPossibleCapacity = data_fields::kPossible;
// A help cell needs at least one blank of its 39.
constexpr std::size_t kHelpCellLimit = data_fields::kHelpCell - 1;
constexpr std::size_t kMaxPossible = data_fields::kMaxPossible;
constexpr std::size_t kMinPossible = 3;
constexpr double kMaxWidening = 3;  // windows

// The same words that SolubilityClass and DefaultSolubilityClass return. Candidates compares them
// as text, so a reference with any other word would match no unknown; ReferenceTable refuses it.
const std::set<std::string> kSolubilityClasses = {"water", "acid",    "weak acid",
                                                  "base",  "neutral", "inert"};

// The source must have the constant that goes with its state, as neither is tested for presence
// here.
double ConstantOf(const CompoundSource& c) {
  return c.state == PhysicalState::kSolid ? c.mp->Middle() : c.bp->Middle();
}

// The elements the sodium fusion finds: everything but C, H and O.
std::set<std::string> FusionElements(const std::string& formula_text) {
  std::set<std::string> out;
  // Text that does not parse gives the same empty set as a compound of C, H and O, which is why
  // ReferenceTable refuses bad formulas first. Counts are ignored: one chlorine and two compare
  // equal.
  if (const auto formula = ParseFormula(formula_text)) {
    for (const auto& [element, count] : formula->atoms) {
      if (element != "C" && element != "H" && element != "O") out.insert(element);
    }
  }
  return out;
}

std::string Lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

std::string ReferenceField(const ReferenceCompound& r) {
  return "reference \"" + r.name + "\"";
}

// Nearness: the constant's difference plus the mean difference of the
// derivative melting points both compounds have.
double Distance(const CompoundSource& c, const ReferenceCompound& r) {
  // If the constants differ by 4 and two shared derivatives by 2 and 6, the distance is 4 + (2 +
  // 6) / 2 = 8. With no shared derivative it is the 4 alone.
  double sum = 0;
  int shared = 0;
  for (const auto& d : c.derivatives) {
    if (const auto found = r.derivative_mp.find(d.item); found != r.derivative_mp.end()) {
      sum += std::abs(d.mp.Middle() - found->second);
      ++shared;
    }
  }
  return std::abs(r.constant - ConstantOf(c)) + (shared > 0 ? sum / shared : 0.0);
}

std::vector<const ReferenceCompound*> Candidates(const CompoundSource& c, double window,
                                                 const std::vector<ReferenceCompound>& references) {
  const auto elements = FusionElements(c.formula.text);
  // The water-soluble members of a class are few, and a solubility near the
  // threshold reads either way at the bench: a water-soluble unknown's list
  // also holds the members of its class that are not. An insoluble unknown's
  // list holds none that dissolve in water.
  std::set<std::string> solubility = {SolubilityClass(c.solubility)};
  // The set holds a single word at this point, so begin() is the unknown's own class. A
  // water-soluble unknown of class 5 ends with "water" and "acid".
  if (*solubility.begin() == "water") solubility.insert(DefaultSolubilityClass(c.class_number));
  std::vector<const ReferenceCompound*> out;
  for (const auto& r : references) {
    // The unknown's own entry skips the filters, so no window or solubility rule can drop it from
    // its list.
    if (r.source == c.source && r.name == c.names.front()) {
      out.push_back(&r);
      continue;
    }
    if (r.class_number != c.class_number || r.state != c.state) continue;
    // A difference of exactly the window is still inside.
    if (std::abs(r.constant - ConstantOf(c)) > window) continue;
    if (FusionElements(r.formula) != elements) continue;
    const auto r_solubility =
        r.solubility.empty() ? DefaultSolubilityClass(r.class_number) : r.solubility;
    if (solubility.count(r_solubility) == 0) continue;
    out.push_back(&r);
  }
  return out;
}

}  // namespace

// The order of the tests matters. An acid strong enough for NaHCO3 normally dissolves in NaOH too,
// so testing NaOH first would call it a weak acid. Only "soluble" in water counts here; "slightly"
// goes on to the other solvents.
std::string SolubilityClass(const Solubility& s) {
  if (s.water == "soluble") return "water";
  if (s.nahco3) return "acid";
  if (s.naoh) return "weak acid";
  if (s.hcl) return "base";
  if (s.h2so4) return "neutral";
  return "inert";
}

std::string DefaultSolubilityClass(int class_number) {
  switch (class_number) {
    case 3:
      return "base";
    case 4:
    case 13:
      return "water";
    case 5:
      return "acid";
    case 6:
      return "weak acid";
    case 7:
    case 15:
    case 16:
      return "inert";
    default:
      return "neutral";
  }
}

std::vector<ReferenceCompound> ReferenceTable(const KnowledgeBase& knowledge,
                                              const std::vector<CompoundSource>& unknowns) {
  std::vector<ReferenceCompound> table;
  // The unknowns go in first, so a reference that repeats one of them is reported with that
  // unknown's source.
  for (const auto& u : unknowns) {
    ReferenceCompound r;
    r.name = u.names.front();
    r.source = u.source;
    r.class_number = u.class_number;
    r.state = u.state;
    r.constant = ConstantOf(u);
    r.formula = u.formula.text;
    r.solubility = SolubilityClass(u.solubility);
    for (const auto& d : u.derivatives) r.derivative_mp[d.item] = d.mp.Middle();
    table.push_back(r);
  }
  for (const auto& r : knowledge.references) {
    for (const auto& existing : table) {
      // The table already holds the earlier references, so this catches a repeat among them as
      // well as one of an unknown. Case is ignored: "Benzoic Acid" and "benzoic acid" are the same
      // compound.
      if (Lower(existing.name) == Lower(r.name)) {
        throw CompileError(
            r.source, ReferenceField(r),
            "is already described as " +
                (existing.source.empty() ? std::string("a reference") : existing.source));
      }
    }
    std::string reason;
    if (!ParseFormula(r.formula, &reason)) {
      throw CompileError(r.source, ReferenceField(r) + ".formula", reason);
    }
    if (!r.solubility.empty() && kSolubilityClasses.count(r.solubility) == 0) {
      throw CompileError(r.source, ReferenceField(r) + ".solubility",
                         "must be one of water, acid, weak acid, base, neutral, inert");
    }
    table.push_back(r);
  }
  return table;
}

Shortlist PossibleCompounds(const CompoundSource& c, const KnowledgeBase& kb,
                            const std::vector<ReferenceCompound>& references) {
  // A printed table shows the neighbours of an entry even where they stand
  // farther off: where the window holds fewer than three compounds, it is
  // widened by its own width, up to three times.
  const bool solid = c.state == PhysicalState::kSolid;
  const double window = solid ? kb.mp_window : kb.bp_window;
  auto candidates = Candidates(c, window, references);
  double widened = window;
  // With a window of 10 the searches run at 10, 20 and 30 and then stop. Each one starts afresh
  // with the wider window and replaces the former result.
  while (candidates.size() < kMinPossible && widened < kMaxWidening * window) {
    widened += window;
    candidates = Candidates(c, widened, references);
  }
  if (candidates.size() < kMinPossible) {
    throw CompileError(
        c.source, "possible compounds",
        "only " + std::to_string(candidates.size()) + " compound" +
            (candidates.size() == 1 ? "" : "s") + " of class " + std::to_string(c.class_number) +
            " (" + c.state_text + ", solubility class " + SolubilityClass(c.solubility) +
            ", the same elements) within " + std::to_string(static_cast<int>(widened)) +
            " °C of its " + (solid ? "m.p." : "b.p.") +
            "; the list needs three: add its neighbours to "
            "knowledge/reference.toml");
  }
  auto nearer = [&](const ReferenceCompound* x, const ReferenceCompound* y) {
    const double dx = Distance(c, *x);
    const double dy = Distance(c, *y);
    // An exact comparison on purpose: a tolerance could make the order inconsistent, which
    // std::sort does not allow.
    if (dx != dy) return dx < dy;
    // The unknown itself is never crowded out by compounds of the same constant.
    const bool x_self = x->source == c.source;
    const bool y_self = y->source == c.source;
    if (x_self != y_self) return x_self;
    return x->name < y->name;
  };
  // The unknown's entry carries its own constant and derivative melting points, so it stands at
  // distance 0 and wins ties. Sorting before the cut is therefore what keeps the answer in the
  // list.
  std::sort(candidates.begin(), candidates.end(), nearer);
  if (candidates.size() > kMaxPossible) candidates.resize(kMaxPossible);
  // Listing by constant puts the answer wherever its value falls. With kNearest the order above
  // stays, and the unknown leads its own list.
  if (kb.order == PossibleOrder::kConstant) {
    std::sort(candidates.begin(), candidates.end(), [](const auto* x, const auto* y) {
      if (x->constant != y->constant) return x->constant < y->constant;
      return x->name < y->name;
    });
  }
  Shortlist list;
  for (const auto* r : candidates) {
    const bool self = r->source == c.source && r->name == c.names.front();
    // Counted from 0 and taken before the name is appended; CheckAnswerPlaces reads 0 as first in
    // the list.
    if (self) list.answer = list.names.size();
    const std::string field = self ? "names[1]" : ReferenceField(*r);
    const auto text = CompiledText(r->name, kPossibleCapacity, r->source, field);
    // Measures the compiled text, which is what the list holds, and not the name as the source
    // spells it.
    if (text.size() > kHelpCellLimit) {
      throw CompileError(r->source, field,
                         "\"" + r->name +
                             "\" is 39 characters or more and does not fit a help cell "
                             "(possible compound of " +
                             c.source + ")");
    }
    list.names.push_back(text);
  }
  return list;
}

// The two vectors run in parallel: answer_places[k] belongs to sources[k], so it needs at least as
// many entries.
void CheckAnswerPlaces(const std::vector<std::string>& sources,
                       const std::vector<std::size_t>& answer_places) {
  std::vector<std::string> first;
  for (std::size_t k = 0; k < sources.size(); ++k) {
    if (answer_places[k] == 0) first.push_back(sources[k]);
  }
  // Multiplying avoids the rounding of a division. Of 30 unknowns, 10 with the answer first pass
  // and 11 fail; of 2 unknowns, even one is too many.
  if (first.empty() || 3 * first.size() <= sources.size()) return;
  std::string list;
  for (const auto& s : first) list += (list.empty() ? "" : ", ") + s;
  // The fault belongs to the whole set, but the error needs one source, so it is filed under the
  // first of them and the message lists the rest.
  throw CompileError(first.front(), "possible compounds",
                     "the answer is first in the lists of " + std::to_string(first.size()) +
                         " of the " + std::to_string(sources.size()) +
                         " unknowns, more than a third, which gives it away (" + list +
                         "): add reference compounds below their constants, or list by m.p. and "
                         "b.p. (order = \"constant\")");
}

}  // namespace vantolis::unkmake
