// Every progress file that kaldore assign writes starts the real tutor: the
// new student is introduced, types a name, sees the first assigned unknown
// and quits, and the tutor saves the file back with the same assignment.
#include <gtest/gtest.h>

#include <sstream>

#include "kaldore/assign.h"
#include "kaldore/usage_record.h"
#include "kaldore_fixture.h"
#include "session_fixture.h"
#include "tutor/records/progress_file.h"

namespace kaldore {
namespace {

using namespace kaldore_test;
using vantolis::session_test::SessionRun;
using vantolis::session_test::Trimmed;
using vantolis::session_test::UnknownSource;

TEST(TutorStarts, FromEveryProgressFileThatAssignWrites) {
  ScratchDir scratch;
  const fs::path program =
      MakeProgramDir(scratch.root / "vantolis", {3, 5, 31, 35, 61, 65}, 29, 59, 70);
  WriteBytes(scratch.root / "class.txt",
             JoinLines({"ann,Ann", "bob,Bob-Smith", "Carla Diaz", "dee,D", "eli,Eli", "fox,Fox"}));
  AssignOptions options;
  options.program_dir = program.string();
  options.class_file = (scratch.root / "class.txt").string();
  options.pattern = (scratch.root / "students" / "{login}").string();
  options.seed = 3;
  options.per_group = {2, 1, 1};
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunAssign(options, RunTime{"2026-12-25 09:30", "x", 0}, {}, out, err), 0) << err.str();

  int started = 0;
  for (const auto& entry : fs::directory_iterator(scratch.root / "students")) {
    SCOPED_TRACE(entry.path().string());
    const std::string written = ReadBytes(entry.path() / "user.txt");
    SessionRun run;
    vantolis::UserProgress assigned;
    ASSERT_EQ(vantolis::ParseProgress(assigned, written), vantolis::ProgressParse::kOk);
    run.unknowns.clear();
    for (const int u : UnknownsOfList(assigned.AssignedUnknowns.view())) {
      run.unknowns[u] = UnknownSource{};
    }
    run.WriteAll();
    WriteBytes(run.dir / "user.txt", written);  // kaldore's bytes, as written

    run.presenter.Text("Kim").Ret();   // the introduction asks for the given name
    run.presenter.Ret();               // the instructions
    run.presenter.Left().Ret().Ret();  // quit
    ASSERT_FALSE(run.Run().exhausted);
    EXPECT_EQ(Trimmed(run.Screens().at(0), 4),
              "      Since this is the first time that you have used this program here");
    const int first = UnknownsOfList(assigned.AssignedUnknowns.view()).front();
    bool status_seen = false;
    for (const auto& screen : run.Screens()) {
      status_seen =
          status_seen || Trimmed(screen, 1).find("unknown number " + std::to_string(first) + ",") !=
                             std::string::npos;
    }
    EXPECT_TRUE(status_seen) << "the status line names unknown " << first;
    const vantolis::UserProgress saved = run.SavedProgress();
    EXPECT_EQ(saved.StudentName, "Kim");
    EXPECT_FALSE(saved.FirstTime);
    EXPECT_EQ(saved.AssignedUnknowns, assigned.AssignedUnknowns);
    EXPECT_EQ(saved.RunCount, 1);
    ++started;
  }
  EXPECT_EQ(started, 6);
}

}  // namespace
}  // namespace kaldore
