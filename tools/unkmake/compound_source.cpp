/*
 * Reads one compound's TOML file into a CompoundSource, stopping with a CompileError at the first
 * bad field. LoadCompoundSource takes the number from the file name, then runs the helpers in turn
 * over one SourceTable, from names and structure through physical data and tests to the four
 * optional spectra. The helpers check ranges and internal agreement and look names up in the
 * KnowledgeBase, which they do not change. Atom numbers are checked here for range and repetition,
 * not against the structure. Code after a Fail call relies on Fail not returning.
 */
#include "tools/unkmake/compound_source.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/item_numbers.h"
#include "common/menu_tables.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/source_table.h"

namespace vantolis::unkmake {

namespace {

// Whole numbers go through long so that they print in plain digits: 199.0 gives "199". Others use
// the stream's default of six significant digits, so 52.5 gives "52.5".
std::string FormatNumber(double value) {
  std::ostringstream out;
  if (value == std::floor(value)) {
    out << static_cast<long>(value);
  } else {
    out << value;
  }
  return out.str();
}

// Accepts one number or a pair. A single 199 sets low and high both to 199 with the text "199";
// [120, 122.5] gives low 120, high 122.5 and the text "120-122.5".
Constant ReadConstant(SourceTable& t, const std::string& key) {
  const TomlValue* raw = t.Raw(key);
  Constant c;
  // Integers and floating values are different TOML types, and a source may write either, even
  // mixed within one pair.
  auto number = [&](const TomlValue& v) -> double {
    if (v.is_integer()) return static_cast<double>(v.as_integer());
    if (v.is_floating()) return v.as_floating();
    t.Fail(key, "must be a number or a [low, high] pair of numbers");
  };
  if (raw->is_array()) {
    const auto& a = raw->as_array();
    if (a.size() != 2) t.Fail(key, "a range is a [low, high] pair");
    c.low = number(a[0]);
    c.high = number(a[1]);
    if (c.high < c.low) t.Fail(key, "the range's high end is below its low end");
    c.text = FormatNumber(c.low) + "-" + FormatNumber(c.high);
  } else {
    c.low = c.high = number(*raw);
    c.text = FormatNumber(c.low);
  }
  return c;
}

int ReadInRange(SourceTable& t, const std::string& key, long low, long high) {
  const long value = t.Integer(key);
  if (value < low || value > high) {
    t.Fail(key, "must be " + std::to_string(low) + " to " + std::to_string(high));
  }
  return static_cast<int>(value);
}

// The list for the message grows while the choices are compared, so it is complete exactly when
// none matched.
std::string ReadChoice(SourceTable& t, const std::string& key,
                       std::initializer_list<const char*> choices) {
  auto value = t.String(key);
  std::string list;
  for (const char* choice : choices) {
    if (value == choice) return value;
    list += std::string(list.empty() ? "" : ", ") + "\"" + choice + "\"";
  }
  t.Fail(key, "must be one of " + list);
}

std::vector<int> ReadItems(SourceTable& t, const std::string& key, int low, int high) {
  std::vector<int> out;
  for (const long value : t.IntegerArray(key)) {
    if (value < low || value > high) {
      t.Fail(key, "item " + std::to_string(value) + " is not " + std::to_string(low) + " to " +
                      std::to_string(high));
    }
    out.push_back(static_cast<int>(value));
  }
  return out;
}

// `atoms`: 1-based numbers of the SMILES's heavy atoms, each once. Whether
// they exist in the structure is checked against the structure itself.
std::vector<int> ReadAtoms(SourceTable& t) {
  // A missing key and an empty list differ: without the key the result is an empty vector, which
  // ReadCarbon takes as no atoms named, while "atoms = []" fails below.
  if (!t.Has("atoms")) return {};
  std::vector<int> atoms;
  for (const long a : t.IntegerArray("atoms")) {
    if (a < 1 || a > 999) t.Fail("atoms", "atom numbers count from 1 in the order of the SMILES");
    if (std::find(atoms.begin(), atoms.end(), a) != atoms.end()) {
      t.Fail("atoms", "atom " + std::to_string(a) + " is named twice");
    }
    atoms.push_back(static_cast<int>(a));
  }
  if (atoms.empty()) t.Fail("atoms", "name at least one atom");
  return atoms;
}

bool KnownMultiplicity(const std::string& m) {
  static const std::set<std::string> known = {"s",    "d",  "t",  "q",   "quint", "sext",
                                              "sept", "dd", "dt", "td",  "tt",    "dq",
                                              "qd",   "tq", "qt", "ddd", "m",     "br s"};
  return known.count(m) != 0;
}

// Works in two passes. The first reads every signal and sets its couplings aside; the second turns
// ids into indexes, which has to wait because a signal may couple to one that comes later.
ProtonSource ReadProton(SourceTable t, const KnowledgeBase& kb) {
  ProtonSource p;
  p.solvent = t.OptionalString("solvent");
  // The count comes before at(), which would throw its own exception on an unknown name. A solvent
  // that is known but not marked for proton spectra is refused too.
  if (p.solvent && (kb.solvents.count(*p.solvent) == 0 || !kb.solvents.at(*p.solvent).has_proton)) {
    t.Fail("solvent", "no proton solvent \"" + *p.solvent + "\" in the knowledge base");
  }
  p.caption = t.OptionalString("caption");
  p.help = t.OptionalString("help");
  auto signal_tables = t.Tables("signal");
  // A coupling whose target is still an id. The from member is an index into p.signals; the field
  // name is kept for messages, as the coupled table is gone by the second pass.
  struct Pending {
    std::size_t from;
    std::string to;
    double j;
    std::string field;
  };
  std::vector<Pending> pending;
  for (std::size_t i = 0; i < signal_tables.size(); ++i) {
    auto& s = signal_tables[i];
    ProtonSignal signal;
    // An empty id means the signal has none, so no coupling can name it as a target.
    signal.id = s.OptionalString("id").value_or("");
    signal.shift = s.Number("shift");
    signal.protons = ReadInRange(s, "protons", 1, 99);
    signal.atoms = ReadAtoms(s);
    signal.multiplicity = s.String("multiplicity");
    if (!KnownMultiplicity(signal.multiplicity)) {
      s.Fail("multiplicity", "\"" + signal.multiplicity +
                                 "\" is not one of s d t q quint sext sept dd dt td tt dq qd tq "
                                 "qt ddd m, br s");
    }
    signal.width_hz = s.OptionalNumber("width").value_or(1.0);
    if (signal.width_hz <= 0.1 || signal.width_hz > 100) {
      s.Fail("width", "line width must be more than 0.1 and at most 100 Hz");
    }
    signal.off_scale = s.OptionalBool("off_scale").value_or(false);
    // This test and the next make off_scale true exactly when the shift is above 11: a signal at
    // 12.1 needs it, one at 11.0 must not have it.
    if (signal.shift > 11.0 && !signal.off_scale) {
      s.Fail("shift",
             "lies beyond 11 ppm, the end of the offset trace; give off_scale = true to "
             "leave it out of the plot (and say so in the caption)");
    }
    if (signal.off_scale && signal.shift <= 11.0) {
      s.Fail("off_scale", "only a signal beyond 11 ppm is off the scale");
    }
    if (signal.shift < -0.15) s.Fail("shift", "lies below the end of the trace (-0.15 ppm)");
    for (auto c : s.Tables("coupled")) {
      Pending link{i, c.String("to"), c.Number("j"), c.FieldName("to")};
      c.Finish();
      pending.push_back(link);
    }
    s.Finish();
    // Signals without an id may be many; only given ids must differ. Comparing before the push
    // keeps a signal from matching itself.
    for (const auto& other : p.signals) {
      if (!signal.id.empty() && other.id == signal.id) s.Fail("id", "id used twice");
    }
    // One push for each table, in order, so i is also this signal's index here, as the pending
    // links assume.
    p.signals.push_back(signal);
  }
  for (const auto& link : pending) {
    // The size stands for "not found", being one past the last index.
    std::size_t to = p.signals.size();
    for (std::size_t k = 0; k < p.signals.size(); ++k) {
      if (!p.signals[k].id.empty() && p.signals[k].id == link.to) to = k;
    }
    if (to == p.signals.size()) {
      throw CompileError(t.source(), link.field, "no signal has the id \"" + link.to + "\"");
    }
    if (to == link.from) throw CompileError(t.source(), link.field, "a signal couples to itself");
    bool duplicate = false;
    for (const auto& c : p.couplings) {
      // A pair may be written from one end or from both. If "ortho" names "meta" with J 7.5 and
      // "meta" names "ortho" with 7.5, one coupling is kept; 7.5 against 8.0 fails.
      if ((c.a == link.from && c.b == to) || (c.a == to && c.b == link.from)) {
        if (std::abs(c.j_hz - link.j) > 1e-9) {
          throw CompileError(t.source(), link.field,
                             "the coupling is given twice with different J");
        }
        duplicate = true;
      }
    }
    if (!duplicate) p.couplings.push_back({link.from, to, link.j, link.field});
  }
  t.Finish();
  return p;
}

// ReadChoice lets five words through, so the last return can only be "vw".
double StrengthAbsorbance(SourceTable& t, const std::string& key) {
  const auto s = ReadChoice(t, key, {"vs", "s", "m", "w", "vw"});
  if (s == "vs") return 1.6;
  if (s == "s") return 1.0;
  if (s == "m") return 0.5;
  if (s == "w") return 0.22;
  return 0.09;
}

// A missing width means 18, the same as "normal". Words map to fixed widths; a number is taken in
// cm-1, from 2 to 1000 inclusive.
double BandWidth(SourceTable& t, const std::string& key) {
  if (!t.Has(key)) return 18;
  const TomlValue* raw = t.Raw(key);
  if (raw->is_string()) {
    const auto& w = raw->as_string().str;
    if (w == "sharp") return 9;
    if (w == "normal") return 18;
    if (w == "broad") return 70;
    if (w == "very_broad") return 350;
    t.Fail(key, "must be sharp, normal, broad, very_broad or a number (cm-1)");
  }
  const double width = t.Number(key);
  if (width < 2 || width > 1000) t.Fail(key, "must be 2 to 1000 cm-1");
  return width;
}

InfraredSource ReadInfrared(SourceTable t) {
  InfraredSource ir;
  ir.medium = t.OptionalString("medium");
  ir.caption = t.OptionalString("caption");
  ir.help = t.OptionalString("help");
  for (auto b : t.Tables("band")) {
    InfraredSource::Band band{};
    band.wavenumber = b.Number("wavenumber");
    if (band.wavenumber < 400 || band.wavenumber > 4000) {
      b.Fail("wavenumber", "must lie on the plot's scale, 400 to 4000 cm-1");
    }
    band.absorbance = StrengthAbsorbance(b, "strength");
    band.width = BandWidth(b, "width");
    b.Finish();
    ir.bands.push_back(band);
  }
  t.Finish();
  return ir;
}

MassSource ReadMass(SourceTable t) {
  MassSource m;
  m.molecular_ion = ReadInRange(t, "molecular_ion", 1, 2000);
  m.caption = t.OptionalString("caption");
  m.help = t.OptionalString("help");
  for (auto p : t.Tables("peak")) {
    MassSource::Peak peak{};
    peak.mz = ReadInRange(p, "mz", 1, 2000);
    peak.intensity = p.Number("intensity");
    if (peak.intensity <= 0 || peak.intensity > 100) {
      p.Fail("intensity", "relative intensity must be above 0 and at most 100");
    }
    if (auto text = p.OptionalString("formula")) {
      std::string reason;
      peak.formula = ParseFormula(*text, &reason);
      if (!peak.formula) p.Fail("formula", reason);
      // A peak's formula has to weigh what its m/z says: C7H5O is 7 x 12 + 5 + 16 = 105, so it
      // fits a peak at 105 and fails at 106.
      if (peak.formula->NominalMass() != peak.mz) {
        p.Fail("formula", "nominal mass " + std::to_string(peak.formula->NominalMass()) +
                              " is not the m/z " + std::to_string(peak.mz));
      }
    }
    p.Finish();
    for (const auto& other : m.peaks) {
      if (other.mz == peak.mz) p.Fail("mz", "m/z " + std::to_string(peak.mz) + " given twice");
    }
    m.peaks.push_back(peak);
  }
  t.Finish();
  return m;
}

CarbonSource ReadCarbon(SourceTable t, const KnowledgeBase& kb) {
  CarbonSource c;
  c.solvent = t.OptionalString("solvent");
  if (c.solvent && (kb.solvents.count(*c.solvent) == 0 || !kb.solvents.at(*c.solvent).has_carbon)) {
    t.Fail("solvent", "no carbon solvent \"" + *c.solvent + "\" in the knowledge base");
  }
  c.caption = t.OptionalString("caption");
  c.help = t.OptionalString("help");
  for (auto s : t.Tables("signal")) {
    CarbonSource::Signal signal{};
    signal.shift = s.Number("shift");
    if (signal.shift < 0 || signal.shift > 210)
      s.Fail("shift", "must lie on the scale, 0 to 210 ppm");
    // The choices are single letters, so the first character is the whole answer.
    signal.multiplicity = ReadChoice(s, "multiplicity", {"q", "t", "d", "s"})[0];
    signal.atoms = ReadAtoms(s);
    // The number of carbons the line stands for when "carbons" is not given. Atoms [6, 10] give 2;
    // without atoms it is 1, and "carbons" may then set another number up to 99.
    const long named = signal.atoms.empty() ? 1 : static_cast<long>(signal.atoms.size());
    signal.carbons = static_cast<int>(s.OptionalInteger("carbons").value_or(named));
    if (signal.carbons < 1 || signal.carbons > 99) s.Fail("carbons", "must be 1 to 99");
    // Once atoms are named, "carbons" may only repeat their number: two atoms with "carbons = 3"
    // fails.
    if (!signal.atoms.empty() && signal.carbons != named) {
      s.Fail("carbons", "is " + std::to_string(signal.carbons) + " but the line names " +
                            std::to_string(named) + (named == 1 ? " atom" : " atoms"));
    }
    signal.overlap = s.OptionalBool("overlap").value_or(false);
    s.Finish();
    c.signals.push_back(signal);
  }
  t.Finish();
  return c;
}

// unk07.toml gives 7. The length test comes first, so the later ones can index five characters;
// unk7.toml fails there, and unk00.toml at the zero test.
int NumberFromFileName(const std::string& path) {
  const auto stem = std::filesystem::path(path).stem().string();
  if (stem.size() != 5 || stem.compare(0, 3, "unk") != 0 || !std::isdigit(stem[3]) ||
      !std::isdigit(stem[4])) {
    throw CompileError(path, "(file)", "a compound source is named unkNN.toml, NN 01 to 99");
  }
  const int number = (stem[3] - '0') * 10 + (stem[4] - '0');
  if (number == 0) throw CompileError(path, "(file)", "unknown 00 does not exist");
  return number;
}

// The structure, and the formula checked against it.
void ReadStructure(SourceTable& t, CompoundSource& c) {
  c.smiles = t.String("smiles");
  // The constructor throws on a SMILES it refuses. The catch makes its text the reason of a field
  // error, so the message also names the file and the field.
  try {
    c.structure = std::make_shared<const Structure>(c.smiles);
  } catch (const std::invalid_argument& e) {
    t.Fail("smiles", e.what());
  }
  std::string reason;
  auto formula = ParseFormula(t.String("formula"), &reason);
  if (!formula) t.Fail("formula", reason);
  c.formula = *formula;
  const Formula& drawn = c.structure->formula();
  if (c.formula.atoms != drawn.atoms) {
    // The structure's own formula is parsed again for its mass, and the mass is left out if that
    // fails. A source giving C9H10O2 for methyl benzoate is told C8H8O2 and nominal mass 136.
    const auto known = ParseFormula(drawn.text);
    t.Fail("formula", "is " + c.formula.text + " but the structure is " + drawn.text +
                          (known ? " (nominal mass " + std::to_string(known->NominalMass()) + ")"
                                 : std::string()));
  }
}

void ReadClassAndFeatures(SourceTable& t, CompoundSource& c, const KnowledgeBase& kb) {
  c.class_number = ReadInRange(t, "class", 1, menu_tables::kClasses);
  // A class number can lie in the menu's range and still have no entry in the knowledge base, so
  // both are tested.
  if (kb.classes.count(c.class_number) == 0) {
    t.Fail("class", "class " + std::to_string(c.class_number) +
                        " has no [[class]] in the "
                        "knowledge base");
  }
  c.class_text = t.OptionalString("class_text");
  c.description = t.OptionalString("description");
  // A missing key is read as an empty list, so a compound without features passes.
  for (const auto& f : t.Has("features") ? t.StringArray("features") : std::vector<std::string>{}) {
    if (kb.features.count(f) == 0) {
      t.Fail("features", "\"" + f + "\" is not a feature of the knowledge base");
    }
    c.features.insert(f);
  }
}

// State, colour, odour, the constant of the state and the equivalents.
void ReadPhysicalData(SourceTable& t, CompoundSource& c) {
  c.state_text = ReadChoice(t, "state", {"solid", "liquid"});
  c.state = c.state_text == "solid" ? PhysicalState::kSolid : PhysicalState::kLiquid;
  c.colour = t.String("colour");
  c.odour = t.String("odour");
  if (t.Has("mp")) c.mp = ReadConstant(t, "mp");
  if (t.Has("bp")) c.bp = ReadConstant(t, "bp");
  // Each state demands its own constant; the other one may be given as well and is kept.
  if (c.state == PhysicalState::kSolid && !c.mp) t.Fail("mp", "a solid needs its melting point");
  if (c.state == PhysicalState::kLiquid && !c.bp) t.Fail("bp", "a liquid needs its boiling point");
  if (auto e = t.OptionalTable("equivalents")) {
    // The keys are walked rather than looked up, so an unknown one is refused by name.
    for (const auto& key : e->Keys()) {
      if (key != "neutralisation" && key != "saponification") {
        e->Fail(key, "only neutralisation and saponification equivalents are known");
      }
      c.equivalents[key] = ReadInRange(*e, key, 1, 9);
    }
    e->Finish();
  }
}

void ReadOutcomes(SourceTable& o, CompoundSource& c, const KnowledgeBase& kb) {
  for (const auto& key : o.Keys()) {
    int item = 0;
    try {
      // TOML keys are strings, so the item number has to be converted before the test can be
      // looked up.
      item = std::stoi(key);
    } catch (const std::exception&) {
      o.Fail(key, "the key is an item number");
    }
    const auto name = o.String(key);
    const auto test = kb.tests.find(item);
    // This stays false both for an item without a test and for a test without the named outcome,
    // so one message serves both.
    bool found = false;
    if (test != kb.tests.end()) {
      for (const auto& outcome : test->second.outcomes) found = found || outcome.name == name;
    }
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation): Fail throws, so once only
    if (!found) o.Fail(key, "item " + key + " has no outcome \"" + name + "\"");
    c.outcomes[item] = name;
  }
  o.Finish();
}

// The four reagents count as false when left out; water, ether and litmus are given no default
// here.
Solubility ReadSolubility(SourceTable& s) {
  Solubility out;
  out.water = ReadChoice(s, "water", {"soluble", "slightly", "insoluble"});
  out.ether = ReadChoice(s, "ether", {"soluble", "slightly", "insoluble"});
  out.naoh = s.OptionalBool("naoh").value_or(false);
  out.nahco3 = s.OptionalBool("nahco3").value_or(false);
  out.hcl = s.OptionalBool("hcl").value_or(false);
  out.h2so4 = s.OptionalBool("h2so4").value_or(false);
  out.litmus = ReadChoice(s, "litmus", {"acid", "neutral", "base"});
  s.Finish();
  return out;
}

void ReadDerivatives(SourceTable& t, CompoundSource& c) {
  for (auto d : t.Tables("derivative")) {
    DerivativeSource derivative;
    derivative.item = ReadInRange(d, "item", kFirstDerivativeItem, kLastItem);
    derivative.mp = ReadConstant(d, "mp");
    derivative.product = d.OptionalString("product");
    derivative.text = d.OptionalString("text");
    d.Finish();
    // One derivative for each item number; a second is refused even if its melting point or
    // product differs.
    for (const auto& other : c.derivatives) {
      if (other.item == derivative.item) d.Fail("item", "derivative listed twice");
    }
    c.derivatives.push_back(derivative);
  }
}

}  // namespace

// A misnamed file fails before it is parsed. The essential lists, outcomes and spectra may be
// absent; solubility may not.
CompoundSource LoadCompoundSource(const std::string& path, const KnowledgeBase& kb) {
  CompoundSource c;
  c.source = path;
  c.number = NumberFromFileName(path);
  const TomlValue document = ParseTomlFile(path);
  SourceTable t(document, path, "");

  c.names = t.StringArray("names");
  if (c.names.empty()) t.Fail("names", "at least one accepted name is needed");
  ReadStructure(t, c);
  ReadClassAndFeatures(t, c, kb);
  ReadPhysicalData(t, c);
  if (t.Has("essential_all"))
    c.essential_all = ReadItems(t, "essential_all", kFirstItem, kLastResultItem);
  if (t.Has("essential_one_of"))
    c.essential_one_of = ReadItems(t, "essential_one_of", kFirstItem, kLastResultItem);
  if (auto o = t.OptionalTable("outcomes")) ReadOutcomes(*o, c, kb);
  // Fetched as optional so that its absence gets a message of its own; the dereference below
  // relies on Fail having thrown.
  auto solubility = t.OptionalTable("solubility");
  if (!solubility) t.Fail("solubility", "missing");
  c.solubility = ReadSolubility(*solubility);
  ReadDerivatives(t, c);
  if (auto p = t.OptionalTable("proton")) c.proton = ReadProton(*p, kb);
  if (auto i = t.OptionalTable("infrared")) c.infrared = ReadInfrared(*i);
  if (auto m = t.OptionalTable("mass")) c.mass = ReadMass(*m);
  if (auto cs = t.OptionalTable("carbon")) c.carbon = ReadCarbon(*cs, kb);
  t.Finish();
  return c;
}

}  // namespace vantolis::unkmake
