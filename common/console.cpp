/*
 * Keeps the text screen in memory and hands it to the presenter. Writing and clearing change only
 * the cells; they become visible through Present, which pauses, key polls and key reads call first
 * and finished lines call at most once a frame. Window edges and cursor are stored as absolute
 * screen positions, and the cursor stays inside the window. Keys come in through ReadKeyCode, on
 * which ReadLine builds its echoed line.
 */
#include "common/console.h"

#include "common/pc_keys.h"

namespace vantolis {

Console::Console(ConsolePresenter& presenter) : presenter_(presenter) {}

void Console::SetTextMode(int mode) {
  mode_ = mode;
  fg_ = 7;
  bg_ = 0;
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  ClearWindow();
}

void Console::SetWindow(int left, int top, int right, int bottom) {
  // A rectangle that is empty or leaves the screen changes nothing, so the loops over the window
  // can index the cells without checks of their own.
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom) {
    return;
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  screen_.cursor_col = left_;
  screen_.cursor_row = top_;
}

void Console::BlankRow(int row, int from_col) {
  for (int col = from_col; col <= right_; ++col) screen_.At(col, row) = Cell{' ', Attr()};
}

void Console::ClearWindow() {
  for (int row = top_; row <= bottom_; ++row) BlankRow(row, left_);
  screen_.cursor_col = left_;
  screen_.cursor_row = top_;
}

void Console::ClearToLineEnd() {
  BlankRow(screen_.cursor_row, screen_.cursor_col);
}

void Console::DeleteLine() {
  // Works downwards, since each row must be copied up before it is overwritten by the one below.
  for (int row = screen_.cursor_row; row < bottom_; ++row) {
    for (int col = left_; col <= right_; ++col) screen_.At(col, row) = screen_.At(col, row + 1);
  }
  BlankRow(bottom_, left_);
}

void Console::MoveCursor(int col, int row) {
  const int abs_col = left_ + col - 1;
  const int abs_row = top_ + row - 1;
  if (col < 1 || row < 1 || abs_col > right_ || abs_row > bottom_) return;
  screen_.cursor_col = abs_col;
  screen_.cursor_row = abs_row;
}

void Console::ScrollUp() {
  for (int row = top_; row < bottom_; ++row) {
    for (int col = left_; col <= right_; ++col) screen_.At(col, row) = screen_.At(col, row + 1);
  }
  BlankRow(bottom_, left_);
}

void Console::NextLine() {
  screen_.cursor_col = left_;
  if (screen_.cursor_row < bottom_) {
    ++screen_.cursor_row;
  } else {
    ScrollUp();
  }
}

void Console::WriteChar(std::uint8_t ch) {
  screen_.At(screen_.cursor_col, screen_.cursor_row) = Cell{ch, Attr()};
  // The wrap comes right after the write, not before the next one, so filling the window's bottom
  // right cell scrolls at once.
  if (screen_.cursor_col < right_) {
    ++screen_.cursor_col;
  } else {
    NextLine();
  }
}

void Console::WriteText(std::string_view text) {
  for (const char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

void Console::EndLine() {
  NextLine();
  // A line is written: shown at once, unless the screen was shown less than a
  // frame ago (then the next wait or line shows it), so that a program busy
  // between its lines (copying, printing) shows each one without drawing a
  // long text line by line.
  if (std::chrono::steady_clock::now() - presented_at_ >= kFrame) Present();
}

void Console::Present() {
  if (display_ != DisplayMode::kText) return;
  presenter_.PresentText(screen_);
  presented_at_ = std::chrono::steady_clock::now();
}

void Console::BlankScreen() {
  for (auto& row : screen_.cells) row.fill(Cell{});
  screen_.cursor_col = left_;
  screen_.cursor_row = top_;
}

void Console::Pause(int ms) {
  Present();
  presenter_.Sleep(ms);
}

bool Console::KeyWaiting() {
  // The second half of a key already taken counts as waiting, though the presenter's queue may be
  // empty.
  if (pending_scan_) return true;
  Present();
  return presenter_.WaitForInput(0);
}

std::uint8_t Console::ReadKeyCode() {
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  Present();
  for (;;) {
    if (auto key = presenter_.TakeKey()) {
      // Up arrives as character 0 with scan code 72: this call returns 0 and the next returns 72
      // without waiting.
      if (key->ch == 0) pending_scan_ = key->scan;
      return key->ch;
    }
    presenter_.WaitForInput(-1);
  }
}

std::string Console::ReadLine() {
  constexpr std::size_t kMaxLine = 126;
  std::string line;
  for (;;) {
    const std::uint8_t k = ReadKeyCode();
    if (k == 0) {
      // Left unread, the scan code would pass for typed text on the next turn: the 72 of Up is the
      // letter H.
      ReadKeyCode();  // a key without a character adds nothing
    } else if (k == Code(KeyCode::kEnter)) {
      EndLine();
      return line;
    } else if (k == Code(KeyCode::kBackspace)) {
      if (!line.empty()) {
        line.pop_back();
        if (screen_.cursor_col > left_) {
          --screen_.cursor_col;
          screen_.At(screen_.cursor_col, screen_.cursor_row) = Cell{' ', Attr()};
        }
      }
    } else if (k >= 32 && line.size() < kMaxLine) {
      line.push_back(static_cast<char>(k));
      WriteChar(k);
    }
  }
}

}  // namespace vantolis
