#pragma once
// The one pump of the tutor's poll loops (the menu line, the pull-down boxes,
// the prompts, the waits for a released button): every poll takes in host
// input here, once, and then reads the key queue and the pointer without
// doing so again. How a poll waits is decided here and nowhere else: a loop's
// first poll answers at once from what has arrived; a poll after a pass that
// found nothing to do blocks until input comes (a key, news of the pointer),
// a signal closes the session, or, in the presenters, a deadline the program
// set passes. An idle tutor so sleeps: no periodic wake-up.

#include <cstdint>

#include "common/console.h"
#include "common/console_presenter.h"

namespace vantolis {

// How a poll looks at the input: at once, or after blocking until input
// comes (a loop's poll after a pass that found nothing to do).
enum class InputLook : std::uint8_t { kAtOnce, kAfterWait };

// What one poll found: whether a keystroke waits to be read, and the pointer
// as it is after the wait.
struct PolledInput {
  bool key_waiting = false;
  MouseReport pointer{};
};

class InputPump {
 public:
  // `console`, where there is one, is shown before a pointer poll blocks.
  explicit InputPump(ConsolePresenter& presenter, Console* console = nullptr)
      : presenter_(presenter), console_(console) {}

  // The screen shown, then one look, unless the console holds the scan code
  // of a key already begun (it is read at once).
  PolledInput Poll(Console& console, InputLook look = InputLook::kAtOnce) {
    if (console.ScanPending()) return {true, presenter_.Mouse()};
    console.Present();
    const bool key = Look(look);
    return {key, presenter_.Mouse()};
  }

  // One look, then the pointer (for the loops that wait for a button only).
  MouseReport PollPointer(InputLook look = InputLook::kAtOnce) {
    if (look == InputLook::kAfterWait && console_ != nullptr) console_->Present();
    // No key is taken here, so a waiting key must not end the wait.
    if (look == InputLook::kAfterWait) {
      (void)presenter_.WaitForNewInput(-1);
    } else {
      (void)Look(look);
    }
    return presenter_.Mouse();
  }

  // The pointer now, without waiting: for a poll that has just waited.
  [[nodiscard]] MouseReport Pointer() const { return presenter_.Mouse(); }

  [[nodiscard]] ConsolePresenter& presenter() { return presenter_; }

  // The only wait of the tutor's poll loops. Answers whether a key waits.
  bool Look(InputLook look) { return presenter_.WaitForInput(look == InputLook::kAtOnce ? 0 : -1); }

 private:
  ConsolePresenter& presenter_;
  Console* console_;
};

}  // namespace vantolis
