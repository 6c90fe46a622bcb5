/*
 * Keeps the count of pointer hides and passes positions and buttons on from the pump and the
 * presenter. DetectMouseDriver must run before DetectMouse, since ResetMouse answers 0 until a
 * driver has been noted.
 */
#include "tutor/screen/mouse.h"

#include "tutor/records/run_state.h"

namespace vantolis {

void Mouse::DetectMouseDriver() {
  driver_installed_ = presenter_.HasMouse();
}

int Mouse::ResetMouse() {
  if (!driver_installed_) return 0;
  // A reset hides the pointer, as the driver does.
  hide_count_ = 1;
  presenter_.ShowMouse(false);
  return presenter_.HasMouse() ? 2 : 0;
}

void Mouse::DetectMouse(RunState& run) {
  run.MousePresent = ResetMouse() > 0;
}

void Mouse::ShowMousePointer() {
  // The count stops at 0, so extra shows are not saved up. After a reset (1) and one more hide
  // (2), two shows are needed before the pointer appears.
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

void Mouse::PlaceMousePointer(int x, int y) {
  presenter_.PlaceMouse(x, y);
}

void Mouse::WaitMouseRelease() {
  // The first look returns at once if no button is down; later ones sleep until the pointer
  // changes.
  for (InputLook look = InputLook::kAtOnce; pump_.PollPointer(look).buttons != 0;) {
    look = InputLook::kAfterWait;
  }
}

}  // namespace vantolis
