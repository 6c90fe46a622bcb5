// The two programs meet only through vantolis.ini: what the settings dialogue
// writes, the tutor reads with the values chosen.

#include "setup/config_editor.h"
#include "tests/setup/setup_fixture.h"
#include "tutor/records/settings.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

TEST_F(SetupTest, TheTutorReadsTheValuesTheDialogueChose) {
  disks.AddFile("vantolis.ini", JoinCrLfLines(SampleConfig()));
  presenter.Key(' ')
      .Key('y')
      .Type("b")
      .Enter()  // user files on B:
      .Key('y')
      .Type("TRUE")
      .Enter()  // show the unknown's number
      .Key('y')
      .Type("2")
      .Enter()  // result help for group 1 only
      .Key('y')
      .Type("1")
      .Enter()  // no help at the main menu
      .Key('y')
      .Type("FALSE")
      .Enter()
      .Key('y')
      .Type("FALSE")
      .Enter()
      .Key('y')
      .Type("LPT2")
      .Enter()
      .Key('y')
      .Type("EP24")
      .Enter()
      .Key('y')
      .Type("FALSE")
      .Enter();
  ModifyConfigFile(run, std::string("vantolis.ini"));
  ASSERT_TRUE(run.SetupSucceeded);

  Settings settings;
  settings.ProgramDir = "C:\\VANTOLIS\\";
  ParseSettingsLines(settings, disks.FileBytes("vantolis.ini"));
  EXPECT_EQ(settings.UserFileDir.str(), "b:\\");
  EXPECT_TRUE(settings.ShowUnknownIds);
  EXPECT_EQ(settings.ResultHelpLevel, 2);  // greater than group 1 only
  EXPECT_EQ(settings.MenuHelpLevel, 1);
  EXPECT_FALSE(settings.TestsBeforeDerivatives);
  EXPECT_FALSE(settings.DerivativesBeforeName);
  EXPECT_EQ(settings.PrinterPort, Lpt::kLpt2);
  EXPECT_EQ(settings.GraphicsPrinter, GraphicsPrinter::kEpson24);
  EXPECT_FALSE(settings.AllowUserRestart);
  // The lines no screen offers are the old ones.
  EXPECT_EQ(settings.Group1LastUnknown, 29);
  EXPECT_EQ(settings.Group2LastUnknown, 59);
  EXPECT_EQ(settings.Group3LastUnknown, 75);
}

TEST_F(SetupTest, LeavingInTheMiddleOfTheDialogueLeavesTheFileUntouched) {
  const std::string old_bytes = JoinCrLfLines(SampleConfig()) + "line 33\r\n";
  disks.AddFile("vantolis.ini", old_bytes);
  presenter.Key(' ').Key('y').Type("A").Enter().Type("nnn");  // and then the session ends
  EXPECT_THROW(ModifyConfigFile(run, std::string("vantolis.ini")), ScriptExhausted);
  EXPECT_EQ(disks.FileBytes("vantolis.ini"), old_bytes);
}

}  // namespace
}  // namespace vantolis
