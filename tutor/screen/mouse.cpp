#include "tutor/screen/mouse.h"

#include "tutor/records/run_state.h"

namespace vantolis {

void Mouse::DetectMouseDriver() {
  driver_installed_ = presenter_.HasMouse();
}

bool Mouse::ResetMouse(int& buttons) {
  buttons = 0;
  if (!driver_installed_) return false;
  // A reset hides the pointer, as the driver does.
  hide_count_ = 1;
  presenter_.ShowMouse(false);
  if (!presenter_.HasMouse()) return false;
  buttons = 2;
  return true;
}

void Mouse::DetectMouse(RunState& run) {
  int buttons = 0;
  run.MousePresent = ResetMouse(buttons);
}

void Mouse::ShowMousePointer() {
  if (hide_count_ > 0) --hide_count_;
  if (hide_count_ == 0) presenter_.ShowMouse(true);
}

void Mouse::HideMousePointer() {
  if (hide_count_ == 0) presenter_.ShowMouse(false);
  ++hide_count_;
}

MouseReport Mouse::ReadMouse() {
  return pump_.PollPointer();
}

void Mouse::ReadMouse(int& x, int& y, int& buttons) {
  const MouseReport report = ReadMouse();
  x = report.x;
  y = report.y;
  buttons = report.buttons;
}

void Mouse::PlaceMousePointer(int x, int y) {
  presenter_.PlaceMouse(x, y);
}

void Mouse::WaitMouseRelease() {
  for (InputLook look = InputLook::kAtOnce; pump_.PollPointer(look).buttons != 0;) {
    look = InputLook::kAfterWait;
  }
}

}  // namespace vantolis
