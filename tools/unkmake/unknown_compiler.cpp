/*
 * Turns one compound and the knowledge base into the ordered lines of an unknown's data file. A
 * builder first derives two things from the compound: a set of feature names, which decides the
 * outcomes of the tests, and a table of placeholder values, which fills the text patterns. The
 * Append functions then add their sections to one shared vector, so the order of the calls is the
 * layout of the file. The results come first because they also yield the map of ruled-out items
 * that the check of the essential tests needs. Any failed check throws, so a caller gets a
 * complete list of lines or none.
 */
#include "tools/unkmake/unknown_compiler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "common/data_fields.h"
#include "common/item_numbers.h"
#include "common/name_key.h"
#include "tools/unkmake/colour_words.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/compiled_text.h"
#include "tools/unkmake/mass_and_carbon_spectra.h"
#include "tools/unkmake/menu_structure.h"
#include "tools/unkmake/possible_compounds.h"
#include "tools/unkmake/proton_spectrum.h"
#include "tools/unkmake/spectrum_traces.h"

namespace vantolis::unkmake {

namespace {

constexpr std::size_t kResultCapacity = data_fields::kResultText;
constexpr std::size_t kResultHelpCapacity = data_fields::kResultHelp;
constexpr std::size_t kPrecludesCapacity = data_fields::kPrecludes;
constexpr std::size_t kDescriptionCapacity = data_fields::kDescription;
constexpr std::size_t kListCapacity = data_fields::kItemList;
constexpr std::size_t kDerivativeResultCapacity = data_fields::kDerivativeResult;
constexpr std::size_t kClassTextCapacity = data_fields::kClassText;
// A help cell needs at least one blank of its 39.
constexpr std::size_t kHelpCellLimit = data_fields::kHelpCell - 1;
constexpr std::size_t kTypedNameLimit = data_fields::kTypedName;

// Needs n from 0 to 99: 7 gives "07" and 41 gives "41", but 100 would give a first character past
// '9'.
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

// Items are run together without separators, so {3, 41} becomes "0341" and the fixed width of two
// digits is what lets them be told apart. An empty list becomes "#", not a blank line.
std::string ItemListText(const std::vector<int>& items) {
  std::string out;
  for (int i : items) out += TwoDigits(i);
  return out.empty() ? "#" : out;
}

// Holds what is derived from one compound and shares it with the functions below: features for
// choosing outcomes, context for filling patterns. It keeps references to the source, the
// knowledge base and the catalogue, so all three must outlive it. Both tables are built in the
// constructor and not changed afterwards.
class UnknownBuilder {
 public:
  UnknownBuilder(const CompoundSource& c, const KnowledgeBase& kb, const Catalogue& catalogue)
      : c_(c), kb_(kb), catalogue_(catalogue) {
    BuildFeatures();
    BuildContext();
  }

  // Being noreturn, it lets callers go on without an else branch: Fill, for one, uses the iterator
  // it has just tested right after the call.
  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    throw CompileError(c_.source, field, reason);
  }

  // A template with its placeholders filled, in code page 437, within capacity.
  std::string Fill(const std::string& pattern, std::size_t capacity, const std::string& field,
                   const std::map<std::string, std::string>& extra = {}) const {
    // Works in a single pass from left to right. With "{mp} C", the brace at 0 finds its end at 3,
    // the name is "mp", its value is added and the scan goes on at the blank. Inserted values are
    // not scanned again, so a brace inside a value stays as it is.
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      // Doubled braces stand for one literal brace. This test must come before the one for a
      // single "{", or "{{" would be read as the start of a placeholder.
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
      // The caller's extra values are looked up before the compound's own, so they can replace a
      // value of the same name. DerivativeResult relies on this for {mp}.
      auto found = extra.find(name);
      if (found == extra.end()) found = context_.find(name);
      if (found == context_.end()) {
        // The list of known names only chooses the message: a name outside it is a misspelling in
        // the pattern, while a name inside it is a value this compound lacks, such as a boiling
        // point that was not given.
        if (kPlaceholders.count(name) == 0) Fail(field, "unknown placeholder {" + name + "}");
        Fail(field, "placeholder {" + name + "} has no value for this compound");
      }
      out += found->second;
      i = end;
    }
    // The capacity is applied to the filled text, not the pattern, so a pattern that fits for one
    // compound may be too long for another.
    return CompiledText(out, capacity, c_.source, field);
  }

  const std::set<std::string>& features() const { return features_; }

  // The outcomes of a test for this compound: the forced one, the first that
  // holds, or every one that holds when the test combines them.
  std::vector<const Outcome*> Outcomes(const TestKnowledge& test) const {
    std::vector<const Outcome*> chosen;
    // A forced outcome is found by name and its conditions are not looked at. A name that matches
    // no outcome leaves the list empty, which ResultOf reports as an error. The pointers lead into
    // the test, which must stay alive while they are used.
    if (const auto forced = c_.outcomes.find(test.item); forced != c_.outcomes.end()) {
      for (const auto& o : test.outcomes) {
        if (o.name == forced->second) chosen.push_back(&o);
      }
      return chosen;
    }
    return HoldingOutcomes(test, features_);
  }

 private:
  // A placeholder added to BuildContext or to a caller's extra values belongs here too, so that
  // Fill can tell a missing value from an unknown name. "product" is not set by BuildContext; it
  // comes from DerivativeResult.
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

  // Builds the names that the conditions of the knowledge base are matched against. They are plain
  // strings, so changing one here silently changes which outcomes hold unless the knowledge base
  // changes with it.
  void BuildFeatures() {
    std::set<std::string> f = c_.features;
    for (const auto& [element, count] : c_.formula.atoms) f.insert("element." + element);
    for (const char* halogen : {"F", "Cl", "Br", "I"}) {
      if (c_.formula.Count(halogen) > 0) f.insert("halogen");
    }
    // The word before the dot keeps equal values apart: the same solubility word can be given for
    // water and for ether without the two being confused.
    f.insert("state." + c_.state_text);
    if (IsColoured(c_.colour)) f.insert("coloured");
    f.insert("water." + c_.solubility.water);
    f.insert("ether." + c_.solubility.ether);
    if (c_.solubility.naoh) f.insert("dissolves.naoh");
    if (c_.solubility.nahco3) f.insert("dissolves.nahco3");
    if (c_.solubility.hcl) f.insert("dissolves.hcl");
    if (c_.solubility.h2so4) f.insert("dissolves.h2so4");
    f.insert("litmus." + c_.solubility.litmus);
    f.insert("class." + std::to_string(c_.class_number));
    f.insert("group." + std::to_string(c_.Group()));
    // These features say only that a spectrum or its solvent is given, so an outcome can depend on
    // its presence without looking at the data.
    if (c_.proton) f.insert("spectrum.proton");
    if (c_.mass) f.insert("spectrum.mass");
    if (c_.infrared) f.insert("spectrum.infrared");
    if (c_.carbon) f.insert("spectrum.carbon");
    if (c_.proton && c_.proton->solvent) f.insert("solvent.proton");
    if (c_.carbon && c_.carbon->solvent) f.insert("solvent.carbon");
    if (!c_.derivatives.empty()) f.insert("derivatives");
    features_ = WithPrefixes(f);
  }

  // Optional values are entered only when they are given. A missing one has no entry at all, so a
  // pattern that uses it makes Fill fail instead of leaving a gap in the text.
  void BuildContext() {
    if (c_.mp) context_["mp"] = c_.mp->text;
    if (c_.bp) context_["bp"] = c_.bp->text;
    context_["formula"] = c_.formula.text;
    context_["mw"] = OneDecimal(c_.formula.MolarMass());
    context_["nominal_mass"] = std::to_string(c_.formula.NominalMass());
    context_["state"] = c_.state_text;
    context_["colour"] = c_.colour;
    context_["odour"] = c_.odour;
    // An equivalent is the molar mass divided by the number of reacting groups, to one decimal:
    // 150.0 with two groups gives "75.0". The kind forms the placeholder's name, so
    // "neutralisation" sets {neutralisation_equivalent}.
    for (const auto& [kind, groups] : c_.equivalents) {
      context_[kind + "_equivalent"] = OneDecimal(c_.formula.MolarMass() / groups);
    }
    // The argument of value_or is evaluated even when the compound has its own class text, so the
    // knowledge base must have an entry for the class in either case; at() throws if it has none.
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
  // The tests open to this unknown when its own class is chosen. AppendEssentials accepts only
  // items from this set.
  std::set<int> offered(DataBox(c.Group()).begin(), DataBox(c.Group()).end());
  for (int i : kClassMenus[c.class_number].tests) offered.insert(i);
  // The derivative box can also hold items that have no result of their own in the file; those are
  // not tests and are left out.
  for (int i : kClassMenus[c.class_number].derivatives) {
    if (IsResultItem(i)) offered.insert(i);
  }
  return offered;
}

// Every test any menu can give this unknown: the data box and every class's tests.
std::set<int> RequestableItems(const CompoundSource& c) {
  // Wider than OfferedTests, which keeps to the compound's own class. Because of this set,
  // ResultOf insists on a knowledge base entry even for tests that only the menus of other classes
  // offer.
  std::set<int> items(DataBox(c.Group()).begin(), DataBox(c.Group()).end());
  // Classes are numbered from 1, so entry 0 of the table is passed over.
  for (std::size_t k = 1; k < kClassMenus.size(); ++k) {
    for (int i : kClassMenus[k].tests) items.insert(i);
    for (int i : kClassMenus[k].derivatives) {
      if (IsResultItem(i)) items.insert(i);
    }
  }
  return items;
}

// The item is used directly as an index into the catalogue, so it must be a valid item number; the
// callers check it against a menu first. A title of 38 characters passes and one of 39 fails.
void CheckHelpCellTitle(const UnknownBuilder& b, const Catalogue& catalogue, int item,
                        const std::string& field) {
  if (catalogue.items[item].title.size() > kHelpCellLimit) {
    b.Fail(field, "the title of item " + std::to_string(item) + " (\"" +
                      catalogue.items[item].title +
                      "\") is 39 characters or more and does not fit a help cell");
  }
}

// ---- names ----

std::string AcceptedName(const UnknownBuilder& b, const std::string& name, std::size_t k,
                         std::string_view key) {
  // Checks one name and returns it in upper case and scrambled. The field number counts from 1, so
  // the first name is reported as names[1].
  const std::string field = "names[" + std::to_string(k + 1) + "]";
  std::string upper;
  for (char ch : name) {
    // What isalnum accepts above 0x7F depends on the locale, so bytes from 0x80 up are refused
    // separately. The casts to unsigned char are needed because a negative value is not a valid
    // argument for these functions.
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
  // The name is put in upper case before it is scrambled, so spellings that differ only in case
  // give the same bytes and AppendNames finds them to be duplicates.
  std::string scrambled = ScrambleName(upper, key);
  for (std::size_t i = 0; i < scrambled.size(); ++i) {
    const auto byte = static_cast<unsigned char>(scrambled[i]);
    // Each name takes one line of the file, so a byte that reads as a line end would split it and
    // shift the lines after it. Whether one appears depends on both the name and the key.
    if (byte == 10 || byte == 13 || byte == 26) {
      b.Fail(field, "scrambled, character " + std::to_string(i + 1) + " of \"" + upper +
                        "\" becomes byte " + std::to_string(byte) +
                        ", which reads as a line end or the end of the file; choose another "
                        "spelling or another name key");
    }
  }
  return scrambled;
}

void CheckSpectraGiven(const UnknownBuilder& b, const CompoundSource& c) {
  const int group = c.Group();
  // A spectrum is required only when the data box of the compound's group offers it. Others may be
  // missing; AppendSpectrumData then writes blank lines in their place.
  auto needed = [&](int item) {
    return std::find(DataBox(group).begin(), DataBox(group).end(), item) != DataBox(group).end();
  };
  if (needed(kProtonItem) && !c.proton)
    b.Fail("proton", "group " + std::to_string(group) + " unknowns need the proton spectrum");
  if (needed(kInfraredItem) && !c.infrared)
    b.Fail("infrared", "group " + std::to_string(group) + " unknowns need the infrared spectrum");
  if (needed(kMassItem) && !c.mass) b.Fail("mass", "group 3 unknowns need the mass spectrum");
  if (needed(kCarbonItem) && !c.carbon)
    b.Fail("carbon", "group 3 unknowns need the carbon spectrum");
}

struct ItemResult {
  std::string text;
  std::string help;
  std::vector<int> precludes;
};

// A spectrum's own caption and help, where its table gives them, in place of
// the knowledge base's.
void UseSpectrumTexts(const CompoundSource& c, int item, std::string& text_pattern,
                      std::string& text_field, std::string& help_pattern, std::string& help_field) {
  // There are two levels of absence: a null pointer means the item is no spectrum or the compound
  // has no such table, and an empty optional means the table leaves the text to the knowledge
  // base.
  const std::optional<std::string>* caption = nullptr;
  const std::optional<std::string>* help = nullptr;
  std::string table;
  if (item == kProtonItem && c.proton)
    caption = &c.proton->caption, help = &c.proton->help, table = "proton";
  if (item == kMassItem && c.mass) caption = &c.mass->caption, help = &c.mass->help, table = "mass";
  if (item == kInfraredItem && c.infrared)
    caption = &c.infrared->caption, help = &c.infrared->help, table = "infrared";
  if (item == kCarbonItem && c.carbon)
    caption = &c.carbon->caption, help = &c.carbon->help, table = "carbon";
  if (caption != nullptr && caption->has_value()) {
    // The pattern and its field name change together, so that an error found while filling points
    // to the spectrum's table and not to the test.
    text_pattern = **caption;
    text_field = table + ".caption";
  }
  if (help != nullptr && help->has_value()) {
    help_pattern = **help;
    help_field = table + ".help";
  }
}

// Gathers text, help and ruled-out items for one item. An item without a test is an error if some
// menu offers it; otherwise it gives an empty result, which still takes its lines in the file.
ItemResult ResultOf(const UnknownBuilder& b, const CompoundSource& c, const KnowledgeBase& kb,
                    int item, const std::set<int>& requestable) {
  const std::string where = "item " + std::to_string(item);
  ItemResult result;
  const auto test = kb.tests.find(item);
  if (test == kb.tests.end()) {
    if (requestable.count(item) != 0) {
      b.Fail(where, "the menus offer this item but the knowledge base has no [[test]] for it");
    }
    return result;
  }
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
    // Outcomes without help are skipped before the joiner is added, so they leave no stray joiner
    // in the help.
    if (!o->help.empty()) {
      if (!help_pattern.empty()) help_pattern += test->second.joiner;
      help_pattern += o->help;
    }
    for (int p : o->precludes) {
      auto& list = result.precludes;
      // The lists of several outcomes are merged in order of first mention. An item does not rule
      // out itself, and repeats are dropped so that they do not use up the limited room.
      if (p != item && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
    }
  }
  std::string text_field = where + " result text (" + test->second.source + ")";
  std::string help_field = where + " result help (" + test->second.source + ")";
  // This replaces the whole joined text but not the ruled-out items, which still come from the
  // outcomes. It must come before the two calls of Fill, so that a spectrum's own caption and help
  // can use placeholders and are held to the same capacities.
  UseSpectrumTexts(c, item, text_pattern, text_field, help_pattern, help_field);
  result.text = b.Fill(text_pattern, kResultCapacity, text_field);
  result.help = b.Fill(help_pattern, kResultHelpCapacity, help_field);
  return result;
}

// The data lines that follow a spectrum's caption.
void AppendSpectrumData(std::vector<std::string>& lines, const CompoundSource& c,
                        const KnowledgeBase& kb, int item) {
  if (item == kProtonItem) {
    if (c.proton) {
      const auto data = CompileProton(c, kb);
      lines.insert(lines.end(), data.lines.begin(), data.lines.end());
    } else {
      // Blank lines keep the place of an absent spectrum, so the lines after it do not move. The
      // tutor's data has four proton fields, ProtonData[1] to [4].
      lines.insert(lines.end(), 4, "");
    }
  }
  if (item == kMassItem) lines.push_back(c.mass ? CompileMass(c) : "");
  if (item == kInfraredItem) {
    if (c.infrared) {
      std::vector<InfraredBand> bands;
      for (const auto& band : c.infrared->bands)
        bands.push_back({band.wavenumber, band.absorbance, band.width});
      const auto data = EncodeInfraredSpectrum(bands);
      lines.insert(lines.end(), data.begin(), data.end());
    } else {
      // Two blank lines match the two infrared fields, InfraredData[1] and [2].
      lines.insert(lines.end(), 2, "");
    }
  }
  if (item == kCarbonItem) lines.push_back(c.carbon ? CompileCarbon(c, kb) : "");
}

// Items 1 to 60; returns, for each ruled-out item, the first item whose
// result rules it out.
std::map<int, int> AppendResults(std::vector<std::string>& lines, const UnknownBuilder& b,
                                 const CompoundSource& c, const KnowledgeBase& kb) {
  const std::set<int> requestable = RequestableItems(c);
  std::map<int, int> precluded_by;
  for (int item = kFirstItem; item <= kLastResultItem; ++item) {
    const auto result = ResultOf(b, c, kb, item, requestable);
    // emplace does not overwrite, so if items 5 and 9 both rule out item 12, the map keeps 5.
    for (int p : result.precludes) precluded_by.emplace(p, item);
    const std::string precludes_text = ItemListText(result.precludes);
    // Two characters an item make 30 items fill 60 characters. The empty list's "#" is a single
    // character.
    if (precludes_text.size() > kPrecludesCapacity) {
      b.Fail("item " + std::to_string(item),
             "precludes " + std::to_string(result.precludes.size()) + " items; at most 30 fit");
    }
    // The order here is part of the file format: text, spectrum data if the item is a spectrum,
    // ruled-out items, help. Sixty items of three lines and the 4 + 1 + 2 + 1 lines of blank
    // spectra make 188 lines, whatever the items contain.
    lines.push_back(result.text);
    AppendSpectrumData(lines, c, kb, item);
    lines.push_back(precludes_text);
    lines.push_back(result.help);
  }
  return precluded_by;
}

void AppendEssentials(std::vector<std::string>& lines, const UnknownBuilder& b,
                      const CompoundSource& c, const KnowledgeBase& kb, const Catalogue& catalogue,
                      const std::map<int, int>& precluded_by) {
  const ClassKnowledge& class_knowledge = kb.classes.at(c.class_number);
  const std::set<int> offered = OfferedTests(c);
  // Checks one list and returns its text. An essential test that no menu offers could not be done,
  // so each item must be among the offered ones; its title must also fit a help cell.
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
  // What counts is whether the compound gives a list, not whether the list has items: an empty
  // list in the source replaces the class default. The field name follows the same choice, so
  // errors point to the right place.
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
  // One item still open is enough here: with {12, 15} and only 12 ruled out, the list passes. The
  // test for an empty list is needed because all_of is true for no items, and front() would then
  // have nothing to return.
  if (!one_of.empty() && std::all_of(one_of.begin(), one_of.end(),
                                     [&](int item) { return precluded_by.count(item) != 0; })) {
    b.Fail(one_of_field, "every item of the list is ruled out by a result of this unknown (item " +
                             std::to_string(precluded_by.at(one_of.front())) + " rules out item " +
                             std::to_string(one_of.front()) + ")");
  }
  lines.push_back(essential(all, all_field));
  lines.push_back(essential(one_of, one_of_field));
}

// The result text of one derivative: the source's own, or the knowledge
// base's for the class, filled in.
std::string DerivativeResult(const UnknownBuilder& b, const CompoundSource& c,
                             const KnowledgeBase& kb, const DerivativeSource& d,
                             const std::string& field) {
  std::string pattern;
  // Without a product in the source this is an empty string, not a missing value. A derivative
  // with its own text can therefore use {product} without an error and gets nothing in its place.
  std::string product = d.product.value_or("");
  if (d.text) {
    pattern = *d.text;
  } else {
    const auto known = kb.derivatives.find(d.item);
    const DerivativeProduct* p = nullptr;
    if (known != kb.derivatives.end()) {
      for (const auto& candidate : known->second.products) {
        // The search does not stop at a match, so if the knowledge base lists a class twice for an
        // item, the last entry is used.
        if (candidate.class_number == c.class_number) p = &candidate;
      }
    }
    if (p == nullptr) {
      b.Fail(field + ".item", "the knowledge base gives no product of item " +
                                  std::to_string(d.item) + " for class " +
                                  std::to_string(c.class_number));
    }
    pattern = p->text;
    // The source's product goes before the knowledge base's, even when the text itself comes from
    // the knowledge base.
    if (!d.product) product = p->product;
  }
  // Here {mp} means the melting point of the derivative: the extra value hides the compound's own.
  // Other placeholders still refer to the compound.
  return b.Fill(pattern, kDerivativeResultCapacity, field,
                {{"product", product}, {"mp", d.mp.text}});
}

void AppendDerivatives(std::vector<std::string>& lines, const UnknownBuilder& b,
                       const CompoundSource& c, const KnowledgeBase& kb,
                       const Catalogue& catalogue) {
  if (c.derivatives.size() > data_fields::kMaxDerivatives)
    b.Fail("derivative", "at most 8 derivatives");
  std::vector<int> items;
  // The results are held back because the line with all the item numbers has to come before them.
  // Both lists grow together, so the k-th pair of digits belongs to the k-th result line.
  std::vector<std::string> results;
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
    items.push_back(d.item);
    results.push_back(DerivativeResult(b, c, kb, d, field));
  }
  // A compound without derivatives gets the single line "#" and no result lines.
  lines.push_back(ItemListText(items));
  lines.insert(lines.end(), results.begin(), results.end());
}

void AppendNames(std::vector<std::string>& lines, const UnknownBuilder& b, const CompoundSource& c,
                 std::string_view name_key) {
  if (c.names.size() > data_fields::kMaxAcceptedNames) b.Fail("names", "at most 8 accepted names");
  // The count goes first because the number of name lines varies; with no names the line is "0"
  // and nothing follows.
  lines.push_back(std::to_string(c.names.size()));
  std::set<std::string> seen;
  for (std::size_t k = 0; k < c.names.size(); ++k) {
    auto scrambled = AcceptedName(b, c.names[k], k, name_key);
    if (!seen.insert(scrambled).second) b.Fail("names", "\"" + c.names[k] + "\" is given twice");
    lines.push_back(scrambled);
  }
}

}  // namespace

// The order of the steps is the order of the sections in the file, so moving a call changes the
// format.
std::vector<std::string> CompileUnknown(const CompoundSource& c, const KnowledgeBase& kb,
                                        const Catalogue& catalogue,
                                        const std::vector<ReferenceCompound>& references,
                                        std::string_view name_key, std::size_t* answer_place) {
  UnknownBuilder b(c, kb, catalogue);
  // Runs before any line is made, so that a missing spectrum is reported as such and not passed
  // over as blank lines.
  CheckSpectraGiven(b, c);
  std::vector<std::string> lines;
  // The map must be complete before AppendEssentials runs, since a later item can rule out an
  // earlier one.
  const auto precluded_by = AppendResults(lines, b, c, kb);
  const ClassKnowledge& class_knowledge = kb.classes.at(c.class_number);
  lines.push_back(b.Fill(c.description.value_or(class_knowledge.description), kDescriptionCapacity,
                         c.description ? "description" : "description (class default)"));
  AppendEssentials(lines, b, c, kb, catalogue, precluded_by);
  AppendDerivatives(lines, b, c, kb, catalogue);
  AppendNames(lines, b, c, name_key);
  // The class text goes in as a value, not as the pattern, so braces in it are kept as they are
  // and not read as placeholders.
  lines.push_back(b.Fill("{class_text}", kClassTextCapacity,
                         c.class_text ? "class_text" : "class_text (class default)"));
  const auto possible = PossibleCompounds(c, kb, references);
  // Set only after the checks above have passed; when one of them throws, the caller's variable
  // keeps its old value.
  if (answer_place != nullptr) *answer_place = possible.answer;
  lines.push_back(std::to_string(possible.names.size()));
  lines.insert(lines.end(), possible.names.begin(), possible.names.end());
  return lines;
}

}  // namespace vantolis::unkmake
