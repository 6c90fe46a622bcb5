#pragma once
// The one pump of the tutor's poll loops (the menu line, the pull-down boxes,
// the prompts, the waits for a released button): every poll waits here, once,
// for host input, and then reads the key queue and the pointer without
// waiting again. How a poll waits (today at most kPollWait_ms, so that the
// loops do not spin) is decided here and nowhere else.

#include "common/console.h"
#include "common/console_presenter.h"

namespace vantolis {

// What one poll found: whether a keystroke waits to be read, and the pointer
// as it is after the wait.
struct PolledInput {
  bool key_waiting = false;
  MouseReport pointer{};
};

class InputPump {
 public:
  explicit InputPump(ConsolePresenter& presenter) : presenter_(presenter) {}

  // The screen shown, then one wait, unless the console holds the scan code
  // of a key already begun (it is read at once).
  PolledInput Poll(Console& console) {
    if (console.ScanPending()) return {true, presenter_.Mouse()};
    console.Present();
    const bool key = Wait();
    return {key, presenter_.Mouse()};
  }

  // One wait, then the pointer (for the loops that wait for a button only).
  MouseReport PollPointer() {
    (void)Wait();
    return presenter_.Mouse();
  }

  // The pointer now, without waiting: for a poll that has just waited.
  [[nodiscard]] MouseReport Pointer() const { return presenter_.Mouse(); }

  [[nodiscard]] ConsolePresenter& presenter() { return presenter_; }

  // How long one poll waits for host input when none has come.
  static constexpr int kPollWait_ms = 10;

 private:
  // The only wait of the tutor's poll loops. Answers whether a key waits.
  bool Wait() { return presenter_.WaitForInput(kPollWait_ms); }

  ConsolePresenter& presenter_;
};

}  // namespace vantolis
