/*
 * Merges TOML knowledge files into one KnowledgeBase and evaluates outcome conditions against sets
 * of feature names. LoadKnowledgeBase hands each table of a file to the reader for its kind, which
 * takes the fields and stores the entry in the shared KnowledgeBase. The names used in test
 * conditions are checked only after the last file, so a test may use a feature that a later file
 * defines. OutcomeHolds compares names exactly, so the features passed to it must already have
 * been through WithPrefixes.
 */
#include "tools/unkmake/knowledge_base.h"

#include <algorithm>

#include "common/item_numbers.h"
#include "common/menu_tables.h"
#include "common/unknown_numbers.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/source_table.h"

namespace vantolis::unkmake {

namespace {

// The features the compiler adds from a compound's data; outcome conditions
// may name them without listing them as [[feature]].
std::set<std::string> AutomaticFeatures() {
  std::set<std::string> names = {"halogen",          "coloured",       "derivatives",
                                 "state.solid",      "state.liquid",   "litmus.acid",
                                 "litmus.neutral",   "litmus.base",    "dissolves.naoh",
                                 "dissolves.nahco3", "dissolves.hcl",  "dissolves.h2so4",
                                 "spectrum.proton",  "spectrum.mass",  "spectrum.infrared",
                                 "spectrum.carbon",  "solvent.proton", "solvent.carbon"};
  for (const char* element :
       {"C", "H", "N", "O", "S", "F", "Cl", "Br", "I", "P", "Si", "Na", "K"}) {
    names.insert(std::string("element.") + element);
  }
  for (const char* medium : {"water", "ether"}) {
    for (const char* degree : {"soluble", "slightly", "insoluble"}) {
      names.insert(std::string(medium) + "." + degree);
    }
  }
  for (int c = 1; c <= menu_tables::kClasses; ++c) names.insert("class." + std::to_string(c));
  for (int g = 1; g <= kUnknownGroups; ++g) names.insert("group." + std::to_string(g));
  // The prefixes make the bare group names valid as well: "state", "litmus", "element" and "class"
  // can stand in a condition without a second part.
  return WithPrefixes(names);
}

// The range is tested on the long before it is narrowed, so a huge value cannot wrap round into
// the permitted range.
int ItemNumber(SourceTable& table, const std::string& key, int low, int high) {
  const long value = table.Integer(key);
  if (value < low || value > high) {
    table.Fail(key, "must be " + std::to_string(low) + " to " + std::to_string(high));
  }
  return static_cast<int>(value);
}

// A missing key gives an empty list. The order and any repeats of the source are kept, and the
// first item out of range fails the whole list.
std::vector<int> ItemList(SourceTable& table, const std::string& key, int low, int high) {
  std::vector<int> out;
  if (!table.Has(key)) return out;
  for (const long value : table.IntegerArray(key)) {
    if (value < low || value > high) {
      table.Fail(key, "item " + std::to_string(value) + " is not " + std::to_string(low) + " to " +
                          std::to_string(high));
    }
    out.push_back(static_cast<int>(value));
  }
  return out;
}

std::vector<std::string> OptionalStrings(SourceTable& table, const std::string& key) {
  return table.Has(key) ? table.StringArray(key) : std::vector<std::string>{};
}

void ReadFeature(SourceTable t, KnowledgeBase& kb) {
  const auto name = t.String("name");
  (void)t.OptionalString("about");
  t.Finish();
  // A leading dot would make WithPrefixes produce an empty feature name.
  if (name.empty() || name.front() == '.' || name.back() == '.')
    t.Fail("name", "not a feature name");
  // Only full names are compared: "a" can still be defined after "a.b", although conditions know
  // "a" as a prefix already.
  if (kb.features.count(name) != 0) t.Fail("name", "feature " + name + " is defined twice");
  kb.features.insert(name);
}

void ReadTest(SourceTable t, KnowledgeBase& kb) {
  TestKnowledge test;
  test.item = ItemNumber(t, "item", kFirstItem, kLastResultItem);
  test.source = t.source();
  (void)t.OptionalString("detects");
  test.combine = t.OptionalBool("combine").value_or(false);
  test.joiner = t.OptionalString("joiner").value_or(" ");
  for (auto o : t.Tables("outcome")) {
    Outcome outcome;
    outcome.name = o.String("name");
    outcome.all = OptionalStrings(o, "all");
    outcome.any = OptionalStrings(o, "any");
    outcome.none = OptionalStrings(o, "none");
    outcome.text = o.String("text");
    outcome.help = o.OptionalString("help").value_or("");
    outcome.precludes = ItemList(o, "precludes", kFirstItem, kLastResultItem);
    o.Finish();
    // Outcome names are unique within one test; another test may use the same name.
    for (const auto& existing : test.outcomes) {
      if (existing.name == outcome.name) o.Fail("name", "outcome " + outcome.name + " twice");
    }
    // The order of the source is kept because it is the priority: without combine, HoldingOutcomes
    // takes the first outcome that holds.
    test.outcomes.push_back(std::move(outcome));
  }
  t.Finish();
  if (test.outcomes.empty()) t.Fail("outcome", "a test needs at least one outcome");
  // Has to come before the assignment below, which would silently replace the earlier description.
  if (kb.tests.count(test.item) != 0) {
    t.Fail("item", "item " + std::to_string(test.item) + " is described twice");
  }
  // The index is read before the move assignment runs, so using test.item as the key here is
  // sound.
  kb.tests[test.item] = std::move(test);
}

void ReadDerivative(SourceTable t, KnowledgeBase& kb) {
  DerivativeKnowledge derivative;
  derivative.item = ItemNumber(t, "item", kFirstDerivativeItem, kLastItem);
  derivative.source = t.source();
  (void)t.OptionalString("reagent");
  for (auto p : t.Tables("product")) {
    DerivativeProduct product;
    product.class_number = ItemNumber(p, "class", 1, menu_tables::kClasses);
    product.product = p.OptionalString("product").value_or("");
    product.text = p.String("text");
    p.Finish();
    // One product for each class, so a lookup by class number has a single answer within the
    // derivative.
    for (const auto& existing : derivative.products) {
      if (existing.class_number == product.class_number) p.Fail("class", "class given twice");
    }
    derivative.products.push_back(std::move(product));
  }
  t.Finish();
  if (kb.derivatives.count(derivative.item) != 0) {
    t.Fail("item", "item " + std::to_string(derivative.item) + " is described twice");
  }
  kb.derivatives[derivative.item] = std::move(derivative);
}

void ReadClass(SourceTable t, KnowledgeBase& kb) {
  ClassKnowledge c;
  c.number = ItemNumber(t, "number", 1, menu_tables::kClasses);
  c.source = t.source();
  c.class_text = t.String("class_text");
  c.description = t.OptionalString("description").value_or("{colour} {state}");
  c.essential_all = ItemList(t, "essential_all", kFirstItem, kLastResultItem);
  c.essential_one_of = ItemList(t, "essential_one_of", kFirstItem, kLastResultItem);
  (void)t.OptionalString("about");
  t.Finish();
  if (kb.classes.count(c.number) != 0) t.Fail("number", "class described twice");
  kb.classes[c.number] = std::move(c);
}

void ReadSolvent(SourceTable t, KnowledgeBase& kb) {
  Solvent s;
  s.name = t.String("name");
  // The shift decides whether the proton group is read at all. The intensity is then read as a
  // plain field, while the deuteron count and the coupling fall back to 0. The carbon group below
  // works the same way.
  if (t.Has("proton_shift")) {
    s.has_proton = true;
    s.proton_shift = t.Number("proton_shift");
    s.proton_intensity = t.Number("proton_intensity");
    s.proton_deuterons = static_cast<int>(t.OptionalInteger("proton_deuterons").value_or(0));
    s.proton_j_hd = t.OptionalNumber("proton_j_hd").value_or(0);
  }
  if (t.Has("carbon_shift")) {
    s.has_carbon = true;
    s.carbon_shift = t.Number("carbon_shift");
    s.carbon_intensity = t.Number("carbon_intensity");
    s.carbon_deuterons = static_cast<int>(t.OptionalInteger("carbon_deuterons").value_or(0));
    s.carbon_j_cd = t.OptionalNumber("carbon_j_cd").value_or(0);
  }
  t.Finish();
  // Tested for both groups at once; a group that was not given still has its initial 0 and passes.
  if (s.proton_deuterons < 0 || s.proton_deuterons > 3 || s.carbon_deuterons < 0 ||
      s.carbon_deuterons > 3) {
    t.Fail("", "deuteron counts must be 0 to 3");
  }
  if (kb.solvents.count(s.name) != 0) t.Fail("name", "solvent " + s.name + " is defined twice");
  kb.solvents[s.name] = s;
}

PhysicalState ReadState(SourceTable& t, const std::string& key) {
  const auto state = t.String(key);
  if (state == "solid") return PhysicalState::kSolid;
  if (state == "liquid") return PhysicalState::kLiquid;
  // Fail must not come back to this point, since no return value follows it.
  t.Fail(key, "must be \"solid\" or \"liquid\"");
}

void ReadReference(SourceTable t, KnowledgeBase& kb) {
  ReferenceCompound r;
  r.name = t.String("name");
  r.source = t.source();
  r.class_number = ItemNumber(t, "class", 1, menu_tables::kClasses);
  r.state = ReadState(t, "state");
  // The state must be read first, because it chooses the key: a solid gives its constant as "mp",
  // a liquid as "bp".
  const char* constant = r.state == PhysicalState::kSolid ? "mp" : "bp";
  r.constant = t.Number(constant);
  r.formula = t.String("formula");
  r.solubility = t.OptionalString("solubility").value_or("");
  for (auto d : t.Tables("derivatives")) {
    const int item = ItemNumber(d, "item", kFirstDerivativeItem, kLastItem);
    r.derivative_mp[item] = d.Number("mp");
    d.Finish();
  }
  t.Finish();
  kb.references.push_back(std::move(r));
}

void ReadPossible(SourceTable t, KnowledgeBase& kb) {
  // The fallback is the present value, not a fixed default, so a table in a later file changes
  // only the keys it gives. If one file sets mp_window to 15 and a later one only bp_window to 8,
  // both settings stand; with neither, both windows stay 10.
  kb.mp_window = t.OptionalNumber("mp_window").value_or(kb.mp_window);
  kb.bp_window = t.OptionalNumber("bp_window").value_or(kb.bp_window);
  if (auto order = t.OptionalString("order")) {
    if (*order == "constant") {
      kb.order = PossibleOrder::kConstant;
    } else if (*order == "nearest") {
      kb.order = PossibleOrder::kNearest;
    } else {
      t.Fail("order", "must be \"constant\" or \"nearest\"");
    }
  }
  t.Finish();
}

// Runs on the merged knowledge base. An unknown name would otherwise just count as absent: in
// `all` its outcome could never hold, and in `none` it would have no effect.
void CheckConditions(const KnowledgeBase& kb) {
  const auto known = [&] {
    auto names = AutomaticFeatures();
    // Prefixes of defined features count as known, in step with the prefixed sets that
    // OutcomeHolds expects.
    for (const auto& f : WithPrefixes(kb.features)) names.insert(f);
    return names;
  }();
  for (const auto& [item, test] : kb.tests) {
    for (const auto& outcome : test.outcomes) {
      for (const auto* list : {&outcome.all, &outcome.any, &outcome.none}) {
        for (const auto& name : *list) {
          if (known.count(name) == 0) {
            // The source tables are gone by now, so the message takes its file from the copy kept
            // in the test.
            throw CompileError(test.source,
                               "test " + std::to_string(item) + " outcome " + outcome.name,
                               "unknown feature \"" + name + "\"");
          }
        }
      }
    }
  }
}

}  // namespace

std::set<std::string> WithPrefixes(const std::set<std::string>& features) {
  std::set<std::string> out;
  for (const auto& feature : features) {
    out.insert(feature);
    // Each dot yields the text before it. The full name went in above, and the set absorbs
    // prefixes that several features share.
    for (std::size_t dot = feature.find('.'); dot != std::string::npos;
         dot = feature.find('.', dot + 1)) {
      out.insert(feature.substr(0, dot));
    }
  }
  return out;
}

// Empty lists restrict nothing, so an outcome without conditions holds for every compound and can
// serve as the last resort of a test. With all = {halogen} and none = {element.F}, a compound with
// features halogen and element.Cl passes; adding element.F makes it fail.
bool OutcomeHolds(const Outcome& outcome, const std::set<std::string>& features) {
  const auto has = [&](const std::string& f) { return features.count(f) != 0; };
  return std::all_of(outcome.all.begin(), outcome.all.end(), has) &&
         (outcome.any.empty() || std::any_of(outcome.any.begin(), outcome.any.end(), has)) &&
         std::none_of(outcome.none.begin(), outcome.none.end(), has);
}

// The pointers lead into test.outcomes, so the test must outlive the result and its outcomes must
// not change meanwhile. The result is empty when no outcome holds.
std::vector<const Outcome*> HoldingOutcomes(const TestKnowledge& test,
                                            const std::set<std::string>& features) {
  std::vector<const Outcome*> chosen;
  for (const auto& o : test.outcomes) {
    if (!OutcomeHolds(o, features)) continue;
    chosen.push_back(&o);
    if (!test.combine) break;
  }
  return chosen;
}

KnowledgeBase LoadKnowledgeBase(const std::vector<std::string>& files) {
  KnowledgeBase kb;
  std::vector<TomlValue> documents;
  // Room for every file up front keeps push_back from reallocating, so references to earlier
  // documents stay valid.
  documents.reserve(files.size());
  for (const auto& file : files) {
    documents.push_back(ParseTomlFile(file));
    SourceTable top(documents.back(), file, "");
    for (const auto& t : top.Tables("feature")) ReadFeature(t, kb);
    for (const auto& t : top.Tables("test")) ReadTest(t, kb);
    for (const auto& t : top.Tables("derivative")) ReadDerivative(t, kb);
    for (const auto& t : top.Tables("class")) ReadClass(t, kb);
    for (const auto& t : top.Tables("solvent")) ReadSolvent(t, kb);
    for (const auto& t : top.Tables("reference")) ReadReference(t, kb);
    // A file has at most one such table, and files later in the list override earlier ones key by
    // key.
    if (auto t = top.OptionalTable("possible")) ReadPossible(*t, kb);
    top.Finish();
  }
  CheckConditions(kb);
  return kb;
}

}  // namespace vantolis::unkmake
