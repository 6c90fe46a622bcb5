#pragma once
// The presenter for tests: keys and mouse events come from a script, the
// screen is read back from the console's model, and every tone, pause and
// picture is recorded. When the program waits for input after the script has
// run out, ScriptExhausted is thrown, so a test never hangs.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/console_presenter.h"

namespace vantolis {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the test script has no more input") {}
};

class ScriptedPresenter : public ConsolePresenter {
 public:
  // One step of the script. Each wait for input takes the next step: a key
  // goes to the key queue, a mouse step changes the pointer state.
  struct Step {
    enum class Kind { kKey, kMouse, kClose } kind = Kind::kKey;
    KeyPress key{};
    MouseReport mouse{};
  };

  explicit ScriptedPresenter(bool has_mouse = false) : has_mouse_(has_mouse) {}

  // Script building; each returns *this so steps can be chained.
  ScriptedPresenter& Key(std::uint8_t ch);
  ScriptedPresenter& Scan(std::uint8_t scan);  // a key without a character
  ScriptedPresenter& Type(std::string_view text);
  ScriptedPresenter& Enter() { return Key(13); }
  ScriptedPresenter& MouseAt(int x, int y, int buttons = 0);
  // The session is closed here (window closed, SIGTERM, SIGHUP): this wait
  // and every later one throw SessionClosed.
  ScriptedPresenter& CloseSession();
  // Moves to the cell (1-based column and row) and presses then releases.
  ScriptedPresenter& ClickCell(int col, int row, int button = 1);

  // ConsolePresenter
  void PresentText(const TextScreen& screen) override;
  void PresentGraphics(const IndexedImage& picture) override;
  bool WaitForInput(int timeout_ms) override;
  // Each wait takes the next step, as WaitForInput; with no step left and no
  // limit it would block for good, so ScriptExhausted is thrown even while
  // keys wait.
  bool WaitForNewInput(int timeout_ms) override;
  std::optional<KeyPress> TakeKey() override;
  [[nodiscard]] bool HasMouse() const override { return has_mouse_; }
  [[nodiscard]] MouseReport Mouse() const override { return mouse_; }
  void PlaceMouse(int x, int y) override;
  void ShowMouse(bool visible) override { mouse_visible_ = visible; }
  void StartTone(int hz) override { tones_.push_back(hz); }
  void StopTone() override { tones_.push_back(0); }
  void Sleep(int ms) override { slept_ms_ += ms; }

  // What the program did.
  // The text screen as last presented (what a student would see now).
  [[nodiscard]] const TextScreen& shown_text() const { return last_text_; }
  [[nodiscard]] const std::vector<int>& tones() const { return tones_; }  // 0: silence
  [[nodiscard]] long slept_ms() const { return slept_ms_; }
  [[nodiscard]] DisplayMode mode() const { return mode_; }
  [[nodiscard]] const IndexedImage& last_picture() const { return picture_; }
  [[nodiscard]] int pictures_shown() const { return pictures_shown_; }
  [[nodiscard]] bool mouse_visible() const { return mouse_visible_; }
  [[nodiscard]] std::size_t steps_left() const { return script_.size(); }
  // Screens captured each time the program waited for a key with an empty queue.
  [[nodiscard]] const std::vector<TextScreen>& screens_at_waits() const { return waits_; }

  // How many waits with an empty script are allowed (polling loops) before
  // the script counts as exhausted.
  static constexpr int kIdlePollsAllowed = 2000;

 private:
  bool has_mouse_;
  std::deque<Step> script_;
  std::deque<KeyPress> keys_;
  MouseReport mouse_{};
  bool mouse_visible_ = false;
  std::vector<int> tones_;
  long slept_ms_ = 0;
  DisplayMode mode_ = DisplayMode::kText;
  IndexedImage picture_{};
  int pictures_shown_ = 0;
  int idle_polls_ = 0;
  bool closed_ = false;
  TextScreen last_text_{};
  std::vector<TextScreen> waits_;
};

}  // namespace vantolis
