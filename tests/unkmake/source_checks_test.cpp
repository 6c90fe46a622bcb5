// Every check of the compiler fails the build with the source, the field and
// the reason: each case breaks the example sources in one way.
#include <gtest/gtest.h>

#include "common/name_key.h"
#include "tests/unkmake/data_fixture.h"

namespace vantolis::unkmake {
namespace {

// One way to break the example sources: a single text replacement in one file, and the fragments
// its error has to contain. The label in what only names the case in a failing test's trace and
// plays no part in the check.
struct BadSource {
  const char* what;
  const char* file;
  std::string from;  // empty: append
  std::string to;
  // All fragments must stand in one and the same error message. Two errors that each hold half of
  // them do not satisfy the case.
  std::vector<std::string> expected;  // each must be in the error
};

// Adds nothing to the fixture but the suite name. Edit, Build, data() and out() come from
// DataFixture.
class SourceCheckTest : public DataFixture {};

// The baseline for the other tests: the unedited sources build without an error, so a failure
// after an edit can be put down to that edit.
TEST_F(SourceCheckTest, TheExampleSourcesCompile) {
  const auto result = Build();
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  // The vector is compared element by element, so the order counts as well as the names:
  // alphabetical, three shared files and one for each of the two example compounds.
  EXPECT_EQ(result.written, (std::vector<std::string>{"cclasses.txt", "mainmenu.txt", "titles.txt",
                                                      "unk05.txt", "unk61.txt"}));
}

TEST_F(SourceCheckTest, EachBrokenSourceFailsWithItsFieldAndReason) {
  const std::string long81(81, 'x');
  // 39 characters stay within the 40 an item title may have, so the capacity check lets the title
  // pass and the help cell check is the one that has to refuse it.
  const std::string title39(39, 'T');
  const std::string title35(35, 'C');
  // Values sit just beyond the rule they test where they can: 81 characters against 80, 41 against
  // 40, 51 against 50. A new key is put in front of class_text so that it lands in the same TOML
  // table as class_text. The isotope case moves a peak to 94, which is the molecular ion 92 plus
  // 2. The nine derivatives are items 62 to 69, eight entries, put before the one already there. A
  // replacement text has to match the example source exactly, so rewording those sources means
  // updating this table.
  const BadSource cases[] = {
      // Capacities.
      {"a result text over 80",
       "knowledge/tests.toml",
       "text = \"Test 19 is negative.\"",
       "text = \"" + long81 + "\"",
       {"unk05.toml", "item 19 result text", "more than its 80"}},
      {"an item title over 40",
       "catalogue/items.toml",
       "title = \"Item 19\"",
       "title = \"" + std::string(41, 'i') + "\"",
       {"items.toml", ".title", "more than its 40"}},
      {"a derivative result over 70",
       "knowledge/classes.toml",
       "text = \"The {product} melts",
       "text = \"" + std::string(60, 'd') + " The {product} melts",
       {"unk05.toml", "derivative[1]", "more than its 70"}},
      {"a description over 50",
       "compounds/unk05.toml",
       "class_text = ",
       "description = \"" + std::string(51, 'd') + "\"\nclass_text = ",
       {"unk05.toml", "description", "more than its 50"}},
      {"a character without a code page 437 form",
       "compounds/unk05.toml",
       "class_text = ",
       "description = \"clear ☺ liquid\"\nclass_text = ",
       {"description", "code page 437"}},
      // Help cells.
      {"an essential test's title of 39 characters",
       "catalogue/items.toml",
       "title = \"Sodium fusion\"",
       "title = \"" + title39 + "\"",
       {"unk05.toml", "essential_all (class default)", "does not fit a help cell"}},
      {"a possible compound's name of 39 characters",
       "knowledge/solvents.toml",
       "name = \"propyl formate\"",
       "name = \"" + std::string(39, 'p') + "\"",
       {"solvents.toml", "does not fit a help cell"}},
      // Accepted names.
      {"a name longer than 30",
       "compounds/unk05.toml",
       "\"ethyl ethanoate\"",
       "\"ethyl ethanoate and some more words\"",
       {"names[2]", "at most 30"}},
      {"a name with a full stop",
       "compounds/unk05.toml",
       "\"ethyl ethanoate\"",
       "\"ethyl ethanoate.\"",
       {"names[2]", "cannot be typed"}},
      {"nine names",
       "compounds/unk05.toml",
       "\"ethyl ethanoate\"",
       "\"a\", \"b\", \"c\", \"d\", \"e\", \"f\", \"g\", \"h\"",
       {"names", "at most 8"}},
      // Spectra against the formula.
      {"integrals that miss a proton",
       "compounds/unk05.toml",
       "protons = 3",
       "protons = 2",
       {"unk05.toml", "proton.signal", "sum to 7 protons", "has 8"}},
      {"a molecular ion off the formula",
       "compounds/unk61.toml",
       "molecular_ion = 92",
       "molecular_ion = 93",
       {"unk61.toml", "mass.molecular_ion", "nominal mass"}},
      {"an isotope peak listed by hand",
       "compounds/unk61.toml",
       "mz = 43",
       "mz = 94",
       {"unk61.toml", "mass.peak", "isotope peak"}},
      {"a carbon count that is not the atoms named",
       "compounds/unk61.toml",
       "shift = 13.4",
       "shift = 13.4\n  carbons = 2",
       {"unk61.toml", "carbon.signal[4].carbons", "is 2 but the line names 1 atom"}},
      {"a multiplicity the couplings do not give",
       "compounds/unk05.toml",
       "multiplicity = \"q\"",
       "multiplicity = \"t\"",
       {"unk05.toml", "proton.signal[2].multiplicity", "does not agree"}},
      // Menus.
      {"a derivative of another class",
       "compounds/unk05.toml",
       "item = 71",
       "item = 61",
       {"unk05.toml", "derivative[1].item", "not in the derivative box of class 9"}},
      {"an essential test no menu offers",
       "compounds/unk05.toml",
       "class_text = ",
       "essential_all = [1, 36]\nclass_text = ",
       {"essential_all", "in none of the menus"}},
      {"an essential test that a result rules out",
       "compounds/unk05.toml",
       "class_text = ",
       "essential_all = [1, 38]\nclass_text = ",
       {"essential_all", "item 38 is essential, but the result of item 13 rules it out"}},
      {"a one-of list that results rule out entirely",
       "compounds/unk05.toml",
       "class_text = ",
       "essential_one_of = [23, 38]\nclass_text = ",
       {"essential_one_of", "every item of the list is ruled out"}},
      {"five essential tests",
       "compounds/unk05.toml",
       "class_text = ",
       "essential_all = [1, 13, 12, 9, 5]\nclass_text = ",
       {"essential_all", "shows only four whole"}},
      {"nine derivatives",
       "compounds/unk05.toml",
       "[[derivative]]",
       "[[derivative]]\nitem = 62\nmp = 1\n[[derivative]]\nitem = 63\nmp = 1\n"
       "[[derivative]]\nitem = 64\nmp = 1\n[[derivative]]\nitem = 65\nmp = 1\n"
       "[[derivative]]\nitem = 66\nmp = 1\n[[derivative]]\nitem = 67\nmp = 1\n"
       "[[derivative]]\nitem = 68\nmp = 1\n[[derivative]]\nitem = 69\nmp = 1\n[[derivative]]",
       {"derivative", "at most 8"}},
      // Boxes on the screen.
      {"a main menu line past column 80",
       "catalogue/menus.toml",
       "title = \"Quit\"",
       "title = \"" + std::string(30, 'q') + "\"",
       {"menus.toml", "main menu line"}},
      // Sources that do not say what they mean.
      {"a misspelt key",
       "compounds/unk05.toml",
       "colour =",
       "flavor = \"sweet\"\ncolour =",
       {"unk05.toml", "flavor", "unknown key"}},
      {"a feature the knowledge base does not know",
       "compounds/unk05.toml",
       "\"ester.aliphatic\"",
       "\"ester.aliphatc\"",
       {"features", "not a feature"}},
      {"a placeholder without a value",
       "compounds/unk05.toml",
       "class_text = ",
       "description = \"melts at {mp}\"\nclass_text = ",
       {"description", "{mp} has no value"}},
      {"an unknown placeholder",
       "compounds/unk05.toml",
       "class_text = ",
       "description = \"a {flavour} liquid\"\nclass_text = ",
       {"description", "unknown placeholder {flavour}"}},
      {"a reference that repeats an unknown",
       "knowledge/solvents.toml",
       "",
       "\n[[reference]]\nname = \"Ethyl acetate\"\nformula = \"C4H8O2\"\nclass = 9\nstate = "
       "\"liquid\"\nbp = 77\n",
       {"solvents.toml", "already described", "unk05.toml"}},
      {"an offered test without knowledge",
       "knowledge/tests.toml",
       "item = 36",
       "item = 44",
       {"item 36", "no [[test]]"}},
      {"a coupling to nothing",
       "compounds/unk05.toml",
       "to = \"CH3\"",
       "to = \"CH4\"",
       {"unk05.toml", "coupled", "no signal has the id"}},
      {"a shift beyond the offset trace",
       "compounds/unk05.toml",
       "shift = 4.12",
       "shift = 12.1",
       {"proton.signal[2].shift", "beyond 11 ppm"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // GoogleTest calls SetUp once per test, not once per case, so the loop renews the sources
    // itself. TearDown comes first because the sources of the previous round are still in place;
    // the last round is cleared by GoogleTest. Without this pair the edits would pile up and a
    // case could pass on the error of an earlier one.
    TearDown();
    SetUp();
    Edit(c.file, c.from, c.to);
    const auto result = Build();
    // This has to be an ASSERT: the message further down calls errors.front(), which is undefined
    // on an empty vector. It also leaves the whole test, so the cases after a source that wrongly
    // builds are not run.
    ASSERT_FALSE(result.errors.empty()) << "built";
    auto expected = c.expected;
    if (expected.empty()) expected = {"would reach column"};
    // A source shared by both example compounds fails for each of them.
    bool found = false;
    // Searches for any error that holds all the parts, because one edit may cause several errors
    // and their order is not what is tested here.
    for (const auto& error : result.errors) {
      bool all = true;
      for (const auto& part : expected) all = all && error.find(part) != std::string::npos;
      found = found || all;
    }
    EXPECT_TRUE(found) << result.errors.front();
    // A failed build writes nothing at all, not even the files of the compound that is still
    // sound: breaking unk61.toml must keep unk05.txt from being written too.
    EXPECT_TRUE(result.written.empty());
  }
}

// Four builds check one sum: the last column is the opening column, plus the column widths, the
// separators between them and two sides, less 1. For the first build that is 11 + (35 + 35 + 1 +
// 2) - 1 = 83.
TEST_F(SourceCheckTest, BoxesAreMeasuredAtTheColumnWhereTheyOpen) {
  // Class 17 heads the first column and class 9 the second of the class box.
  Edit("catalogue/classes.toml", "title = \"Class 17\"",
       "title = \"" + std::string(35, 'a') + "\"");
  Edit("catalogue/classes.toml", "title = \"Class 9\"", "title = \"" + std::string(35, 'b') + "\"");
  auto result = Build();
  // Stops the test unless there is exactly one error, which also makes the index 0 below valid.
  ASSERT_EQ(result.errors.size(), 1U);
  // Opened at column len("Data") + 7 = 11, the box is 35 + 35 + 1 wide plus its two sides.
  EXPECT_NE(result.errors[0].find("opens at column 11 and would reach column 83"),
            std::string::npos)
      << result.errors[0];
  // The box of main-menu item 3 opens at column 4 + 5 + 6 = 15: titles of 32
  // and 30 reach column 79 there, and fit.
  TearDown();
  // The original titles must be back before the next edits, since those search for "Class 17" and
  // "Class 9", which the first part has overwritten.
  SetUp();
  Edit("catalogue/classes.toml", "title = \"Class 17\"",
       "title = \"" + std::string(32, 'a') + "\"");
  // Here the sum is 15 + (32 + 30 + 1 + 2) - 1 = 79.
  Edit("catalogue/classes.toml", "title = \"Class 9\"", "title = \"" + std::string(30, 'b') + "\"");
  result = Build();
  EXPECT_TRUE(result.errors.empty()) << result.errors.front();

  // The data box opens at column 4; items 9 and 13 head its two columns.
  TearDown();
  SetUp();
  Edit("catalogue/items.toml", "title = \"State and colour\"",
       "title = \"" + std::string(40, 's') + "\"");
  // Gives 4 + (40 + 35 + 1 + 2) - 1 = 81, one column too many. The first title uses its full 40
  // characters but no more, so the capacity check adds no second error.
  Edit("catalogue/items.toml", "title = \"Sodium fusion\"",
       "title = \"" + std::string(35, 'n') + "\"");
  result = Build();
  ASSERT_EQ(result.errors.size(), 1U);
  EXPECT_NE(result.errors[0].find("data box (groups 1 and 2): the box opens at column 4 and would "
                                  "reach column 81"),
            std::string::npos)
      << result.errors[0];

  // The fifth item's box opens after the first four titles, each with 3 blanks
  // around: 3 + (4 + 3) + (5 + 3) + (11 + 3) + (7 + 3) = 42.
  TearDown();
  SetUp();
  // The 7 characters of the new title are the last term of the sum above. With the 4 of "Name" the
  // box would open at column 39 and end at 80 instead of 83.
  Edit("catalogue/menus.toml", "title = \"Name\"", "title = \"Name it\"");
  // This box has a single column and so no separator: 42 + (40 + 2) - 1 = 83.
  Edit("catalogue/menus.toml", "title = \"Review with help\"",
       "title = \"" + std::string(40, 'r') + "\"");
  result = Build();
  ASSERT_EQ(result.errors.size(), 1U);
  EXPECT_NE(result.errors[0].find("fifth item's box): the box opens at column 42 and would reach "
                                  "column 83"),
            std::string::npos)
      << result.errors[0];
}

// Whether a name is refused depends on the key as well as on the name, so this test supplies a key
// of its own and varies only the first letter.
TEST_F(SourceCheckTest, ANameWhoseScrambledByteEndsALineIsRefused) {
  // With a key whose first character is 202, a name starting with "E" (69)
  // scrambles to 69 + 202 - 1 = 270, byte 14; with "B" (66) to byte 11; with
  // "Y" (89) to 290, byte 34; only "A" (65) gives 266, byte 10: a line feed.
  std::string key(kNameKeyLength, 'k');
  // Where char is signed this stores -54, the same byte as 202. The sums above hold for the byte
  // taken as unsigned and the result reduced modulo 256.
  key[0] = static_cast<char>(202);
  // One refused letter and two accepted ones: bytes 11 and 14 lie close to the line feed at 10, so
  // a check that refused too wide a range would show up here.
  for (const auto& [first, refused] :
       std::vector<std::pair<std::string, bool>>{{"A", true}, {"B", false}, {"E", false}}) {
    SCOPED_TRACE(first);
    TearDown();
    SetUp();
    Edit("compounds/unk05.toml", "\"ethyl ethanoate\"", "\"" + first + "thyl ethanoate\"");
    // Calls BuildData directly because the key has to be passed in, which Build() as used
    // elsewhere offers no way to do.
    const auto result = BuildData(data(), out(), key);
    if (refused) {
      // Exactly one error also shows that the other names in the sources get through under this
      // key.
      ASSERT_EQ(result.errors.size(), 1U);
      EXPECT_NE(result.errors[0].find("names[2]"), std::string::npos) << result.errors[0];
      EXPECT_NE(result.errors[0].find("reads as a line end"), std::string::npos)
          << result.errors[0];
    } else {
      EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    }
  }
}

// Breaks each compound in its own way and expects one error from each, so a fault in the first
// must not end the run before the second is checked.
TEST_F(SourceCheckTest, FailuresOfSeveralCompoundsAreAllReported) {
  Edit("compounds/unk05.toml", "protons = 3", "protons = 2");
  Edit("compounds/unk61.toml", "molecular_ion = 92", "molecular_ion = 91");
  const auto result = Build();
  ASSERT_EQ(result.errors.size(), 2U);
  // The fixed indexes make the order part of the test: unk05.toml is reported before unk61.toml.
  EXPECT_NE(result.errors[0].find("unk05.toml"), std::string::npos);
  EXPECT_NE(result.errors[1].find("unk61.toml"), std::string::npos);
}

}  // namespace
}  // namespace vantolis::unkmake
