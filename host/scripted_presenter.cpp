/*
 * Feeds a program scripted input and records what it shows. The building methods append steps to
 * one queue; each wait moves at most one step into the key queue or the pointer state, and TakeKey
 * then empties the key queue independently of the script.
 */
#include "host/scripted_presenter.h"

#include "common/pointer_units.h"

namespace vantolis {

ScriptedPresenter& ScriptedPresenter::Key(std::uint8_t ch) {
  script_.push_back({Step::Kind::kKey, KeyPress{ch, 0}, {}});
  return *this;
}

ScriptedPresenter& ScriptedPresenter::Scan(std::uint8_t scan) {
  script_.push_back({Step::Kind::kKey, KeyPress{0, scan}, {}});
  return *this;
}

ScriptedPresenter& ScriptedPresenter::Type(std::string_view text) {
  for (const char c : text) Key(static_cast<std::uint8_t>(c));
  return *this;
}

ScriptedPresenter& ScriptedPresenter::MouseAt(int x, int y, int buttons) {
  script_.push_back({Step::Kind::kMouse, {}, MouseReport{x, y, buttons}});
  return *this;
}

// Queues three steps, so the program needs three waits to see the pointer arrive, the button go
// down and come up again.
ScriptedPresenter& ScriptedPresenter::ClickCell(int col, int row, int button) {
  const int x = PointerXOfColumn(col);
  const int y = PointerYOfRow(row);
  MouseAt(x, y, 0);
  MouseAt(x, y, button);
  return MouseAt(x, y, 0);
}

void ScriptedPresenter::PresentText(const TextScreen& screen) {
  mode_ = DisplayMode::kText;
  last_text_ = screen;
}

void ScriptedPresenter::PresentGraphics(const IndexedImage& picture) {
  mode_ = DisplayMode::kGraphics;
  picture_ = picture;
  ++pictures_shown_;
}

ScriptedPresenter& ScriptedPresenter::CloseSession() {
  script_.push_back({Step::Kind::kClose, {}, {}});
  return *this;
}

bool ScriptedPresenter::WaitForInput(int timeout_ms) {
  // A close step takes effect as soon as it is at the front, even while keys are still queued, and
  // closed_ makes later waits throw too.
  if (!closed_ && !script_.empty() && script_.front().kind == Step::Kind::kClose) {
    script_.pop_front();
    closed_ = true;
  }
  if (closed_) throw SessionClosed();
  if (keys_.empty() && script_.empty()) {
    // An endless wait fails at once; timed waits may come up empty 2000 times in a row, and the
    // next one throws.
    if (timeout_ms < 0 || ++idle_polls_ > kIdlePollsAllowed) throw ScriptExhausted();
    return false;
  }
  // Captured before the step is taken, so it is the screen the program showed while waiting.
  if (keys_.empty()) waits_.push_back(last_text_);
  if (!script_.empty()) {
    idle_polls_ = 0;
    const Step step = script_.front();
    script_.pop_front();
    if (step.kind == Step::Kind::kKey) {
      keys_.push_back(step.key);
    } else {
      mouse_ = step.mouse;
    }
  }
  // A mouse step alone gives false; the caller has to look at Mouse() to notice it.
  return !keys_.empty();
}

bool ScriptedPresenter::WaitForNewInput(int timeout_ms) {
  if (!closed_ && script_.empty() && timeout_ms < 0) throw ScriptExhausted();
  return WaitForInput(timeout_ms);
}

std::optional<KeyPress> ScriptedPresenter::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

// The buttons keep the state of the last mouse step.
void ScriptedPresenter::PlaceMouse(int x, int y) {
  mouse_.x = x;
  mouse_.y = y;
}

}  // namespace vantolis
