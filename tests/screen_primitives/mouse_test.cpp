// The mouse driver interface over the host's pointer.
#include "tutor/screen/mouse.h"

#include <gtest/gtest.h>

#include "host/scripted_presenter.h"
#include "tutor/records/run_state.h"

namespace vantolis {
namespace {

TEST(Mouse, NoDriverMeansNoMouseWithoutADriverCall) {
  ScriptedPresenter presenter(/*has_mouse=*/false);
  InputPump pump(presenter);
  Mouse mouse(pump);
  mouse.DetectMouseDriver();
  EXPECT_FALSE(mouse.MouseDriverInstalled());
  EXPECT_EQ(mouse.ResetMouse(), 0);
  RunState run;
  run.MousePresent = true;
  mouse.DetectMouse(run);
  EXPECT_FALSE(run.MousePresent);
}

TEST(Mouse, ADriverWithAMouseReportsTwoButtonsAndHidesThePointer) {
  ScriptedPresenter presenter(/*has_mouse=*/true);
  presenter.ShowMouse(true);
  InputPump pump(presenter);
  Mouse mouse(pump);
  mouse.DetectMouseDriver();
  EXPECT_EQ(mouse.ResetMouse(), 2);
  EXPECT_FALSE(presenter.mouse_visible());
  RunState run;
  mouse.DetectMouse(run);
  EXPECT_TRUE(run.MousePresent);
}

// A key typed while a button is held is left for the loop that takes keys;
// the wait for the release goes on blocking instead of returning at once for
// as long as the key waits (where it spun until the release).
TEST(Mouse, AKeyTypedWhileAButtonIsHeldDoesNotEndTheWaitForTheRelease) {
  {
    SCOPED_TRACE("released after the key");
    ScriptedPresenter presenter(true);
    presenter.MouseAt(8, 8, 1).Key('a').MouseAt(8, 8, 0);
    InputPump pump(presenter);
    Mouse mouse(pump);
    mouse.WaitMouseRelease();
    EXPECT_EQ(mouse.CurrentMouse().buttons, 0);
    const auto key = presenter.TakeKey();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->ch, 'a');
  }
  {
    SCOPED_TRACE("never released: the wait blocks for more input");
    ScriptedPresenter presenter(true);
    presenter.MouseAt(8, 8, 1).Key('a');
    InputPump pump(presenter);
    Mouse mouse(pump);
    EXPECT_THROW(mouse.WaitMouseRelease(), ScriptExhausted);
  }
}

TEST(Mouse, HidesAndShowsAreCountedAsTheDriverDoes) {
  ScriptedPresenter presenter(true);
  InputPump pump(presenter);
  Mouse mouse(pump);
  mouse.DetectMouseDriver();
  EXPECT_EQ(mouse.ResetMouse(), 2);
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
  InputPump pump(presenter);
  Mouse mouse(pump);
  mouse.PlaceMousePointer(320, 110);
  const MouseReport report = mouse.ReadMouse();
  EXPECT_EQ(report.x, 320);
  EXPECT_EQ(report.y, 110);
  EXPECT_EQ(report.buttons, 0);
  EXPECT_EQ(Mouse::ColumnOf(report.x), 41);
  EXPECT_EQ(Mouse::RowOf(report.y), 14);
  EXPECT_EQ(Mouse::ColumnOf(0), 1);
  EXPECT_EQ(Mouse::ColumnOf(7), 1);
  EXPECT_EQ(Mouse::ColumnOf(8), 2);
  EXPECT_EQ(Mouse::RowOf(199), 25);
}

TEST(Mouse, WaitMouseReleaseReadsUntilNoButtonIsDown) {
  ScriptedPresenter presenter(true);
  InputPump pump(presenter);
  Mouse mouse(pump);
  presenter.MouseAt(0, 0, 1).MouseAt(8, 0, 3).MouseAt(16, 0, 2).MouseAt(16, 0, 0).Key('a');
  mouse.WaitMouseRelease();
  EXPECT_EQ(presenter.steps_left(), 1U);
  EXPECT_EQ(mouse.CurrentMouse().x, 16);
}

// Every poll waits once and reads what that wait brought: the pointer of each
// step is seen, a press lasting one step among them, and a key is reported
// with the pointer as it stood.
TEST(InputPump, EachPollWaitsOnceAndSeesWhatThatWaitBrought) {
  ScriptedPresenter presenter(true);
  Console console(presenter);
  InputPump pump(presenter);
  presenter.MouseAt(8, 0, 0).MouseAt(16, 0, 1).MouseAt(24, 0, 0).Key('a');
  const PolledInput first = pump.Poll(console);
  EXPECT_FALSE(first.key_waiting);
  EXPECT_EQ(first.pointer.x, 8);
  const PolledInput press = pump.Poll(console);
  EXPECT_EQ(press.pointer.buttons, 1);
  EXPECT_EQ(presenter.steps_left(), 2U);
  EXPECT_EQ(pump.PollPointer().x, 24);
  const PolledInput key = pump.Poll(console);
  EXPECT_TRUE(key.key_waiting);
  EXPECT_EQ(key.pointer.x, 24);
  EXPECT_EQ(presenter.steps_left(), 0U);
}

// A loop's first poll answers at once from what has arrived; a poll after a
// pass that found nothing waits without limit for input (with nothing left
// in the script, the scripted presenter says so at once instead of hanging).
TEST(InputPump, OnlyAPollAfterAnEmptyPassWaits) {
  ScriptedPresenter presenter(true);
  Console console(presenter);
  InputPump pump(presenter, &console);
  EXPECT_FALSE(pump.Poll(console, InputLook::kAtOnce).key_waiting);
  EXPECT_EQ(pump.PollPointer(InputLook::kAtOnce).buttons, 0);
  EXPECT_THROW(pump.Poll(console, InputLook::kAfterWait), ScriptExhausted);
  EXPECT_THROW(pump.PollPointer(InputLook::kAfterWait), ScriptExhausted);
}

// The scan code of a key already begun is read without waiting.
TEST(InputPump, APendingScanCodeIsReportedWithoutAWait) {
  ScriptedPresenter presenter(true);
  Console console(presenter);
  InputPump pump(presenter);
  presenter.Scan(59).MouseAt(8, 0, 1);
  ASSERT_TRUE(pump.Poll(console).key_waiting);
  EXPECT_EQ(console.ReadKeyCode(), 0);
  const PolledInput scan = pump.Poll(console);
  EXPECT_TRUE(scan.key_waiting);
  EXPECT_EQ(presenter.steps_left(), 1U);
  EXPECT_EQ(console.ReadKeyCode(), 59);
}

}  // namespace
}  // namespace vantolis
