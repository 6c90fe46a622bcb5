// kaldore report over student directories made for each test: what it makes
// of good files, how it names damaged ones, and that it writes nothing.
#include "kaldore/report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kaldore/class_report.h"
#include "kaldore/report_output.h"
#include "kaldore_fixture.h"
#include "tutor/records/progress_file.h"

namespace kaldore {
namespace {

using namespace kaldore_test;

std::string ProgressBytes(const std::string& name, const std::string& assigned,
                          const std::string& completed, int minutes, int wrong,
                          const std::vector<int>& precluded_tried = {}) {
  vantolis::UserProgress p;
  p.StudentName = name;
  p.AssignedUnknowns = assigned;
  p.CompletedUnknowns = completed;
  p.RunCount = 2;
  // The field has 16 bits, so a test must keep its minutes and wrong names within -32768 to 32767
  // for the cast to preserve them.
  p.MinutesUsed = static_cast<std::int16_t>(minutes);
  p.WrongNames = static_cast<std::int16_t>(wrong);
  p.Obtained[9] = true;
  for (const int i : precluded_tried) p.PrecludedTried[i] = true;
  return vantolis::FormatProgress(p);
}

// The name is made from the number, so a test can tell which record a result came from. The fields
// not set here keep LogRecord's defaults, among them the obtained items 9 and 10.
LogRecord Solved(int unknown, int minutes, int wrong, std::vector<int> precluded_tried = {}) {
  LogRecord r;
  r.unknown = unknown;
  r.name = "NAME OF " + std::to_string(unknown);
  r.minutes = minutes;
  r.wrong = wrong;
  r.precluded_tried = std::move(precluded_tried);
  return r;
}

// Gives each test a program directory and three students with known files, made afresh by the
// constructor. Student adds to dirs, and the order of those calls is the index in the report's
// students: Ann 0, Bob 1, Cy 2, and those a test adds from 3 on.
class ReportTest : public ::testing::Test {
 protected:
  ReportTest() {
    program = MakeProgramDir(scratch.root / "vantolis", {2, 31});
    // Ann solved 02 and works on 31; Bob solved 02 and is stuck on 31; Cy
    // has not started.
    Student("ann", ProgressBytes("Ann", "31", "02", 10, 0, {5}),
            JoinLines(Solved(2, 30, 1, {12, 14}).Lines()));
    Student("bob", ProgressBytes("Bob", "3160", "02", 95, 4, {5, 7}),
            JoinLines(Solved(2, 50, 3, {12}).Lines()));
    // Cy has the three-line form of a new student and no log at all; neither counts as a fault.
    Student("cy", JoinLines({"", "TRUE", "0231"}), std::nullopt);
  }

  // Without a value for log no file is written, which is different from an empty string, which
  // would make an empty log.
  void Student(const std::string& dir, const std::string& progress,
               const std::optional<std::string>& log) {
    WriteBytes(scratch.root / dir / "user.txt", progress);
    if (log) WriteBytes(scratch.root / dir / "unksdone.txt", *log);
    dirs.push_back((scratch.root / dir).string());
  }

  // The directories are read anew on each call, so a test adds its own students first and then
  // builds.
  ClassReport Build() const { return BuildClassReport(dirs, ItemTitlesOfTest(), StuckRule{}); }

  static std::array<std::string, 100> ItemTitlesOfTest() {
    std::array<std::string, 100> titles;
    // Index 0 stays empty, so that an item's number is its index.
    for (int i = 1; i <= 99; ++i) titles[static_cast<std::size_t>(i)] = "T" + std::to_string(i);
    return titles;
  }

  ScratchDir scratch;
  fs::path program;
  std::vector<std::string> dirs;
};

TEST_F(ReportTest, EachStudentAndEachUnknown) {
  const ClassReport r = Build();
  ASSERT_EQ(r.students.size(), 3U);
  EXPECT_TRUE(r.faults.empty());
  const StudentReport& bob = r.students[1];
  EXPECT_EQ(bob.name, "Bob");
  EXPECT_EQ(bob.completed, std::vector<int>{2});
  ASSERT_TRUE(bob.current);
  EXPECT_EQ(bob.current->unknown, 31);
  EXPECT_EQ(bob.current->minutes, 95);
  // The refusals come from the items 5 and 7 in Bob's progress file.
  EXPECT_EQ(bob.current->Refusals(), 2);
  ASSERT_EQ(bob.done.size(), 1U);
  EXPECT_EQ(bob.done[0].name, "NAME OF 2");
  EXPECT_EQ(bob.done[0].obtained, (std::vector<int>{9, 10}));

  // Unknown 60 waits second in Bob's list and gets no summary. Only the first of a list counts as
  // being worked on, which is also why Cy counts for 2 and not for 31.
  ASSERT_EQ(r.unknowns.size(), 2U);
  const UnknownSummary& u2 = r.unknowns[0];
  EXPECT_EQ(u2.unknown, 2);
  EXPECT_EQ(u2.solved, 2);
  EXPECT_EQ(u2.working, 1);  // Cy
  // Ann took 30 minutes with 1 wrong name and Bob 50 with 3, so the medians are the means of the
  // two: 40 and 2.
  EXPECT_DOUBLE_EQ(u2.median_minutes, 40);
  EXPECT_DOUBLE_EQ(u2.median_wrong_names, 2);
  ASSERT_FALSE(u2.most_refused.empty());
  // The pair holds the item and how often it was refused. Item 14 was refused to Ann alone, so 12
  // comes first.
  EXPECT_EQ(u2.most_refused[0], (std::pair<int, int>{12, 2}));  // refused to both
  const UnknownSummary& u31 = r.unknowns[1];
  EXPECT_EQ(u31.solved, 0);
  EXPECT_EQ(u31.working, 2);
  // Nobody has solved 31, so these refusals come from the progress files of Ann and Bob rather
  // than from a log.
  EXPECT_EQ(u31.most_refused[0], (std::pair<int, int>{5, 2}));

  ASSERT_EQ(r.stuck.size(), 1U);
  EXPECT_EQ(r.stuck[0].student, 1U);
  EXPECT_NE(r.stuck[0].why.find("95 minutes"), std::string::npos);
}

TEST_F(ReportTest, TheStuckRuleCountsMinutesOrRefusals) {
  struct Case {
    StuckRule rule;
    std::vector<std::size_t> stuck;
  };
  // Ann has 10 minutes and 1 refusal, Bob 95 and 2, Cy none of either. Reaching one limit is
  // enough, and the limit itself counts: {1000, 2} names Bob with exactly 2 refusals, {1000, 3}
  // names no one.
  const std::vector<Case> cases = {
      {{60, 5}, {1}}, {{5, 50}, {0, 1}}, {{1000, 1}, {0, 1}}, {{1000, 2}, {1}}, {{1000, 3}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rule.minutes) + "/" + std::to_string(c.rule.refusals));
    const ClassReport r = BuildClassReport(dirs, ItemTitlesOfTest(), c.rule);
    std::vector<std::size_t> stuck;
    for (const auto& s : r.stuck) stuck.push_back(s.student);
    EXPECT_EQ(stuck, c.stuck);
  }
}

TEST_F(ReportTest, DamagedFilesAreNamedByFileAndLineAndLeftOut) {
  std::string torn = JoinLines(Solved(2, 20, 0).Lines()) + JoinLines(Solved(31, 20, 0).Lines());
  // The last five lines of the record take 25 bytes, so cutting 30 also removes the end of its
  // ninth line: the CR LF and three flags.
  torn.resize(torn.size() - 30);
  Student("dan", ProgressBytes("Dan", "31", "0231", 5, 0), torn);
  std::string bad_count = ProgressBytes("Eve", "31", "", 5, 0);
  bad_count.replace(bad_count.rfind("\r\n5\r\n"), 5, "\r\nfive\r\n");
  Student("eve", bad_count, std::nullopt);
  Student("fay", "[settings]\nname=Fay\n", std::nullopt);    // another program's file
  Student("gus", JoinLines({"Gus", "TRUE"}), std::nullopt);  // wrong line count

  const ClassReport r = Build();
  auto named = [&r](const std::string& dir, int line) {
    for (const Fault& f : r.faults) {
      // The slashes make the name match a whole directory and not part of another name.
      if (f.file.find("/" + dir + "/") != std::string::npos && f.line == line) return true;
    }
    return false;
  };
  EXPECT_TRUE(named("dan", 15)) << "the torn record";
  EXPECT_TRUE(named("eve", 17)) << "the count";
  EXPECT_TRUE(named("fay", 2));
  EXPECT_TRUE(named("gus", 2));
  const StudentReport& dan = r.students[3];
  ASSERT_EQ(dan.done.size(), 1U);  // the good record stays
  // A student whose progress file is damaged keeps a place in the report, so the indexes still
  // follow dirs; only the progress is absent.
  EXPECT_FALSE(r.students[4].has_progress);
  EXPECT_FALSE(r.students[4].current);  // never guessed from a damaged file
  EXPECT_FALSE(r.students[5].has_progress);
}

TEST_F(ReportTest, TheReportWritesNothingButThePageAskedFor) {
  auto listing = [this] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::recursive_directory_iterator(scratch.root)) {
      // Paths and full contents are both kept, so a changed byte shows up as well as a new or
      // missing file.
      if (e.is_regular_file()) files.emplace_back(e.path().string(), ReadBytes(e.path()));
    }
    // Directory iteration has no fixed order, so two listings can be compared only once sorted.
    std::sort(files.begin(), files.end());
    return files;
  };
  const auto before = listing();
  ReportOptions o;
  o.program_dir = program.string();
  o.dirs = dirs;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunReport(o, "now", out, err), 0) << err.str();
  o.csv = true;
  EXPECT_EQ(RunReport(o, "now", out, err), 0);
  EXPECT_EQ(listing(), before);

  o.html_file = (scratch.root / "ann" / "user.txt").string();
  EXPECT_EQ(RunReport(o, "now", out, err), 2);  // never over a student's file
  // The refusal has to come before the file is opened for writing, as opening it would already
  // have emptied it.
  EXPECT_EQ(listing(), before);
  o.html_file = (scratch.root / "class.html").string();
  EXPECT_EQ(RunReport(o, "now", out, err), 0);
  EXPECT_TRUE(fs::exists(*o.html_file));
}

TEST_F(ReportTest, WithoutDirectoriesTheRecordOfUsageNamesThem) {
  std::vector<UsageEntry> entries;
  // One entry is written for each student directory; o.dirs below stays empty, so these entries
  // are what leads the report to the students.
  for (const std::string& d : dirs) entries.push_back({0, "2026-12-25 09:30", {2}, d, "x"});
  WriteBytes(program / std::string(kUsageRecordFile), FormatUsageRecord(entries));
  ReportOptions o;
  o.program_dir = program.string();
  o.csv = true;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunReport(o, "now", out, err), 0) << err.str();
  EXPECT_NE(out.str().find("students,Bob,"), std::string::npos) << out.str();
  // Item titles come from the program directory's catalogue.
  EXPECT_NE(out.str().find("Title of item 12"), std::string::npos);
}

TEST_F(ReportTest, TheThreeFormsEscapeWhatTheFilesHold) {
  // One name tests all three forms: "=" could start a spreadsheet formula, 0x07 is a control byte
  // for a terminal, and <b> is a tag for the page.
  Student("hal", ProgressBytes("=cmd\x07<b>", "31", "", 1, 0), std::nullopt);
  const ClassReport r = Build();
  const std::string text = ReportText(r);
  EXPECT_EQ(text.find('\x07'), std::string::npos);  // no control byte reaches a terminal
  EXPECT_NE(text.find("Students who look stuck"), std::string::npos);
  const std::string csv = ReportCsv(r);
  // The quote opens the field, and the apostrophe before "=" makes a spreadsheet take the content
  // as text.
  EXPECT_NE(csv.find("\"'=cmd"), std::string::npos) << "no formula for a spreadsheet";
  const std::string html = ReportHtml(r, "today");
  EXPECT_NE(html.find("&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  // The first web address on the page has to be the SVG namespace, a name that browsers do not
  // load.
  EXPECT_EQ(html.find("http://"), html.find("http://www.w3.org/2000/svg"));  // nothing fetched
  EXPECT_NE(html.find("<svg"), std::string::npos);
  EXPECT_NE(html.find("<h2 id=\"completed\">"), std::string::npos);
}

// The inputs are unsorted on purpose: 4, 1, 3, 10 sorts to 1, 3, 4, 10, and the middle two average
// 3.5. An empty list gives 0 instead of failing.
TEST(Median, OfOddAndEvenCounts) {
  EXPECT_DOUBLE_EQ(Median({}), 0);
  EXPECT_DOUBLE_EQ(Median({7}), 7);
  EXPECT_DOUBLE_EQ(Median({9, 1, 5}), 5);
  EXPECT_DOUBLE_EQ(Median({4, 1, 3, 10}), 3.5);
}

}  // namespace
}  // namespace kaldore
