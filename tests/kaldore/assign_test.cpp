// kaldore assign over a program directory and student directories made for
// each test.
#include "kaldore/assign.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include "common/file_lock.h"
#include "kaldore_fixture.h"
#include "tutor/records/progress_file.h"
#include "tutor/records/record_check.h"

namespace kaldore {
namespace {

using namespace kaldore_test;

// Each test gets its own program directory under scratch. A test sets options, often through
// WriteClass, calls Run, and then reads the files back with Progress and Record or looks for
// messages in out and err.
class AssignTest : public ::testing::Test {
 public:
  AssignTest() {
    // The numbers fall into three groups, below 30, 30 to 59 and 60 upwards, holding four, four
    // and three unknowns; a draw takes one from each unless per_group says otherwise.
    program = MakeProgramDir(scratch.root / "vantolis", {1, 2, 3, 4, 30, 31, 32, 33, 60, 61, 62});
    options.program_dir = program.string();
    options.seed = 17;
  }

  fs::path Students() const { return scratch.root / "students"; }

  // Sets the pattern as well as the class file, so a test that wants another pattern must set it
  // after this call. Each student's directory is the pattern with {login} replaced by the login.
  void WriteClass(const std::vector<std::string>& lines) {
    WriteBytes(scratch.root / "class.txt", JoinLines(lines));
    options.class_file = (scratch.root / "class.txt").string();
    options.pattern = (Students() / "{login}").string();
  }

  // Empties both streams first, so that a test running twice sees the text of the latest run
  // alone. The files stay, and a second run builds on the record and progress files the first one
  // left.
  int Run() {
    out.str("");
    err.str("");
    return RunAssign(options, time, lookup, out, err);
  }

  vantolis::UserProgress Progress(const std::string& login) const {
    vantolis::UserProgress p;
    EXPECT_EQ(vantolis::ParseProgress(p, ReadBytes(Students() / login / "user.txt")),
              vantolis::ProgressParse::kOk);
    return p;
  }

  std::vector<UsageEntry> Record() const {
    const UsageRecord r =
        ParseUsageRecord("record", ReadBytes(program / std::string(kUsageRecordFile)));
    EXPECT_TRUE(r.faults.empty());
    return r.entries;
  }

  ScratchDir scratch;
  fs::path program;
  AssignOptions options;
  // Fixed so that results can be compared exactly: the first text is the time written to the usage
  // record, the second the ending of the copies kept by a forced run.
  RunTime time{"2026-12-25 09:30", "20261225-093000", 99};
  // Knows ann alone; any other login is an unknown user. The home is worked out from scratch at
  // each call, so the lambda is tied to this fixture object.
  AccountLookup lookup = [this](const std::string& login) -> std::optional<Account> {
    if (login != "ann") return std::nullopt;
    return Account{(scratch.root / "home" / "ann").string(), 0, 0};
  };
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(AssignTest, WritesAFirstProgressFileForEachStudent) {
  // The comment and the empty line give no student. A line without a comma gives the name alone,
  // and the login is made from it: Bob Smith becomes bob-smith.
  WriteClass({"ann,Ann", "# a comment", "", "Bob Smith"});
  ASSERT_EQ(Run(), 0) << err.str();
  for (const auto& [login, name] : {std::pair{"ann", "Ann"}, std::pair{"bob-smith", "Bob Smith"}}) {
    SCOPED_TRACE(login);
    const std::string bytes = ReadBytes(Students() / login / "user.txt");
    EXPECT_EQ(CrLfLines(bytes).size(), 17U);  // the whole file, CR LF after each line
    EXPECT_TRUE(vantolis::CheckProgressLines(vantolis::SplitRecordLines(bytes)).empty());
    const vantolis::UserProgress p = Progress(login);
    EXPECT_EQ(p.StudentName, name);
    EXPECT_TRUE(p.FirstTime);
    EXPECT_TRUE(p.CompletedUnknowns.empty());
    EXPECT_EQ(p.RunCount, 0);
    const auto unknowns = UnknownsOfList(p.AssignedUnknowns.view());
    ASSERT_EQ(unknowns.size(), 3U);  // one from each group, in group order
    EXPECT_LT(unknowns[0], 30);
    EXPECT_TRUE(unknowns[1] >= 30 && unknowns[1] < 60);
    EXPECT_GE(unknowns[2], 60);
  }
  const auto record = Record();
  ASSERT_EQ(record.size(), 2U);
  EXPECT_EQ(record[0].name, "Ann");
  EXPECT_EQ(record[0].when, "2026-12-25 09:30");
  EXPECT_EQ(record[0].directory, (Students() / "ann").string());
  EXPECT_EQ(record[0].unknowns, UnknownsOfList(Progress("ann").AssignedUnknowns.view()));
  EXPECT_NE(out.str().find("seed 17"), std::string::npos);
}

TEST_F(AssignTest, TheSameSeedDrawsTheSameAndASecondRunAvoidsTheNeighbour) {
  WriteClass({"ann,Ann", "bob,Bob", "cy,Cy"});
  options.dry_run = true;
  ASSERT_EQ(Run(), 0);
  const std::string first = out.str();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(out.str(), first);
  EXPECT_FALSE(fs::exists(Students()));  // a dry run writes nothing
  EXPECT_FALSE(fs::exists(program / std::string(kUsageRecordFile)));

  options.dry_run = false;
  ASSERT_EQ(Run(), 0);
  const std::vector<int> last = UnknownsOfList(Progress("cy").AssignedUnknowns.view());
  // A new student, later and with any seed: nothing shared with the student before.
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
    SCOPED_TRACE(seed);
    const std::string login = "new" + std::to_string(seed);
    WriteClass({login + ",New"});
    options.seed = seed;
    const std::vector<int> before = Record().back().unknowns;
    ASSERT_EQ(Run(), 0) << err.str();
    for (const int u : UnknownsOfList(Progress(login).AssignedUnknowns.view())) {
      EXPECT_EQ(std::count(before.begin(), before.end(), u), 0) << u;
    }
  }
  // Three entries from the class and one from each of the five later runs; the dry runs add none.
  EXPECT_EQ(Record().size(), 8U);
}

TEST_F(AssignTest, AFileThatRecordsWorkStaysUnlessForcedAndThenACopyIsKept) {
  WriteClass({"ann,Ann", "bob,Bob"});
  // Seventeen lines, as in a full file. FALSE on the second marks a student who has already begun,
  // and 0231 on the third assigns unknowns 02 and 31, two digits each.
  const std::string worked = JoinLines(
      {"Ann", "FALSE", "0231", "", std::string(99, '0'), std::string(99, '0'), std::string(60, '0'),
       std::string(60, '0'), std::string(60, '0'), std::string(60, '0'), std::string(9, '0'),
       std::string(39, '0'), std::string(39, '0'), "0", "0", "2", "35"});
  WriteBytes(Students() / "ann" / "user.txt", worked);
  WriteBytes(Students() / "ann" / "unksdone.txt", JoinLines(LogRecord{}.Lines()));

  // One student's refusal gives status 1 but does not stop the run: Bob still gets his file. No
  // usage record exists yet, so Ann's 02 and 31 can be known only from her user.txt.
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("records work"), std::string::npos) << err.str();
  EXPECT_EQ(ReadBytes(Students() / "ann" / "user.txt"), worked);
  // Bob is the neighbour of Ann's unknowns 02 and 31.
  for (const int u : UnknownsOfList(Progress("bob").AssignedUnknowns.view())) {
    EXPECT_NE(u, 2);
    EXPECT_NE(u, 31);
  }

  // Force saves both files under the run's time stamp before replacing them. The log is then left
  // empty rather than removed.
  options.force = true;
  ASSERT_EQ(Run(), 0) << err.str();
  EXPECT_TRUE(Progress("ann").FirstTime);
  EXPECT_EQ(ReadBytes(Students() / "ann" / "user.txt.kept-20261225-093000"), worked);
  EXPECT_EQ(ReadBytes(Students() / "ann" / "unksdone.txt.kept-20261225-093000"),
            JoinLines(LogRecord{}.Lines()));
  EXPECT_EQ(ReadBytes(Students() / "ann" / "unksdone.txt"), "");
}

TEST_F(AssignTest, ARecordOfUsageThatCannotBeExtendedIsLeftWhole) {
  WriteClass({"ann,Ann"});
  const fs::path record = program / std::string(kUsageRecordFile);
  // Ctrl-Z is the DOS mark for the end of a text file, so an entry added behind it would be lost
  // to a reader that stops there. The run gives up before any student directory is made.
  const std::string stopped =
      "# kaldore\r\n2026-12-24 09:30\t02\t/x\tX\r\n\x1a"
      "old\r\n";
  WriteBytes(record, stopped);
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("line 3 holds a Ctrl-Z"), std::string::npos) << err.str();
  EXPECT_EQ(ReadBytes(record), stopped);
  EXPECT_FALSE(fs::exists(Students()));

  // Damaged lines are named, kept, and the new entries follow them.
  const std::string damaged = "# kaldore\r\nnot a usage line\r\n";
  WriteBytes(record, damaged);
  // Status 1 reports the damaged line, though the draw itself is carried out: Ann's entry is the
  // one that parses.
  ASSERT_EQ(Run(), 1);
  EXPECT_NE(err.str().find(record.string() + ":2: "), std::string::npos) << err.str();
  EXPECT_TRUE(ReadBytes(record).starts_with(damaged));
  EXPECT_EQ(ParseUsageRecord("r", ReadBytes(record)).entries.size(), 1U);
}

TEST_F(AssignTest, ADrawWaitsForNoOtherButSaysSo) {
  WriteClass({"ann,Ann"});
  const fs::path record = program / std::string(kUsageRecordFile);
  WriteBytes(record, "");
  // Both locks are held in this one process, so the lock must work between two FileLock objects;
  // POSIX record locks taken with fcntl belong to the process and would not conflict here.
  vantolis::FileLock other;
  ASSERT_EQ(other.Acquire(record.string()), vantolis::LockOutcome::kLocked);
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("another kaldore assign is drawing"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(Students()));
  other.Release();
  EXPECT_EQ(Run(), 0) << err.str();
}

TEST_F(AssignTest, AFreshFileMayBeDrawnAgainWithoutForce) {
  WriteClass({"ann,Ann"});
  ASSERT_EQ(Run(), 0);
  options.seed = 18;
  EXPECT_EQ(Run(), 0) << err.str();
}

TEST_F(AssignTest, DirectoriesGivenDirectlyGetFilesWithNoName) {
  options.dirs = {(Students() / "a").string(), (Students() / "b").string() + "/"};
  ASSERT_EQ(Run(), 0) << err.str();
  EXPECT_TRUE(Progress("a").StudentName.empty());
  EXPECT_TRUE(Progress("b").FirstTime);
}

TEST_F(AssignTest, HomePatternsAndTheConfiguredHomeForm) {
  WriteClass({"ann,Ann"});
  options.pattern = "~{login}/vantolis";
  ASSERT_EQ(Run(), 0) << err.str();
  EXPECT_TRUE(fs::exists(scratch.root / "home" / "ann" / "vantolis" / "user.txt"));

  // Without --dir, line 4 of vantolis.ini in the home form gives the pattern.
  MakeProgramDir(program, {1, 30, 60}, 29, 59, 99, "~/lab");
  options.pattern.reset();
  ASSERT_EQ(Run(), 0) << err.str();
  EXPECT_TRUE(fs::exists(scratch.root / "home" / "ann" / "lab" / "user.txt"));

  WriteClass({"zed,Zed"});
  options.pattern = "~{login}/vantolis";
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("no user \"zed\""), std::string::npos) << err.str();
}

TEST_F(AssignTest, OptionsThatDoNotFit) {
  struct Case {
    const char* what;
    std::function<void(AssignTest&)> set;
    int status;
    const char* message;
  };
  // Status 2 marks a request that is wrong or incomplete, status 1 one that the program directory
  // cannot meet: four unknowns from group 3 fail because it holds just 60, 61 and 62.
  const std::vector<Case> cases = {
      {"neither class nor directories", [](AssignTest&) {}, 2, "either --class"},
      {"more asked than a group has",
       [](AssignTest& t) {
         t.WriteClass({"ann,Ann"});
         t.options.per_group = {1, 1, 4};
       },
       1, "group 3 has 3 unknowns"},
      {"one directory for the whole class",
       [](AssignTest& t) {
         t.WriteClass({"ann,Ann", "bob,Bob"});
         t.options.pattern = (t.Students() / "all").string();
       },
       2, "the same directory"},
      {"no pattern and no home form",
       [](AssignTest& t) {
         t.WriteClass({"ann,Ann"});
         t.options.pattern.reset();
       },
       2, "give --dir"},
      {"no vantolis.ini",
       [](AssignTest& t) {
         t.WriteClass({"ann,Ann"});
         fs::remove(t.program / "vantolis.ini");
       },
       1, "vantolis.ini is not in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AssignTest& t = *this;
    // The cases share one fixture, so options start afresh and the program directory is made
    // again; a class file, pattern or missing vantolis.ini from one case would otherwise show in
    // the next.
    t.options = AssignOptions{};
    t.options.program_dir = program.string();
    MakeProgramDir(program, {1, 2, 3, 4, 30, 31, 32, 33, 60, 61, 62});
    c.set(t);
    EXPECT_EQ(Run(), c.status);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(Students()));
  }
}

TEST_F(AssignTest, InAStudentsHomeRootWorksAsTheStudent) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  constexpr unsigned kStudent = 54321;
  const fs::path home = scratch.root / "home" / "ann";
  fs::create_directories(home);
  ASSERT_EQ(chown(home.c_str(), kStudent, kStudent), 0);
  // The student's user id needs search permission on the directories above the home to reach it;
  // execute without read grants that and no listing.
  fs::permissions(scratch.root,
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(scratch.root / "home", fs::perms::owner_all | fs::perms::others_exec);
  lookup = [&home](const std::string&) -> std::optional<Account> {
    return Account{home.string(), kStudent, kStudent};
  };
  WriteClass({"ann,Ann"});
  options.pattern = "~{login}/vantolis";
  ASSERT_EQ(Run(), 0) << err.str();
  struct stat made {};
  ASSERT_EQ(stat((home / "vantolis").c_str(), &made), 0);
  EXPECT_EQ(made.st_uid, kStudent);
  ASSERT_EQ(stat((home / "vantolis" / "user.txt").c_str(), &made), 0);
  EXPECT_EQ(made.st_uid, kStudent);
  EXPECT_EQ(geteuid(), 0U);  // root again afterwards
  EXPECT_TRUE(fs::exists(program / std::string(kUsageRecordFile)));

  // A link the student put in place of user.txt leads nowhere the student
  // cannot read: the file is left as it is, and nothing of the target is kept.
  WriteBytes(scratch.root / "secret", "root's own\r\n");
  // Readable by its owner, root, alone. Reading the link under root's own id would succeed, so the
  // expected failure shows that the student's id is in force when user.txt is read.
  fs::permissions(scratch.root / "secret", fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(home / "vantolis" / "user.txt");
  fs::create_symlink(scratch.root / "secret", home / "vantolis" / "user.txt");
  options.force = true;
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
  EXPECT_TRUE(fs::is_symlink(home / "vantolis" / "user.txt"));
  EXPECT_EQ(ReadBytes(scratch.root / "secret"), "root's own\r\n");
  for (const auto& e : fs::directory_iterator(home / "vantolis")) {
    EXPECT_EQ(e.path().filename().string().find(".kept-"), std::string::npos) << e.path();
  }
}

TEST_F(AssignTest, AClassOfThirtyFromTheWrittenFiles) {
  // Seven unknowns in the first group and four in each of the others. Thirty draws over seven give
  // 4 uses each with 2 left over, so counts of 4 and 5; over four they give 7 and 8.
  MakeProgramDir(program, {1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 60, 61, 62, 63});
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("s" + std::to_string(i) + ",Student");
  WriteClass(lines);
  options.seed = 2027;
  ASSERT_EQ(Run(), 0) << err.str();
  std::vector<std::vector<int>> held;
  std::map<int, int> uses;
  for (int i = 1; i <= 30; ++i) {
    held.push_back(UnknownsOfList(Progress("s" + std::to_string(i)).AssignedUnknowns.view()));
    for (const int u : held.back()) ++uses[u];
  }
  for (std::size_t i = 1; i < held.size(); ++i) {
    for (const int u : held[i]) EXPECT_EQ(std::count(held[i - 1].begin(), held[i - 1].end(), u), 0);
  }
  for (const auto& group : {std::vector<int>{1, 2, 3, 4, 5, 6, 7}, std::vector<int>{30, 31, 32, 33},
                            std::vector<int>{60, 61, 62, 63}}) {
    int low = 1000;
    int high = 0;
    for (const int u : group) {
      // uses[u] is 0 for an unknown nobody was given, so one left out altogether pulls low to 0
      // and fails the check.
      low = std::min(low, uses[u]);
      high = std::max(high, uses[u]);
    }
    EXPECT_LE(high - low, 1);
  }
  // The same seed over the same record draws the same files again.
  const std::string first = ReadBytes(Students() / "s17" / "user.txt");
  // The earlier entries count in a draw, so the record has to go before the same seed can repeat
  // it. The progress files may stay, as they are fresh and need no force.
  fs::remove(program / std::string(kUsageRecordFile));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(ReadBytes(Students() / "s17" / "user.txt"), first);
}

TEST(RecordsWork, OnlyAFileForANewStudentWithNothingDoneIsFree) {
  // The later cases start from this free file and change one thing at a time, so each shows that
  // its change alone counts as work. A file that cannot be parsed counts too, which keeps it from
  // being replaced without force.
  vantolis::UserProgress fresh;
  fresh.FirstTime = true;
  fresh.AssignedUnknowns = "023160";
  EXPECT_FALSE(RecordsWork(vantolis::FormatProgress(fresh), ""));
  EXPECT_FALSE(RecordsWork(JoinLines({"", "TRUE", "023060"}), ""));
  EXPECT_TRUE(RecordsWork(vantolis::FormatProgress(fresh), JoinLines(LogRecord{}.Lines())));
  EXPECT_TRUE(RecordsWork("not a progress file\r\n", ""));
  auto worked = fresh;
  worked.Obtained[9] = true;
  EXPECT_TRUE(RecordsWork(vantolis::FormatProgress(worked), ""));
  worked = fresh;
  worked.FirstTime = false;
  EXPECT_TRUE(RecordsWork(vantolis::FormatProgress(worked), ""));
  worked = fresh;
  worked.MinutesUsed = 1;
  EXPECT_TRUE(RecordsWork(vantolis::FormatProgress(worked), ""));
}

}  // namespace
}  // namespace kaldore
