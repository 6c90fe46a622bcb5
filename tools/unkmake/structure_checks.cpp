/*
 * Loads the rules that tie features to chemical groups, and rejects a compound whose carbon lines
 * or features disagree with its structure. Loading tests each feature name against the knowledge
 * base and each SMARTS by parsing it, so mistakes in the patterns surface before compounds are
 * compared with them. The compound check takes the carbon lines first and the features second, and
 * stops at the first disagreement by throwing. The carbon lines share one map from atom to line,
 * which reveals atoms used twice and, at the end, carbons never used.
 */
#include "tools/unkmake/structure_checks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/source_table.h"

namespace vantolis::unkmake {

namespace {

// Takes a 0-based index and shows it 1-based, as sources number atoms: index 0 of "CCO" is "atom 1
// (C)".
std::string AtomName(const Structure& s, int atom) {
  return "atom " + std::to_string(atom + 1) + " (" + s.atom(atom).element + ")";
}

// The hydrogen count is the index into the letters: a CH2 carbon gives 't'. Methane's four
// hydrogens fall outside the table and give '?'.
char LetterFor(int hydrogens) {
  static constexpr char kLetters[] = {'s', 'd', 't', 'q'};
  return hydrogens >= 0 && hydrogens <= 3 ? kLetters[hydrogens] : '?';
}

// One carbon line's atoms: carbons, not already in a line, whole classes,
// more than one class only as a marked overlap, the letter their hydrogens give.
void CheckCarbonLine(const CompoundSource& c, std::size_t k, std::map<int, std::size_t>& line_of) {
  const Structure& s = *c.structure;
  const auto& line = c.carbon->signals[k];
  const std::string field = "carbon.signal[" + std::to_string(k + 1) + "]";
  // Always throws, so each check below can rely on those before it having passed.
  auto fail = [&](const std::string& key, const std::string& reason) {
    throw CompileError(c.source, field + (key.empty() ? "" : "." + key), reason);
  };
  // The later checks work from the atoms listed, so an empty line would otherwise pass them all.
  if (line.atoms.empty()) fail("atoms", "name the carbons of the line");
  std::set<int> classes;
  for (int number : line.atoms) {
    const int atom = number - 1;
    if (atom >= s.AtomCount()) {
      fail("atoms", "atom " + std::to_string(number) + ": the structure has only " +
                        std::to_string(s.AtomCount()) + " atoms");
    }
    if (s.atom(atom).element != "C") fail("atoms", AtomName(s, atom) + " is not a carbon");
    // The map is filled as the loop goes, so an atom repeated within one line is caught as well as
    // one taken from an earlier line.
    if (const auto other = line_of.find(atom); other != line_of.end()) {
      fail("atoms", AtomName(s, atom) + " is in carbon line " + std::to_string(other->second + 1) +
                        " already");
    }
    line_of[atom] = k;
    classes.insert(s.atom(atom).symmetry_class);
    // Tested for each atom, so even a marked overlap can hold only carbons with equal numbers of
    // hydrogens.
    if (LetterFor(s.atom(atom).hydrogens) != line.multiplicity) {
      fail("multiplicity", std::string("\"") + line.multiplicity + "\" but " + AtomName(s, atom) +
                               " carries " + std::to_string(s.atom(atom).hydrogens) +
                               " hydrogens (\"" + LetterFor(s.atom(atom).hydrogens) + "\")");
    }
  }
  // Needs the full set of classes, so it follows the loop above. In "CC(C)O" atoms 1 and 3 are
  // equivalent: a line with atom 1 alone fails, naming atom 3.
  for (int other = 0; other < s.AtomCount(); ++other) {
    if (classes.count(s.atom(other).symmetry_class) == 0) continue;
    if (std::find(line.atoms.begin(), line.atoms.end(), other + 1) == line.atoms.end()) {
      fail("atoms", "leaves out atom " + std::to_string(other + 1) +
                        ", which the structure makes equivalent to a carbon of the line: a "
                        "line holds whole symmetry classes");
    }
  }
  if (classes.size() > 1 && !line.overlap) {
    fail("atoms", "holds carbons of " + std::to_string(classes.size()) +
                      " symmetry classes; an accidental overlap is marked overlap = true");
  }
  // The flag must agree with the classes both ways, so a stale overlap mark is refused too.
  if (classes.size() == 1 && line.overlap) {
    fail("overlap", "the line holds one symmetry class: nothing overlaps");
  }
}

void CheckCarbonLines(const CompoundSource& c) {
  if (!c.carbon) return;
  std::map<int, std::size_t> line_of;
  for (std::size_t k = 0; k < c.carbon->signals.size(); ++k) CheckCarbonLine(c, k, line_of);
  const Structure& s = *c.structure;
  // Coverage can be judged only once every line has filled the map. A compound without carbon data
  // returned earlier and owes no lines.
  for (int atom = 0; atom < s.AtomCount(); ++atom) {
    if (s.atom(atom).element == "C" && line_of.count(atom) == 0) {
      throw CompileError(c.source, "carbon.signal", AtomName(s, atom) + " is in no carbon line");
    }
  }
}

// The two loops check opposite directions. A named feature requires all its patterns to match,
// while a group found in the structure is satisfied by any one of its features.
void CheckFeatures(const CompoundSource& c, const StructurePatterns& patterns) {
  const auto named = WithPrefixes(c.features);
  for (const auto& need : patterns.needs) {
    if (named.count(need.feature) == 0) continue;
    for (const auto& smarts : need.smarts) {
      if (!c.structure->Matches(smarts).empty()) continue;
      throw CompileError(c.source, "features",
                         "\"" + need.feature + "\" needs a group the structure lacks (" + smarts +
                             ", " + patterns.source + ")");
    }
  }
  for (const auto& group : patterns.groups) {
    if (c.structure->Matches(group.smarts).empty()) continue;
    const bool is_named = std::any_of(group.named_by.begin(), group.named_by.end(),
                                      [&](const std::string& f) { return named.count(f) != 0; });
    if (is_named) continue;
    std::string list;
    for (const auto& f : group.named_by) list += (list.empty() ? "\"" : ", \"") + f + "\"";
    throw CompileError(c.source, "features",
                       "the structure has " + group.about + " (" + group.smarts +
                           ") but no feature names it: give one of " + list);
  }
}

// Matches parses the pattern before searching, so a one-carbon probe is enough to expose a bad
// SMARTS; whether it matches is ignored. The probe is built once, on the first call.
void CheckSmarts(SourceTable& t, const std::string& key, const std::string& smarts) {
  static const Structure kProbe("C");
  try {
    (void)kProbe.Matches(smarts);
  } catch (const std::invalid_argument& e) {
    t.Fail(key, e.what());
  }
}

}  // namespace

StructurePatterns LoadStructurePatterns(const std::string& path, const KnowledgeBase& kb) {
  StructurePatterns patterns;
  patterns.source = path;
  std::error_code error;
  // The error_code form does not throw, so a path whose status cannot be read is treated like an
  // absent file and gives empty rules.
  if (!std::filesystem::exists(path, error)) return patterns;
  const TomlValue document = ParseTomlFile(path);
  SourceTable top(document, path, "");
  const auto features = WithPrefixes(kb.features);
  auto known = [&](SourceTable& t, const std::string& key, const std::string& feature) {
    if (features.count(feature) == 0) {
      t.Fail(key, "\"" + feature + "\" is not a feature of the knowledge base");
    }
  };
  for (auto t : top.Tables("feature")) {
    FeatureNeed need;
    need.feature = t.String("name");
    known(t, "name", need.feature);
    need.smarts = t.StringArray("needs");
    for (const auto& smarts : need.smarts) CheckSmarts(t, "needs", smarts);
    need.field = t.FieldName("needs");
    t.Finish();
    patterns.needs.push_back(need);
  }
  for (auto t : top.Tables("group")) {
    NamedGroup group;
    group.about = t.String("about");
    group.smarts = t.String("smarts");
    CheckSmarts(t, "smarts", group.smarts);
    group.named_by = t.StringArray("named_by");
    // With no names, the group could never be satisfied, and every structure containing it would
    // be rejected.
    if (group.named_by.empty()) t.Fail("named_by", "name at least one feature");
    for (const auto& f : group.named_by) known(t, "named_by", f);
    t.Finish();
    patterns.groups.push_back(group);
  }
  top.Finish();
  return patterns;
}

void CheckAgainstStructure(const CompoundSource& c, const StructurePatterns& patterns) {
  CheckCarbonLines(c);
  CheckFeatures(c, patterns);
}

}  // namespace vantolis::unkmake
