// unkNN.txt: the line layout, the counted lines, the names, the groups and
// the files outside the format.
#include "tutor/records/load_unknown.h"

#include <gtest/gtest.h>

#include "common/name_key.h"
#include "tests/support/stored_files.h"
#include "tests/support/tutor_fixture.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;
using testing_support::UnknownFile;

// An empty returned text means the file was accepted. EXPECT rather than ASSERT lets the record go
// back even on a mismatch, so the caller's own checks still run.
UnknownData Parsed(const UnknownFile& file, const std::string& expected_fault = "") {
  UnknownData d;
  EXPECT_EQ(ParseUnknown(d, file.Bytes(), NameKey()), expected_fault);
  return d;
}

TEST(LoadUnknown, ReadsTheSpectrumLinesInsideTheirItems) {
  const UnknownData d = Parsed(UnknownFile{});
  EXPECT_EQ(d.ResultText[1], "result 1");
  EXPECT_EQ(d.Precludes[1], "#");
  EXPECT_EQ(d.ResultHelp[1], "result help 1");
  EXPECT_EQ(d.ResultText[2], "result 2");
  EXPECT_EQ(d.ProtonData[1], "proton 1");
  EXPECT_EQ(d.ProtonData[4], "proton 4");
  EXPECT_EQ(d.Precludes[2], "0102");
  EXPECT_EQ(d.MassData, "mass");
  EXPECT_EQ(d.ResultText[3], "result 3");
  EXPECT_EQ(d.InfraredData[1], "infrared 1");
  EXPECT_EQ(d.InfraredData[2], "infrared 2");
  EXPECT_EQ(d.ResultHelp[8], "result help 8");
  EXPECT_EQ(d.CarbonData, "carbon");
  EXPECT_EQ(d.ResultText[15], "result 15");
  EXPECT_EQ(d.ResultHelp[60], "result help 60");
  EXPECT_EQ(d.Description, "a colourless liquid");
  EXPECT_EQ(d.EssentialAll, "0104");
  EXPECT_EQ(d.EssentialOneOf, "0506");
  // The list is read in two-digit pairs, 61 and 75, but the results are indexed by place in the
  // list: the result of item 75 is at 2, not at 75.
  EXPECT_EQ(d.Derivatives, "6175");
  EXPECT_EQ(d.DerivativeResult[1], "result 61");
  EXPECT_EQ(d.DerivativeResult[2], "result 75");
  EXPECT_EQ(d.AcceptedNameCount, 2);
  EXPECT_EQ(d.AcceptedName[1], "ETHANOL");
  EXPECT_EQ(d.AcceptedName[2], "ETHYL ALCOHOL");
  EXPECT_EQ(d.ClassText, "alcohol");
  EXPECT_EQ(d.PossibleCount, 1);
  EXPECT_EQ(d.Possible[1], "methanol");
  // The file grows with its counted parts: two derivative results, two accepted names and one
  // possible compound on top of 195 other lines.
  EXPECT_EQ(UnknownFile{}.Lines().size(), 195U + 2 + 2 + 1);
}

// A count that is off by one would shift the lines after it, so ClassText and Possible serve as
// position checks. A count that can't be read as a number, such as "two", or "2 " with its
// trailing blank, gives 0, and the file then holds no name lines.
TEST(LoadUnknown, TheCountedLines) {
  struct Case {
    std::string name;
    UnknownFile file;
    // Derivatives are counted from their digits, two to an item: "61756" gives 61 and 75, which is
    // 2, and the 6 is left over.
    int derivatives, names, possible;
  } cases[] = {
      {"no derivatives", UnknownFile{.derivatives = "#", .derivative_results = {}}, 0, 2, 1},
      {"three derivatives",
       UnknownFile{.derivatives = "617588", .derivative_results = {"a", "b", "c"}}, 3, 2, 1},
      {"an odd length drops its last digit",
       UnknownFile{.derivatives = "61756", .derivative_results = {"a", "b"}}, 2, 2, 1},
      {"count 0", UnknownFile{.name_count = "0", .plain_names = {}}, 2, 0, 1},
      {"empty count", UnknownFile{.name_count = "", .plain_names = {}}, 2, 0, 1},
      {"letters", UnknownFile{.name_count = "two", .plain_names = {}}, 2, 0, 1},
      {"a blank then 2", UnknownFile{.name_count = " 2"}, 2, 2, 1},
      {"2 then a blank", UnknownFile{.name_count = "2 ", .plain_names = {}}, 2, 0, 1},
      {"negative", UnknownFile{.name_count = "-3", .plain_names = {}}, 2, -3, 1},
      {"eight of each",
       UnknownFile{.derivatives = "6162636465666768",
                   .derivative_results = {"1", "2", "3", "4", "5", "6", "7", "8"},
                   .name_count = "8",
                   .plain_names = {"A", "B", "C", "D", "E", "F", "G", "H"},
                   .possible_count = "8",
                   .possible = {"1", "2", "3", "4", "5", "6", "7", "8"}},
       8, 8, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const UnknownData d = Parsed(c.file);
    EXPECT_EQ(ItemListCount(d.Derivatives.view()), c.derivatives);
    EXPECT_EQ(d.AcceptedNameCount, c.names);
    EXPECT_EQ(d.ClassText, c.file.class_text);  // the line after the names is in its place
    EXPECT_EQ(d.PossibleCount, c.possible);
    // The record's arrays start at 1 and the test file's vectors at 0, hence k - 1. A count of -3
    // is kept as read, and this loop then makes no pass.
    for (int k = 1; k <= c.names; ++k) {
      EXPECT_EQ(d.AcceptedName[k], c.file.plain_names[static_cast<std::size_t>(k - 1)]);
    }
    for (int k = 1; k <= c.possible; ++k) {
      EXPECT_EQ(d.Possible[k], c.file.possible[static_cast<std::size_t>(k - 1)]);
    }
  }
}

TEST(LoadUnknown, AFileThatEndsEarlyReadsAsEmpty) {
  std::vector<std::string> lines = UnknownFile{}.Lines();
  // The cut falls after ResultHelp[60] and before Description, so everything from the description
  // on is missing.
  lines.resize(188);
  UnknownData d;
  // Without this old value, a parser that merely skipped a missing line would pass too.
  d.Description = "left over";
  EXPECT_EQ(ParseUnknown(d, JoinCrLfLines(lines), NameKey()), "");
  EXPECT_EQ(d.ResultHelp[60], "result help 60");
  EXPECT_EQ(d.Description, "");
  EXPECT_EQ(d.Derivatives, "");
  EXPECT_EQ(d.AcceptedNameCount, 0);
  EXPECT_EQ(d.ClassText, "");
  EXPECT_EQ(d.PossibleCount, 0);

  // LF-only lines read the same as CR LF.
  std::string lf = UnknownFile{}.Bytes();
  std::erase(lf, '\r');
  EXPECT_EQ(Parsed(UnknownFile{}).Possible[1], "methanol");
  UnknownData from_lf;
  EXPECT_EQ(ParseUnknown(from_lf, lf, NameKey()), "");
  EXPECT_EQ(from_lf.Possible[1], "methanol");
}

// Each file exceeds one limit by one: nine entries where eight are accepted, or 58 characters
// where 57 fit. The nine entries themselves are left out, since the count alone brings the fault.
TEST(LoadUnknown, FilesOutsideTheFormatAreRejected) {
  struct Case {
    std::string name;
    UnknownFile file;
    std::string fault;
  } cases[] = {
      {"nine derivatives",
       UnknownFile{.derivatives = "616263646566676869", .derivative_results = {}},
       "it lists 9 derivatives (at most 8)"},
      {"nine names", UnknownFile{.name_count = "9", .plain_names = {}},
       "it has 9 accepted names (at most 8)"},
      {"a long name", UnknownFile{.name_count = "1", .plain_names = {std::string(58, 'N')}},
       "accepted name 1 is longer than 57 characters"},
      {"nine possible", UnknownFile{.possible_count = "9", .possible = {}},
       "it has 9 possible compounds (at most 8)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Parsed(c.file, c.fault);
  }
}

// The plain text is as long as the key, so each round tries one byte value at all 57 positions.
// The key size is asserted first because a longer key would leave positions untried.
TEST(NameKey, ScrambleThenUnscrambleIsTheIdentityOverEveryPosition) {
  ASSERT_EQ(NameKey().size(), 57U);
  for (int byte = 0; byte < 256; ++byte) {
    const std::string plain(57, static_cast<char>(byte));
    const std::string stored = ScrambleName(plain);
    ASSERT_EQ(stored.size(), 57U);
    ASSERT_EQ(UnscrambleName(stored), plain) << "byte " << byte;
  }
  // The rule itself: key byte added, position mod 7 taken away.
  const std::string stored = ScrambleName("A");
  // The casts keep bytes above 127 from counting as negative where char is signed. With a key byte
  // of 107, "A" would be stored as 65 + 107 - 1 = 171.
  EXPECT_EQ(static_cast<unsigned char>(stored[0]),
            (static_cast<unsigned char>('A') + static_cast<unsigned char>(NameKey()[0]) - 1) % 256);
  // A build with another key reads data made with that key.
  const std::string other_key(57, 'k');
  EXPECT_EQ(UnscrambleName(ScrambleName("PHENOL", other_key), other_key), "PHENOL");
  // Holds as long as the standard key does not itself begin with six k characters.
  EXPECT_NE(UnscrambleName(ScrambleName("PHENOL", other_key)), "PHENOL");
}

TEST(NameKey, NamesThatCannotBeStoredOnALineAreNamed) {
  EXPECT_EQ(ScrambledNameFault(std::string(57, 'Z')), "");
  EXPECT_EQ(ScrambledNameFault(std::string(58, 'Z')), "longer than 57 characters");
  // With this key, "A" at position 1 would be stored as CR.
  std::string key(57, 'k');
  // The rule solved for the key byte: 13 - 65 + 1 + 256 = 205. Storing "A" then gives 65 + 205 - 1
  // = 269, which is 13 modulo 256. A stored CR would be taken for part of a line end.
  key[0] = static_cast<char>(13 - 'A' + 1 + 256);
  EXPECT_EQ(ScrambleName("A", key), "\r");
  EXPECT_EQ(ScrambledNameFault("A", key), "character 1 would be stored as a line or file end");
}

class LoadUnknownRun : public TutorFixture {};

// The numbers lie on both sides of the group borders, 29 and 30, 59 and 60. "0530" shows that the
// first two digits alone choose the file.
TEST_F(LoadUnknownRun, TheFileAndGroupComeFromTheFirstAssignedNumber) {
  struct Case {
    std::string assigned;
    int group;
  } cases[] = {{"05", 1}, {"0530", 1}, {"29", 1}, {"30", 2}, {"59", 2}, {"60", 3}, {"99", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assigned);
    const std::string nn = c.assigned.substr(0, 2);
    UnknownFile file;
    // The number in the class text proves which file was read, as the files are otherwise alike.
    file.class_text = "class of " + nn;
    WriteFile("unk" + nn + ".txt", file.Bytes());
    tutor->progress.AssignedUnknowns = c.assigned;
    LoadUnknown(*tutor);
    EXPECT_FALSE(tutor->run.QuitRequested);
    EXPECT_EQ(tutor->unknown.Group, c.group);
    EXPECT_EQ(tutor->unknown.ClassText, "class of " + nn);
  }
}

TEST_F(LoadUnknownRun, AMissingFileNamesItsFullPathAndKeepsThePreviousUnknown) {
  WriteFile("unk70.txt", UnknownFile{}.Bytes());
  tutor->progress.AssignedUnknowns = "70";
  // This load must succeed so that there is a previous unknown to keep. The second one still moves
  // the group from 3 to 1, because the group follows the number and not the file.
  LoadUnknown(*tutor);
  ASSERT_EQ(tutor->unknown.Group, 3);
  tutor->progress.AssignedUnknowns = "05";
  presenter.Enter();
  LoadUnknown(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_EQ(tutor->unknown.Group, 1);
  EXPECT_EQ(tutor->unknown.AcceptedName[1], "ETHANOL");  // the previous unknown's
  const std::string message = "File " + PathOf("unk05.txt") + " can not be found";
  EXPECT_EQ(ScreenAtWait(0).substr(0, message.size()), message);
}

TEST_F(LoadUnknownRun, NumbersThatAreNotTwoDigitsNameNoFile) {
  for (const std::string assigned : {"5", "a/", "/x", "..", "5 "}) {
    SCOPED_TRACE(assigned);
    // QuitRequested is still set from the case before, so without a new tutor the next case could
    // pass on the old value.
    TearDown();
    SetUp();
    tutor->progress.AssignedUnknowns = assigned;
    presenter.Enter();
    LoadUnknown(*tutor);
    EXPECT_TRUE(tutor->run.QuitRequested);
    EXPECT_NE(ScreenAtLastWait().find("not a two-digit"), std::string::npos);
  }
}

TEST_F(LoadUnknownRun, ADamagedFileIsReportedAndChangesNothingButTheGroup) {
  // Twelve names are over the limit of 8, so the parse fails, yet the group still becomes 2 from
  // the number 45.
  WriteFile("unk45.txt", UnknownFile{.name_count = "12", .plain_names = {}}.Bytes());
  tutor->unknown.ClassText = "previous";
  tutor->progress.AssignedUnknowns = "45";
  presenter.Enter();
  LoadUnknown(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_EQ(tutor->unknown.Group, 2);
  EXPECT_EQ(tutor->unknown.ClassText, "previous");
  EXPECT_NE(ScreenAtWait(0).find("is damaged: it has 12 accepted names"), std::string::npos);
}

}  // namespace
}  // namespace vantolis
