// A compound source that disagrees with its own structure fails the build with
// the file, the field and the reason: each case breaks the example sources,
// and a ring compound added for these cases, in one way.
#include <gtest/gtest.h>

#include "tests/unkmake/data_fixture.h"

namespace vantolis::unkmake {
namespace {

// Methyl benzoate: atoms 1 CH3, 2 O, 3 C=O, 4 O, 5 ipso, 6 and 10 ortho,
// 7 and 9 meta, 8 para.
const char* const kRingEster = R"(names = ["methyl benzoate"]
smiles = "COC(=O)c1ccccc1"
formula = "C8H8O2"
class = 9
features = ["ester.aliphatic", "aromatic"]
state = "liquid"
colour = "colourless"
odour = "fruity"
bp = 199
equivalents = { saponification = 1 }

[solubility]
water = "insoluble"
ether = "soluble"
h2so4 = true
litmus = "neutral"

[proton]
  [[proton.signal]]
  atoms = [1]
  shift = 3.90
  protons = 3
  multiplicity = "s"
  [[proton.signal]]
  id = "ortho"
  atoms = [6, 10]
  shift = 8.03
  protons = 2
  multiplicity = "m"
  [[proton.signal]]
  id = "meta"
  atoms = [7, 9]
  shift = 7.41
  protons = 2
  multiplicity = "m"
  [[proton.signal]]
  id = "para"
  atoms = [8]
  shift = 7.53
  protons = 1
  multiplicity = "m"

[infrared]
  [[infrared.band]]
  wavenumber = 1724
  strength = "vs"

[mass]
molecular_ion = 136
  [[mass.peak]]
  mz = 136
  intensity = 30
  [[mass.peak]]
  mz = 105
  intensity = 100

[carbon]
  [[carbon.signal]]
  shift = 166.9
  multiplicity = "s"
  atoms = [3]
  [[carbon.signal]]
  shift = 132.9
  multiplicity = "d"
  atoms = [8]
  [[carbon.signal]]
  shift = 130.2
  multiplicity = "s"
  atoms = [5]
  [[carbon.signal]]
  shift = 129.6
  multiplicity = "d"
  atoms = [6, 10]
  [[carbon.signal]]
  shift = 128.4
  multiplicity = "d"
  atoms = [7, 9]
  [[carbon.signal]]
  shift = 52.1
  multiplicity = "q"
  atoms = [1]
)";

// Its neighbours in the reference table, so that its shortlist holds three.
const char* const kRingEsterNeighbours = R"(
[[reference]]
name = "dimethyl malonate"
formula = "C5H8O4"
class = 9
state = "liquid"
bp = 181
[[reference]]
name = "ethyl benzoate"
formula = "C9H10O2"
class = 9
state = "liquid"
bp = 212
)";

// One feature and two groups, enough to run the feature rules both ways: naming "aromatic" calls
// for an aromatic atom, and an aromatic atom calls for the name. The second group matches nothing
// in methyl benzoate, which has no halogen, so the unbroken ring source need not name
// "halide.alkyl".
const char* const kPatterns = R"([[feature]]
name = "aromatic"
needs = ["a"]
[[group]]
about = "an aromatic ring"
smarts = "a"
named_by = ["aromatic"]
[[group]]
about = "a halogen on a saturated carbon"
smarts = "[CX4][Cl,Br,I]"
named_by = ["halide.alkyl"]
)";

// One textual change to one source file. The edits of a case are applied in order, so a later one
// sees what the earlier ones left.
struct SourceEdit {
  std::string file;
  std::string from;  // empty: append
  std::string to;
};

// One way to break the sources. A change that upsets one rule often upsets others, so a case may
// carry extra edits that keep the rest consistent and leave the intended error to be found.
struct BadStructure {
  const char* what;
  std::vector<SourceEdit> edits;
  // Fragments are matched as plain substrings, in no order. Indexes in field names count from 1,
  // so proton.signal[2] is the ortho signal.
  std::vector<std::string> expected;  // each must be in one error
};

// Adds the ring compound, its two neighbours and a pattern file to the fixture's example sources,
// a set that compiles until a case edits it.
class StructureCheckTest : public DataFixture {
 protected:
  // The base set-up runs first, since the ring is added to the directories and the solvents file
  // it leaves behind. The test with many cases also calls this by hand, so it has to work again
  // after a TearDown.
  void SetUp() override {
    DataFixture::SetUp();
    Write(data() + "/compounds/unk66.toml", kRingEster);
    DataFixture::Edit("knowledge/solvents.toml", "", kRingEsterNeighbours);
    std::filesystem::create_directories(data() + "/structure");
    Write(data() + "/structure/patterns.toml", kPatterns);
  }
};

// The control for the cases below: if the unedited sources failed, an error there would prove
// nothing about the edit.
TEST_F(StructureCheckTest, TheSourcesThatAgreeWithTheirStructuresCompile) {
  const auto result = Build();
  // The message is streamed only on failure, so front() is not reached with an empty list.
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
}

// The case that splits a symmetry class moves atom 10 from the ortho to the para signal together
// with its proton. The two signals then still count their own hydrogens, 1 and 2, and only the
// split of atoms 6 and 10 is wrong.
TEST_F(StructureCheckTest, EachDisagreementFailsWithItsFieldAndReason) {
  const std::string ring = "compounds/unk66.toml";
  // Paired edits keep other sums right. With 3 protons on the ortho signal the meta signal drops
  // to 1, so the total stays 3 + 3 + 1 + 1 = 8, the H8 of the formula. The text "atoms = [6, 10]"
  // stands in both the proton and the carbon table, so the carbon cases that change it search on
  // into the next "[[carbon", which does not follow it in the proton table.
  const std::vector<BadStructure> cases = {
      // The structure itself.
      {"a SMILES that cannot be read",
       {{ring, "smiles = \"COC(=O)c1ccccc1\"", "smiles = \"COC(=O)c1cccc1\""}},
       {"unk66.toml", "smiles", "cannot be read"}},
      {"hydrogens written as atoms",
       {{ring, "smiles = \"COC(=O)c1ccccc1\"", "smiles = \"[H]OC(=O)c1ccccc1\""}},
       {"unk66.toml", "smiles", "implicitly"}},
      {"a formula that does not match the SMILES",
       {{ring, "formula = \"C8H8O2\"", "formula = \"C9H10O2\""}},
       {"unk66.toml", "formula", "is C9H10O2 but the structure is C8H8O2", "nominal mass 136"}},
      // Proton signals against the symmetry classes.
      {"a proton signal splitting a symmetry class",
       {{ring, "atoms = [6, 10]\n  shift = 8.03\n  protons = 2",
         "atoms = [6]\n  shift = 8.03\n  protons = 1"},
        {ring, "atoms = [8]\n  shift = 7.53\n  protons = 1",
         "atoms = [8, 10]\n  shift = 7.53\n  protons = 2"}},
       {"unk66.toml", "proton.signal[2].atoms", "holds atom 6 (C) but not atom 10",
        "whole symmetry classes"}},
      {"protons that are not the hydrogens of the atoms",
       {{ring, "shift = 8.03\n  protons = 2", "shift = 8.03\n  protons = 3"},
        {ring, "shift = 7.41\n  protons = 2", "shift = 7.41\n  protons = 1"}},
       {"unk66.toml", "proton.signal[2].protons", "is 3 but its atoms carry 2 hydrogens"}},
      {"an atom without hydrogens",
       {{ring, "atoms = [6, 10]", "atoms = [5, 6, 10]"}},
       {"unk66.toml", "proton.signal[2].atoms", "atom 5 (C) has no hydrogen"}},
      {"an atom the structure does not have",
       {{ring, "atoms = [6, 10]", "atoms = [6, 10, 11]"}},
       {"unk66.toml", "proton.signal[2].atoms", "atom 11: the structure has only 10 atoms"}},
      {"one carbon's hydrogens in two signals",
       {{ring, "atoms = [1]\n  shift = 3.90", "atoms = [8]\n  shift = 3.90"}},
       {"unk66.toml", "atom 8 (C) is named by signals 1 and 4"}},
      {"the hydrogens of an atom in no signal",
       {{ring,
         "  [[proton.signal]]\n  id = \"para\"\n  atoms = [8]\n  shift = 7.53\n  protons = 1\n"
         "  multiplicity = \"m\"\n",
         ""},
        {ring, "shift = 7.41\n  protons = 2", "shift = 7.41\n  protons = 3"}},
       {"unk66.toml", "proton.signal", "the hydrogens of atom 8 (C) are in no signal"}},
      // Carbon lines against the carbon symmetry classes.
      {"a carbon in no line",
       {{ring, "  [[carbon.signal]]\n  shift = 52.1\n  multiplicity = \"q\"\n  atoms = [1]\n", ""}},
       {"unk66.toml", "carbon.signal", "atom 1 (C) is in no carbon line"}},
      {"a carbon line splitting a symmetry class",
       {{ring, "atoms = [6, 10]\n  [[carbon", "atoms = [6]\n  [[carbon"},
        {ring, "atoms = [7, 9]\n  [[carbon", "atoms = [7, 9, 10]\n  overlap = true\n  [[carbon"}},
       {"unk66.toml", "carbon.signal[4].atoms", "leaves out atom 10"}},
      {"an overlap that is not marked",
       {{ring,
         "atoms = [6, 10]\n  [[carbon.signal]]\n  shift = 128.4\n  multiplicity = \"d\"\n  "
         "atoms = [7, 9]",
         "atoms = [6, 10, 7, 9]"}},
       {"unk66.toml", "carbon.signal[4].atoms", "2 symmetry classes", "overlap = true"}},
      {"an overlap marked on one class",
       {{ring, "atoms = [8]\n  [[carbon", "atoms = [8]\n  overlap = true\n  [[carbon"}},
       {"unk66.toml", "carbon.signal[2].overlap", "nothing overlaps"}},
      {"an off-resonance letter the hydrogens do not give",
       {{ring, "shift = 130.2\n  multiplicity = \"s\"", "shift = 130.2\n  multiplicity = \"d\""}},
       {"unk66.toml", "carbon.signal[3].multiplicity", "atom 5 (C) carries 0 hydrogens"}},
      {"an oxygen named as a carbon",
       {{ring, "atoms = [3]", "atoms = [2]"}},
       {"unk66.toml", "carbon.signal[1].atoms", "atom 2 (O) is not a carbon"}},
      {"a carbon count off the atoms named",
       {{ring, "atoms = [8]\n  [[carbon", "atoms = [8]\n  carbons = 2\n  [[carbon"}},
       {"unk66.toml", "carbon.signal[2].carbons", "is 2 but the line names 1 atom"}},
      // Features against the groups of the structure.
      {"a feature without its group",
       {{"compounds/unk05.toml", "\"ester.aliphatic\"", "\"ester.aliphatic\", \"aromatic\""}},
       {"unk05.toml", "features", "\"aromatic\" needs a group the structure lacks"}},
      {"a group that no feature names",
       {{ring, "\"ester.aliphatic\", \"aromatic\"", "\"ester.aliphatic\""}},
       {"unk66.toml", "features", "an aromatic ring", "no feature names it", "\"aromatic\""}},
      {"a pattern for a feature the knowledge base lacks",
       {{"structure/patterns.toml", "name = \"aromatic\"", "name = \"aromatc\""}},
       {"patterns.toml", "name", "not a feature of the knowledge base"}},
      {"a SMARTS that cannot be read",
       {{"structure/patterns.toml", "smarts = \"a\"", "smarts = \"[a\""}},
       {"patterns.toml", "smarts", "cannot be read"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // gtest ran SetUp before the body and will run TearDown after it, so each case discards the
    // current sources and builds a fresh set. Without this the edits of earlier cases would pile
    // up.
    TearDown();
    SetUp();
    for (const auto& e : c.edits) DataFixture::Edit(e.file, e.from, e.to);
    const auto result = Build();
    // A fatal check: it ends the whole test, later cases included, and keeps front() below from an
    // empty list.
    ASSERT_FALSE(result.errors.empty()) << "built";
    bool found = false;
    for (const auto& error : result.errors) {
      bool all = true;
      // The fragments have to occur in the same error; fragments spread over two errors do not
      // count.
      for (const auto& part : c.expected) all = all && error.find(part) != std::string::npos;
      found = found || all;
    }
    EXPECT_TRUE(found) << result.errors.front();
    // A failed build must report no written files, even though just one source was broken.
    EXPECT_TRUE(result.written.empty());
  }
}

}  // namespace
}  // namespace vantolis::unkmake
