/*
 * Runs the whole setup program through RunSetup with scripted keys and fake disks. A test prepares
 * the disks, queues the keys and then makes the run; the presenter keeps the screen as it stood at
 * each wait for a key, and the checks look for texts in those screens, by place or by the order of
 * the waits. The queued keys must match the program's questions one for one: steps_left() of 0
 * shows that none was left over.
 */
#include "setup/main_flow.h"

#include "tests/setup/setup_fixture.h"

namespace vantolis {
namespace {

const std::string kTitle = "This setup program is for use with the VANTOLIS program v4.2";
const std::string kWarning = " If the disk or directory containing VANTOLIS is both";
const std::string kSuccess = "                           Operation successful";

class MainFlowTest : public SetupTest {
 protected:
  void SetUp() override { console.SetTextMode(7); }  // a mode to be given back at the end
};

TEST_F(MainFlowTest, OtherKeysAreIgnoredAndQuitEndsAtOnce) {
  // Page Down and Delete give scan codes 81 and 83, the codes of Q and S.
  presenter.Key('x').Scan(81).Scan(83).Key(27).Key(13).Key('Q').Key(' ');
  EXPECT_EQ(RunSetup(run), 0);
  EXPECT_EQ(presenter.steps_left(), 0U);
  const auto& waits = presenter.screens_at_waits();
  ASSERT_GE(waits.size(), 7U);
  // Five keys are passed over and Q is the sixth, so the first six waits belong to the menu; the
  // seventh is the closing message.
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Column 68, row 13 of the window from column 4, row 8.
    EXPECT_EQ(waits[i].cursor_col, 71);
    EXPECT_EQ(waits[i].cursor_row, 20);
    EXPECT_EQ(waits[i].RowText(20).substr(53, 16), "Your choice is ?");
  }
  EXPECT_TRUE(ShownAt(" The choices are:-", 4, 8));
  EXPECT_TRUE(
      ShownAt("    Quit now and do not make any changes...........................q", 4, 18));
  EXPECT_TRUE(ShownAt(kTitle, 12, 1));
  // "Program now ends" on row 10 of the window from row 4, the title above it.
  EXPECT_EQ(waits.back().RowText(13).substr(31, 16), "Program now ends");
  EXPECT_EQ(waits.back().RowText(1).substr(11, kTitle.size()), kTitle);
  EXPECT_EQ(waits.back().RowText(20), std::string(80, ' '));
  EXPECT_EQ(console.TextMode(), 7);
}

TEST_F(MainFlowTest, SetOptionsWithoutAFileStillShowsTheIntroductionAndTheWarning) {
  // No disk holds vantolis.ini, and the place typed has none either; n gives up the search. The
  // three spaces then answer the introduction, the warning and the end message.
  presenter.Key('s').Type("Q:\\nowhere").Enter().Key('n').Key(' ').Key(' ').Key(' ');
  EXPECT_EQ(RunSetup(run), 0);
  EXPECT_EQ(presenter.steps_left(), 0U);
  const int introduction = FirstWaitShowing("  The file vantolis.ini may now be changed");
  const int warning = FirstWaitShowing(kWarning);
  const int end = FirstWaitShowing("Program now ends");
  EXPECT_LT(FirstWaitShowing("Wrong specification"), introduction);
  EXPECT_LT(introduction, warning);
  EXPECT_LT(warning, end);
  EXPECT_EQ(FirstWaitShowing("Operation successful"), -1);
  EXPECT_TRUE(ShownAt(" These are kaldore.exe, vantolis.doc, setup.exe", 8, 14));
  EXPECT_TRUE(ShownAt("                    (Press a key to continue)", 8, 17));
}

TEST_F(MainFlowTest, SetOptionsCompletedWarnsAfterWritingAndThenSucceeds) {
  disks.AddFile("vantolis.ini", JoinCrLfLines(SampleConfig()) + "line 33\r\n");
  presenter.Key('S').Key(' ').Key('y').Type("B").Enter().Type("nnnnnnnn").Key(' ').Key(' ');
  EXPECT_EQ(RunSetup(run), 0);
  EXPECT_EQ(presenter.steps_left(), 0U);
  const int warning = FirstWaitShowing(kWarning);
  const int success = FirstWaitShowing(kSuccess);
  // A text that was never shown gives -1, which would pass the order check below, so this comes
  // first.
  EXPECT_GT(warning, 0);
  EXPECT_LT(warning, success);
  EXPECT_TRUE(ShownAt("                    Program ends (Press a key)", 4, 20));
  auto expected = SampleConfig();
  expected[3] = "B:";
  EXPECT_EQ(disks.FileBytes("vantolis.ini"), JoinCrLfLines(expected));
  // Three notices: looking for the file, reading it and writing it.
  EXPECT_EQ(presenter.slept_ms(), 3 * 2000);
}

TEST_F(MainFlowTest, InstallCopiesRedrawsTheTitleEditsTheCopyAndSucceeds) {
  GiveMasterDisk('A');
  GiveHardDrive('C');
  presenter.Key('c')
      .Key('a')  // floppy
      .Key('c')  // hard drive
      .Key(' ')  // copying begins
      .Key('n')  // no kaldore
      .Key(' ')  // editor introduction
      .Type("nn")
      .Key('y')
      .Type("3")
      .Enter()  // help about results
      .Type("nnnnnn")
      .Key(' ');  // closing screen
  EXPECT_EQ(RunSetup(run), 0);
  EXPECT_EQ(presenter.steps_left(), 0U);
  auto expected = SampleConfig();
  expected[15] = "3";
  EXPECT_EQ(disks.FileBytes("C:\\vantolis\\vantolis.ini"), JoinCrLfLines(expected));
  EXPECT_EQ(disks.FileBytes("A:\\vantolis.ini"), JoinCrLfLines(SampleConfig()));
  EXPECT_FALSE(disks.HasFile("C:\\vantolis\\kaldore"));
  EXPECT_EQ(FirstWaitShowing(kWarning), -1);
  EXPECT_TRUE(ShownAt(kSuccess, 4, 11));
  // The title stands again above the editor's introduction.
  const int introduction = FirstWaitShowing("  The file vantolis.ini may now be changed");
  ASSERT_GE(introduction, 0);
  EXPECT_EQ(presenter.screens_at_waits()[introduction].RowText(1).substr(11, kTitle.size()),
            kTitle);
  EXPECT_EQ(disks.made, std::vector<std::string>{"C:/vantolis"});
}

TEST_F(MainFlowTest, InstallEndsWithoutTheEditorWhenACopyFails) {
  GiveMasterDisk('A');
  GiveHardDrive('C');
  disks.failing_copies["vantolis.ini"] = "No space left on device";
  // The spaces start the copying, answer the failure message and answer the end message; a further
  // question would find the script empty.
  presenter.Key('c').Key('a').Key('c').Key(' ').Key(' ').Key(' ');
  EXPECT_EQ(RunSetup(run), 0);
  EXPECT_EQ(presenter.steps_left(), 0U);
  const int failure = FirstWaitShowing(" Could not copy A:vantolis.ini to C:\\vantolis");
  EXPECT_GE(failure, 0);
  EXPECT_LT(failure, FirstWaitShowing("Program now ends"));
  EXPECT_EQ(FirstWaitShowing("Will modify Vantolis.ini"), -1);
  EXPECT_EQ(FirstWaitShowing("Operation successful"), -1);
  EXPECT_EQ(FirstWaitShowing("KALDORE"), -1);
}

TEST_F(MainFlowTest, DecliningToTryAgainCopiesNothing) {
  GiveHardDrive('C');
  // Drive A: holds nothing, so the program offers another try; n declines and the space answers
  // the end message.
  presenter.Key('c').Key('a').Key('n').Key(' ');
  EXPECT_EQ(RunSetup(run), 0);
  EXPECT_EQ(presenter.steps_left(), 0U);
  EXPECT_TRUE(disks.copies.empty());
  EXPECT_TRUE(ShownAt("Program now ends", 32, 13));

  ScriptedPresenter script;
  Console screen(script);
  // The second run needs its own script and console, as the first script is used up, but it shares
  // the disks: an empty list of copies speaks for both runs.
  SetupRun again(screen, disks);
  GiveMasterDisk('A');
  // With 2,999,999 bytes free, in place of the 50,000,000 from GiveHardDrive, the drive is
  // refused, and this before the directory is made.
  disks.free_bytes['C'] = 2'999'999;
  script.Key('c').Key('a').Key('c').Key('n').Key(' ');
  EXPECT_EQ(RunSetup(again), 0);
  EXPECT_TRUE(disks.copies.empty());
  EXPECT_TRUE(disks.made.empty());
}

}  // namespace
}  // namespace vantolis
