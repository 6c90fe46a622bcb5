// The strict readers of user.txt and unksdone.txt: well-formed files read
// whole, damage is named by line, and a damaged log record is skipped without
// losing the records around it.
#include <gtest/gtest.h>

#include "kaldore_fixture.h"
#include "tutor/records/completion_log.h"
#include "tutor/records/completion_log_reader.h"
#include "tutor/records/progress_file.h"
#include "tutor/records/record_check.h"

namespace vantolis {
namespace {

using kaldore_test::JoinLines;
using kaldore_test::LogRecord;

LogRecord Numbered(int unknown) {
  LogRecord r;
  r.unknown = unknown;
  return r;
}

// Valid lines from the tutor's own writer, for the tests below to spoil. The negative minutes show
// that a count below zero is accepted.
std::vector<std::string> WrittenProgress() {
  UserProgress p;
  p.StudentName = "Ann";
  p.AssignedUnknowns = "0231";
  p.CompletedUnknowns = "04";
  p.RunCount = 3;
  p.MinutesUsed = -2;
  return SplitRecordLines(FormatProgress(p));
}

TEST(ProgressCheck, AcceptsWhatTheTutorWritesAndTheNewStudentForm) {
  EXPECT_TRUE(CheckProgressLines(WrittenProgress()).empty());
  EXPECT_TRUE(CheckProgressLines({"", "TRUE", "023060"}).empty());
}

// One line is spoiled at a time and exactly one fault must come back, so a bad line may not cause
// further faults elsewhere.
TEST(ProgressCheck, NamesTheLineOfEachFault) {
  struct Case {
    const char* what;
    int line;
    std::string text;  // replaces that line
  };
  // Each text breaks one rule: "023" has an odd number of digits, "3 " ends in a blank, and 40000
  // lies above 32767, the largest signed 16-bit value.
  const std::vector<Case> cases = {
      {"lower-case switch", 2, "true"},
      {"odd list", 3, "023"},
      {"letters in a list", 4, "0a"},
      {"unknown 00", 3, "00"},
      {"short flag line", 5, std::string(98, '0')},
      {"flag that is not 0 or 1", 11, "000000002"},
      {"count that is not a number", 15, "x"},
      {"count with a blank", 16, "3 "},
      {"count beyond 16 bits", 17, "40000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = WrittenProgress();
    // Line numbers in the cases and in the faults count from 1, the vector from 0.
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    const auto faults = CheckProgressLines(lines);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].line, c.line);
  }
}

TEST(ProgressCheck, AFileOfAnotherLengthIsNotOneOfOurs) {
  // Three is left out because a file of three lines is the new student's form, which the check
  // accepts.
  for (const std::size_t keep : {0U, 1U, 2U, 4U, 16U}) {
    SCOPED_TRACE(keep);
    auto lines = WrittenProgress();
    lines.resize(keep);
    EXPECT_FALSE(CheckProgressLines(lines).empty());
  }
  auto longer = WrittenProgress();
  longer.push_back("18");
  EXPECT_FALSE(CheckProgressLines(longer).empty());
}

// CR LF, LF and a lone CR each end a line. A line end closes a line rather than separating two, so
// "a\r\n\r\n" is "a" and one empty line, with no third.
TEST(SplitRecordLines, EndsLinesAsTheReadersDo) {
  EXPECT_EQ(SplitRecordLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitRecordLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  // The byte 0x1A ends the text, so "b" is never read. The literal is split because "\x1ab" would
  // be taken as one longer hex escape.
  EXPECT_EQ(SplitRecordLines("a\r\n\x1a"
                             "b\r\n"),
            (std::vector<std::string>{"a"}));
}

TEST(CompletionLogReader, ReadsTheRecordsTheTutorWrites) {
  UserProgress p;
  p.Obtained[9] = true;
  p.PrecludedTried[12] = true;
  p.DerivativeTooEarly[3] = true;
  p.UnknownHelpUsed[3] = true;
  p.MenuHelpUsed[4] = true;
  p.AssignedUnknowns = "0731";
  p.WrongNames = 2;
  p.RunCount = 3;
  p.MinutesUsed = 55;
  // The reader is fed by the tutor's own writer, so the two must agree on the layout. The unknown
  // of a record is the first one in the assigned list: "0731" gives 7.
  const std::string log = FormatCompletionRecord(p, "ETHANOL", "7 Sep 1994") +
                          FormatCompletionRecord(p, "2-PROPANOL", "1 Jan 2027");
  const CompletionLog read = ParseCompletionLog(log);
  EXPECT_TRUE(read.faults.empty());
  ASSERT_EQ(read.records.size(), 2U);
  const CompletionRecord& r = read.records[1];
  EXPECT_EQ(r.first_line, 15);
  EXPECT_EQ(r.unknown, 7);
  EXPECT_EQ(r.accepted_name, "2-PROPANOL");
  EXPECT_EQ(r.date, "1 Jan 2027");
  EXPECT_TRUE(r.progress.Obtained[9]);
  EXPECT_TRUE(r.progress.PrecludedTried[12]);
  EXPECT_TRUE(r.progress.DerivativeTooEarly[3]);
  EXPECT_TRUE(r.progress.UnknownHelpUsed[3]);
  EXPECT_TRUE(r.progress.MenuHelpUsed[4]);
  // Index 3 was set in UnknownHelpUsed and not here, so a reader that mixed up the two arrays
  // would fail.
  EXPECT_FALSE(r.progress.MenuHelpUsed[3]);
  EXPECT_EQ(r.progress.WrongNames, 2);
  EXPECT_EQ(r.progress.RunCount, 3);
  EXPECT_EQ(r.progress.MinutesUsed, 55);
}

// The spoiled record stands between two good ones, so the reader has to find the start of the next
// record even when the damaged one has lost a line.
TEST(CompletionLogReader, SkipsADamagedRecordAndKeepsTheOthers) {
  struct Case {
    const char* what;
    int line;          // of the second record (1..14) to change
    std::string text;  // its new text; "<drop>" removes the line
    int fault_line;    // the line of the log the fault names
  };
  const std::vector<Case> cases = {
      {"a line missing", 5, "<drop>", 15},
      {"a count that is not a number", 11, "two", 15},
      {"a flag line too long", 2, std::string(100, '0'), 15},
      {"a date of another form", 14, "2026-09-07", 15},
      {"a first line without a number", 1, "ETHANOL", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> second = Numbered(31).Lines();
    if (c.text == "<drop>") {
      second.erase(second.begin() + (c.line - 1));
    } else {
      second[static_cast<std::size_t>(c.line - 1)] = c.text;
    }
    const std::string log =
        JoinLines(Numbered(2).Lines()) + JoinLines(second) + JoinLines(Numbered(60).Lines());
    const CompletionLog read = ParseCompletionLog(log);
    ASSERT_EQ(read.records.size(), 2U);
    EXPECT_EQ(read.records[0].unknown, 2);
    EXPECT_EQ(read.records[1].unknown, 60);
    ASSERT_EQ(read.faults.size(), 1U);
    EXPECT_EQ(read.faults[0].line, c.fault_line);
  }
}

TEST(CompletionLogReader, ATornLastRecordIsNamedAndSkipped) {
  std::vector<std::string> torn = Numbered(31).Lines();
  // Six whole lines stay, and the zeros added below make an unfinished seventh without a line end.
  torn.resize(6);
  std::string log = JoinLines(LogRecord{}.Lines()) + JoinLines(torn);
  log += std::string(20, '0');  // cut in the middle of a line
  const CompletionLog read = ParseCompletionLog(log);
  ASSERT_EQ(read.records.size(), 1U);
  ASSERT_EQ(read.faults.size(), 1U);
  EXPECT_EQ(read.faults[0].line, 15);
  // The wording is part of the test: the message must keep the word "torn".
  EXPECT_NE(read.faults[0].what.find("torn"), std::string::npos) << read.faults[0].what;
}

TEST(CompletionLogReader, AnEmptyLogHoldsNothing) {
  const CompletionLog read = ParseCompletionLog("");
  EXPECT_TRUE(read.records.empty());
  EXPECT_TRUE(read.faults.empty());
}

}  // namespace
}  // namespace vantolis
