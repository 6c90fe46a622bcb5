#pragma once
// What the console needs from the host: a place to show the text screen (and,
// taking turns with it, a graphics picture), the keyboard, the mouse and the
// speaker. Implementations: the terminal (ncursesw), the window (SDL2) and the
// scripted one for tests. No host library type appears here.

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "common/indexed_image.h"
#include "common/text_screen.h"

namespace vantolis {

// One keystroke as the PC keyboard gives it: a character code, or 0 and the
// scan code for a key without a character (59 F1, 60 F2, 72 Up, 73 PgUp,
// 75 Left, 77 Right, 80 Down, 81 PgDn).
struct KeyPress {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// The pointer in driver coordinates (8 units per text cell in text mode, pixels
// in graphics mode) and the buttons (bit 0 left, bit 1 right).
struct MouseReport {
  int x = 0;
  int y = 0;
  int buttons = 0;
};

// Thrown by WaitForInput when the session was closed under the program: the
// window was closed, or SIGTERM or SIGHUP arrived (the terminal went away).
// Every later WaitForInput throws it again, so nothing can wait on a closed
// session. The program's main decides what to save before it ends.
struct SessionClosed : std::runtime_error {
  SessionClosed() : std::runtime_error("the session was closed") {}
};

enum class DisplayMode : std::uint8_t { kText, kGraphics };

class ConsolePresenter {
 public:
  virtual ~ConsolePresenter() = default;

  // Shows the text screen as it is now. The console calls it before each wait
  // for input and before each pause, so the student always sees the latest
  // state; an implementation may skip work when nothing changed.
  virtual void PresentText(const TextScreen& screen) = 0;
  // Shows a graphics picture in place of the text screen until the next
  // PresentText. Called each time the picture changes enough to be seen.
  virtual void PresentGraphics(const IndexedImage& picture) = 0;

  // Waits at most `timeout_ms` (0: do not wait, -1: no limit) for input and
  // takes what came into the key queue and the mouse state; it may return
  // early after any input. Returns whether a key is waiting. Throws
  // SessionClosed once the session has been closed (see above).
  virtual bool WaitForInput(int timeout_ms) = 0;
  // The same, but keys already waiting do not end the wait: only input that
  // comes now, a signal or the deadline does. For a loop that does not take
  // keys (the wait for a released button), which would otherwise spin while a
  // key waits.
  virtual bool WaitForNewInput(int timeout_ms) = 0;
  // Takes the oldest waiting keystroke, if any; never waits.
  virtual std::optional<KeyPress> TakeKey() = 0;

  // Whether a pointing device can be had at all on this host.
  [[nodiscard]] virtual bool HasMouse() const = 0;
  // The latest pointer state; never waits.
  [[nodiscard]] virtual MouseReport Mouse() const = 0;
  // Moves the pointer (where the host cannot warp it, the position is
  // remembered and reported until the pointer really moves).
  virtual void PlaceMouse(int x, int y) = 0;
  virtual void ShowMouse(bool visible) = 0;

  // The speaker: a tone of `hz` until StopTone.
  virtual void StartTone(int hz) = 0;
  virtual void StopTone() = 0;
  // Waits `ms` milliseconds (a scripted presenter only notes it).
  virtual void Sleep(int ms) = 0;
};

}  // namespace vantolis
