// The knowledge base's rules over small test compounds of every class
// (data/rules/compounds.toml): for each item the outcome each compound gets
// and what that outcome rules out (data/rules/results.toml); and over the
// whole table, that every result a student can be given is reached by some
// compound, that every compound can complete its essential tests, and that
// every feature is exercised.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/unkmake/catalogue_source.h"
#include "tools/unkmake/compiled_text.h"
#include "tools/unkmake/knowledge_base.h"
#include "tools/unkmake/menu_structure.h"
#include "tools/unkmake/source_table.h"

namespace vantolis::unkmake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kResultCapacity = 80;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

struct RuleCompound {
  std::string name;
  int class_number = 0;
  int group = 3;
  std::set<std::string> written;   // the features a source would name
  std::set<std::string> features;  // with prefixes, as the compiler gives them
};

// The features the compiler adds from a source's formula, state, colour,
// solubility, class, group and spectra, beside the ones it writes.
RuleCompound ReadCompound(SourceTable t) {
  RuleCompound c;
  c.name = t.String("name");
  c.class_number = static_cast<int>(t.Integer("class"));
  c.group = static_cast<int>(t.OptionalInteger("group").value_or(3));
  for (const auto& w : Words(t.String("features"))) c.written.insert(w);
  std::set<std::string> f = c.written;
  for (const auto& e : Words(t.String("elements"))) {
    f.insert("element." + e);
    if (e == "F" || e == "Cl" || e == "Br" || e == "I") f.insert("halogen");
  }
  f.insert("state." + t.String("state"));
  f.insert("water." + t.String("water"));
  f.insert("ether." + t.String("ether"));
  for (const auto& d : Words(t.String("dissolves"))) f.insert("dissolves." + d);
  f.insert("litmus." + t.String("litmus"));
  if (t.OptionalBool("coloured").value_or(false)) f.insert("coloured");
  f.insert("class." + std::to_string(c.class_number));
  f.insert("group." + std::to_string(c.group));
  f.insert("derivatives");
  f.insert("spectrum.proton");
  f.insert("spectrum.infrared");
  if (c.group == 3) {
    f.insert("spectrum.mass");
    f.insert("spectrum.carbon");
  }
  if (!t.OptionalBool("neat").value_or(false)) {
    f.insert("solvent.proton");
    if (c.group == 3) f.insert("solvent.carbon");
  }
  t.Finish();
  c.features = WithPrefixes(f);
  return c;
}

// What the table expects of one item: the compounds of each outcome, what each
// outcome rules out, and the outcomes that only compounds which can never
// obtain the item get (kept so that every compound has a result record).
struct ItemExpectation {
  std::map<std::string, std::set<std::string>> compounds;  // outcome -> compounds
  std::map<std::string, std::set<int>> rules_out;
  std::set<std::string> fillers;
};

class RuleTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path repo = VANTOLIS_SOURCE_DIR;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(repo / "data" / "knowledge")) {
      if (entry.path().extension() == ".toml") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    kb_ = new KnowledgeBase(LoadKnowledgeBase(files));
    catalogue_ = new Catalogue(LoadCatalogue((repo / "data" / "catalogue").string()));

    const fs::path rules = repo / "tests" / "unkmake" / "data" / "rules";
    const auto compounds_file = (rules / "compounds.toml").string();
    const TomlValue compounds_doc = ParseTomlFile(compounds_file);
    SourceTable compounds_top(compounds_doc, compounds_file, "");
    compounds_ = new std::vector<RuleCompound>;
    for (const auto& t : compounds_top.Tables("compound")) compounds_->push_back(ReadCompound(t));
    compounds_top.Finish();

    const auto results_file = (rules / "results.toml").string();
    const TomlValue results_doc = ParseTomlFile(results_file);
    SourceTable results_top(results_doc, results_file, "");
    expected_ = new std::map<int, ItemExpectation>;
    for (const auto& t : results_top.Tables("item")) ReadItem(t);
    results_top.Finish();
  }
  static void TearDownTestSuite() {
    delete kb_;
    delete catalogue_;
    delete compounds_;
    delete expected_;
  }

  static const std::vector<RuleCompound>& compounds() { return *compounds_; }
  static const KnowledgeBase& kb() { return *kb_; }

  // The names an outcome's entry stands for: a list of compounds, "rest"
  // (every compound of no other outcome of the item), or "not A B" (every
  // compound that none of the outcomes A and B lists).
  static void ReadItem(SourceTable t) {
    const int item = static_cast<int>(t.Integer("number"));
    ItemExpectation& e = (*expected_)[item];
    std::map<std::string, std::string> deferred;
    if (auto outcomes = t.OptionalTable("outcomes")) {
      for (const auto& name : outcomes->Keys()) {
        if (const auto* raw = outcomes->Raw(name); raw->is_string()) {
          deferred[name] = raw->as_string().str;
        } else {
          for (const auto& c : outcomes->StringArray(name)) e.compounds[name].insert(c);
        }
      }
    }
    for (const auto& [name, rule] : deferred) {
      const auto words = Words(rule);
      std::set<std::string> taken;
      if (rule == "rest") {
        for (const auto& [other, names] : e.compounds) taken.insert(names.begin(), names.end());
      } else if (!words.empty() && words.front() == "not") {
        for (std::size_t k = 1; k < words.size(); ++k) {
          const auto& names = e.compounds[words[k]];
          taken.insert(names.begin(), names.end());
        }
      } else {
        t.Fail("outcomes", "\"" + rule + "\" is not \"rest\" or \"not ...\"");
      }
      for (const auto& c : *compounds_) {
        if (taken.count(c.name) == 0) e.compounds[name].insert(c.name);
      }
    }
    if (auto rules_out = t.OptionalTable("rules_out")) {
      for (const auto& name : rules_out->Keys()) {
        for (long i : rules_out->IntegerArray(name)) e.rules_out[name].insert(static_cast<int>(i));
      }
    }
    for (const auto& name :
         t.Has("fillers") ? t.StringArray("fillers") : std::vector<std::string>{})
      e.fillers.insert(name);
    t.Finish();
  }

  static const ItemExpectation& Expected(int item) { return expected_->at(item); }
  static bool HasExpectation(int item) { return expected_->count(item) != 0; }

  static std::vector<const Outcome*> Results(int item, const RuleCompound& c) {
    return HoldingOutcomes(kb_->tests.at(item), c.features);
  }

  // The items the results of a compound would rule out, item by item.
  static std::map<int, std::set<int>> Precluders(const RuleCompound& c) {
    std::map<int, std::set<int>> by;  // ruled-out item -> the items whose result rules it out
    for (const auto& [item, test] : kb_->tests) {
      for (const auto* o : Results(item, c)) {
        for (int p : o->precludes) by[p].insert(item);
      }
    }
    return by;
  }

  static bool Offered(int item, const RuleCompound& c) {
    const auto& box = DataBox(c.group);
    if (std::find(box.begin(), box.end(), item) != box.end()) return true;
    return std::any_of(kClassMenus.begin(), kClassMenus.end(), [&](const ClassMenus& m) {
      return std::find(m.tests.begin(), m.tests.end(), item) != m.tests.end() ||
             std::find(m.derivatives.begin(), m.derivatives.end(), item) != m.derivatives.end();
    });
  }

  static std::vector<int> Prerequisites(int item) {
    const auto& text = catalogue_->items[item].prerequisites;
    std::vector<int> out;
    for (std::size_t k = 0; k + 1 < text.size(); k += 2)
      out.push_back(std::stoi(text.substr(k, 2)));
    return out;
  }

  // Whether a student can be given the item's result: it is offered, and some
  // order of requests reaches a prerequisite without first obtaining anything
  // that rules the item out (`avoid`: items that must not come before it).
  // Spectra have no gate.
  static bool Obtainable(int item, const RuleCompound& c, const std::map<int, std::set<int>>& by,
                         std::set<int> avoid = {}) {
    if (!Offered(item, c)) return false;
    if (item == 2 || item == 3 || item == 8 || item == 15) return true;
    const auto prerequisites = Prerequisites(item);
    if (prerequisites.empty()) return true;
    if (const auto found = by.find(item); found != by.end()) {
      avoid.insert(found->second.begin(), found->second.end());
    }
    return std::any_of(prerequisites.begin(), prerequisites.end(), [&](int p) {
      return avoid.count(p) == 0 && avoid.size() < 60 && Obtainable(p, c, by, avoid);
    });
  }

 private:
  static inline KnowledgeBase* kb_ = nullptr;
  static inline Catalogue* catalogue_ = nullptr;
  static inline std::vector<RuleCompound>* compounds_ = nullptr;
  static inline std::map<int, ItemExpectation>* expected_ = nullptr;
};

TEST_F(RuleTable, EveryCompoundGetsTheOutcomeTheTableGivesForEachItem) {
  for (const auto& [item, test] : kb().tests) {
    SCOPED_TRACE("item " + std::to_string(item));
    ASSERT_TRUE(HasExpectation(item)) << "the table has no entry for this item";
    const auto& e = Expected(item);
    for (const auto& [name, listed] : e.compounds) {
      EXPECT_TRUE(std::any_of(test.outcomes.begin(), test.outcomes.end(),
                              [&name = name](const Outcome& o) { return o.name == name; }))
          << "the table names an outcome \"" << name << "\" the test does not have";
    }
    for (const auto& c : compounds()) {
      std::set<std::string> expected;
      for (const auto& [name, listed] : e.compounds) {
        if (listed.count(c.name) != 0) expected.insert(name);
      }
      std::set<std::string> actual;
      for (const auto* o : Results(item, c)) actual.insert(o->name);
      EXPECT_EQ(actual, expected) << c.name;
    }
  }
}

TEST_F(RuleTable, EachOutcomeRulesOutWhatTheTableSays) {
  for (const auto& [item, test] : kb().tests) {
    if (!HasExpectation(item)) continue;
    for (const auto& o : test.outcomes) {
      SCOPED_TRACE("item " + std::to_string(item) + " outcome " + o.name);
      const auto& rules_out = Expected(item).rules_out;
      const auto found = rules_out.find(o.name);
      const std::set<int> expected = found == rules_out.end() ? std::set<int>{} : found->second;
      EXPECT_EQ(std::set<int>(o.precludes.begin(), o.precludes.end()), expected);
    }
  }
}

// A result that no compound can be given is removed or made reachable; one
// kept only to fill the record of compounds that can never obtain the item is
// marked as a filler, and must stay out of reach.
TEST_F(RuleTable, EveryResultIsGivenToSomeCompoundThatCanObtainIt) {
  std::map<std::pair<int, std::string>, bool> reached;
  for (const auto& c : compounds()) {
    const auto by = Precluders(c);
    for (const auto& [item, test] : kb().tests) {
      const bool obtainable = Obtainable(item, c, by);
      for (const auto* o : Results(item, c)) {
        auto& r = reached[{item, o->name}];
        r = r || obtainable;
        if (obtainable && HasExpectation(item) && Expected(item).fillers.count(o->name) != 0) {
          ADD_FAILURE() << "item " << item << " outcome " << o->name << " is marked a filler, but "
                        << c.name << " can obtain it";
        }
      }
    }
  }
  for (const auto& [item, test] : kb().tests) {
    for (const auto& o : test.outcomes) {
      if (HasExpectation(item) && Expected(item).fillers.count(o.name) != 0) continue;
      const bool given = reached[std::make_pair(item, o.name)];
      EXPECT_TRUE(given) << "item " << item << " outcome " << o.name
                         << " is given to no compound that can obtain it";
    }
  }
}

TEST_F(RuleTable, EveryCompoundCanCompleteTheEssentialTestsOfItsClass) {
  for (const auto& c : compounds()) {
    SCOPED_TRACE(c.name);
    const auto by = Precluders(c);
    const auto& k = kb().classes.at(c.class_number);
    for (int item : k.essential_all) {
      EXPECT_EQ(by.count(item), 0U) << "essential item " << item << " is ruled out by its results";
      EXPECT_TRUE(Obtainable(item, c, by)) << "essential item " << item << " cannot be obtained";
    }
    if (!k.essential_one_of.empty()) {
      const bool one =
          std::any_of(k.essential_one_of.begin(), k.essential_one_of.end(),
                      [&](int item) { return by.count(item) == 0 && Obtainable(item, c, by); });
      EXPECT_TRUE(one) << "none of the one-of essential items can be obtained";
    }
  }
}

// A student who has done only the tests of the compound's own kind is not
// refused the ones that matter to it, and nothing it saw rules them out.
TEST_F(RuleTable, TheTestsThatMatterAreGivenAfterTheCompoundsOwnGeneralTests) {
  struct Case {
    const char* compound;
    std::vector<int> obtained;
    int item;
  };
  const std::vector<Case> cases = {
      {"ethanol", {12, 20}, 43},         // iodoform after an alcohol test, no 2,4-DNP
      {"2-propanol", {12, 41, 30}, 43},  // a negative 2,4-DNP does not rule iodoform out
      {"acetaldehyde", {12, 41}, 43},    // acetaldehyde: CH3CHO
      {"allyl-alcohol", {7}, 36},        // a clean flame does not rule bromine water out
      {"allyl-alcohol", {7}, 22},        //   nor bromine in dichloromethane
      {"glucose", {12, 20}, 45},         // periodic acid after ceric ammonium nitrate
      {"glucose", {7}, 29},              // cold permanganate
      {"glycine", {12, 13, 1}, 10},      // the formol titration
      {"glycine", {12, 13, 23}, 52},     // nitrous acid after ninhydrin
      {"aniline", {12, 13, 7}, 28},      // conc. nitric acid
      {"phenol", {12, 1}, 37},           // iron(III) chloride for a water-soluble phenol
      {"p-cresol", {12, 1}, 26},         // iodide-iodate tells a phenol from an acid
      {"acetophenone", {}, 6},           // the status line shows the state: no item first
      {"benzoic-acid", {}, 5},
      {"acetone", {}, 7},
      {"acetone", {}, 11},
      {"triethylamine", {12, 13, 32}, 19},  // no oxygen, but a donor nitrogen for iodine
      {"benzonitrile", {12, 13, 32}, 19},
      {"aniline", {12, 1}, 24},  // an aryl amine leaves phenolphthalein alone
      {"aniline", {12, 1}, 14},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.compound) + " item " + std::to_string(k.item));
    const auto c = std::find_if(compounds().begin(), compounds().end(),
                                [&](const RuleCompound& r) { return r.name == k.compound; });
    ASSERT_NE(c, compounds().end());
    const auto by = Precluders(*c);
    for (int earlier : k.obtained) {
      const auto found = by.find(k.item);
      EXPECT_TRUE(found == by.end() || found->second.count(earlier) == 0)
          << "ruled out by item " << earlier;
    }
    const auto prerequisites = Prerequisites(k.item);
    EXPECT_TRUE(prerequisites.empty() || std::any_of(prerequisites.begin(), prerequisites.end(),
                                                     [&](int p) {
                                                       return std::find(k.obtained.begin(),
                                                                        k.obtained.end(),
                                                                        p) != k.obtained.end();
                                                     }))
        << "a more general test is asked for first";
  }
}

TEST_F(RuleTable, EveryFeatureAndEveryClassHasATestCompound) {
  std::set<std::string> named;
  std::set<int> classes;
  for (const auto& c : compounds()) {
    for (const auto& f : c.written) {
      EXPECT_EQ(kb().features.count(f), 1U) << c.name << " names an unknown feature " << f;
    }
    named.insert(c.features.begin(), c.features.end());
    classes.insert(c.class_number);
  }
  for (const auto& f : kb().features) EXPECT_EQ(named.count(f), 1U) << "no compound has " << f;
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(classes.count(k), 1U) << "no compound of class " << k;
}

// What a result says of the compound holds for every compound given it: where
// its text or help has the phrase, each one has a feature of `one_of` (when
// given) and none of `none_of`.
TEST_F(RuleTable, WhatAResultSaysOfTheCompoundHoldsForEveryCompoundGivenIt) {
  struct Claim {
    int item;
    const char* phrase;
    std::vector<std::string> one_of;
    std::vector<std::string> none_of;
  };
  const std::vector<Claim> claims = {
      {12, "dissolves in ether", {"ether.soluble"}, {}},
      {35, "does not reduce Tollens' reagent", {}, {"carbonyl.aldehyde", "carbohydrate.reducing"}},
      {12, "dissolves readily in ether", {"ether.soluble"}, {}},
      {26, "a weaker acid", {"phenol", "enol"}, {}},
      {49, "a ketone", {"carbonyl.ketone"}, {}},
      // a tribromo product needs both ortho places and the para one free
      {36, "tribromo", {}, {"aromatic.side_chain", "aromatic.condensed"}},
  };
  for (const auto& claim : claims) {
    for (const auto& c : compounds()) {
      for (const auto* o : Results(claim.item, c)) {
        if ((o->text + " " + o->help).find(claim.phrase) == std::string::npos) continue;
        SCOPED_TRACE("item " + std::to_string(claim.item) + " outcome " + o->name + ": " + c.name);
        const auto has = [&](const std::string& f) { return c.features.count(f) != 0; };
        EXPECT_TRUE(claim.one_of.empty() ||
                    std::any_of(claim.one_of.begin(), claim.one_of.end(), has))
            << "says \"" << claim.phrase << "\"";
        EXPECT_TRUE(std::none_of(claim.none_of.begin(), claim.none_of.end(), has))
            << "says \"" << claim.phrase << "\"";
      }
    }
  }
}

// Texts without placeholders must fit their record whoever gets them; those
// with placeholders are checked when a compound fills them in.
TEST_F(RuleTable, EveryFixedResultTextAndHelpFitsItsRecord) {
  for (const auto& [item, test] : kb().tests) {
    for (const auto& o : test.outcomes) {
      for (const auto* text : {&o.text, &o.help}) {
        if (text->find('{') != std::string::npos) continue;
        EXPECT_NO_THROW((void)CompiledText(*text, kResultCapacity, test.source, o.name))
            << "item " << item << ": " << *text;
      }
    }
  }
}

}  // namespace
}  // namespace vantolis::unkmake
