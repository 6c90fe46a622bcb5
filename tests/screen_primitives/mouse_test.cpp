// The mouse driver interface over the host's pointer.
#include "tutor/screen/mouse.h"

#include <gtest/gtest.h>

#include "host/scripted_presenter.h"
#include "tutor/records/run_state.h"

namespace vantolis {
namespace {

TEST(Mouse, NoDriverMeansNoMouseWithoutADriverCall) {
  ScriptedPresenter presenter(/*has_mouse=*/false);
  Mouse mouse(presenter);
  mouse.DetectMouseDriver();
  EXPECT_FALSE(mouse.MouseDriverInstalled());
  int buttons = 7;
  EXPECT_FALSE(mouse.ResetMouse(buttons));
  EXPECT_EQ(buttons, 0);
  RunState run;
  run.MousePresent = true;
  mouse.DetectMouse(run);
  EXPECT_FALSE(run.MousePresent);
}

TEST(Mouse, ADriverWithAMouseReportsTwoButtonsAndHidesThePointer) {
  ScriptedPresenter presenter(/*has_mouse=*/true);
  presenter.ShowMouse(true);
  Mouse mouse(presenter);
  mouse.DetectMouseDriver();
  int buttons = 0;
  EXPECT_TRUE(mouse.ResetMouse(buttons));
  EXPECT_EQ(buttons, 2);
  EXPECT_FALSE(presenter.mouse_visible());
  RunState run;
  mouse.DetectMouse(run);
  EXPECT_TRUE(run.MousePresent);
}

TEST(Mouse, HidesAndShowsAreCountedAsTheDriverDoes) {
  ScriptedPresenter presenter(true);
  Mouse mouse(presenter);
  mouse.DetectMouseDriver();
  int buttons = 0;
  mouse.ResetMouse(buttons);
  mouse.ShowMousePointer();
  EXPECT_TRUE(presenter.mouse_visible());
  mouse.ShowMousePointer();  // a second show changes nothing
  mouse.HideMousePointer();
  EXPECT_FALSE(presenter.mouse_visible());
  mouse.HideMousePointer();
  mouse.ShowMousePointer();
  EXPECT_FALSE(presenter.mouse_visible());  // one hide still unmatched
  mouse.ShowMousePointer();
  EXPECT_TRUE(presenter.mouse_visible());
}

TEST(Mouse, PlacedPointerIsReadBackInCellUnits) {
  ScriptedPresenter presenter(true);
  Mouse mouse(presenter);
  mouse.PlaceMousePointer(320, 110);
  int x = 0, y = 0, buttons = 9;
  mouse.ReadMouse(x, y, buttons);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 110);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(Mouse::ColumnOf(x), 41);
  EXPECT_EQ(Mouse::RowOf(y), 14);
  EXPECT_EQ(Mouse::ColumnOf(0), 1);
  EXPECT_EQ(Mouse::ColumnOf(7), 1);
  EXPECT_EQ(Mouse::ColumnOf(8), 2);
  EXPECT_EQ(Mouse::RowOf(199), 25);
}

TEST(Mouse, WaitMouseReleaseReadsUntilNoButtonIsDown) {
  ScriptedPresenter presenter(true);
  Mouse mouse(presenter);
  presenter.MouseAt(0, 0, 1).MouseAt(8, 0, 3).MouseAt(16, 0, 2).MouseAt(16, 0, 0).Key('a');
  mouse.WaitMouseRelease();
  EXPECT_EQ(presenter.steps_left(), 1U);
  EXPECT_EQ(mouse.CurrentMouse().x, 16);
}

}  // namespace
}  // namespace vantolis
