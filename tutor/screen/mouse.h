#pragma once
// The mouse driver interface over the host's pointer. Coordinates are the
// driver's (common/pointer_units.h): units of an eighth of a text cell in
// text mode, pixels in graphics mode; buttons are bits (1 left, 2 right). The host's
// HasMouse() stands for an installed driver.

#include "common/console_presenter.h"
#include "common/pointer_units.h"
#include "tutor/screen/input_pump.h"

namespace vantolis {

struct RunState;

class Mouse {
 public:
  explicit Mouse(InputPump& pump) : pump_(pump), presenter_(pump.presenter()) {}

  // Whether a driver is installed at all; once, before start-up.
  void DetectMouseDriver();
  [[nodiscard]] bool MouseDriverInstalled() const { return driver_installed_; }

  // Resets the driver (pointer hidden) and answers the number of buttons of
  // the mouse that answered: 0 when none, or when no driver is installed.
  [[nodiscard]] int ResetMouse();
  // MousePresent := ResetMouse; once, in start-up.
  void DetectMouse(RunState& run);

  // The calls below are made only while MousePresent is true.
  // The pointer is shown when every hide has been matched by a show, as the
  // driver counts them; a reset leaves it hidden.
  void ShowMousePointer();
  void HideMousePointer();
  // The pointer's position and buttons after one poll of the pump (at once).
  MouseReport ReadMouse();
  // The same without the wait, for a poll that has just waited: a second wait
  // could let a click pass unseen.
  [[nodiscard]] MouseReport CurrentMouse() const { return pump_.Pointer(); }
  // Where the host cannot warp the pointer, the place is remembered and
  // reported until the pointer really moves.
  void PlaceMousePointer(int x, int y);
  // Reads the mouse until no button is down.
  void WaitMouseRelease();

  // The cell of a driver position in text mode (1-based).
  [[nodiscard]] static constexpr int ColumnOf(int x) { return PointerColumn(x); }
  [[nodiscard]] static constexpr int RowOf(int y) { return PointerRow(y); }

 private:
  InputPump& pump_;
  ConsolePresenter& presenter_;
  bool driver_installed_ = false;
  int hide_count_ = 1;  // the driver starts with the pointer hidden
};

}  // namespace vantolis
