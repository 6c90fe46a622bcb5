#pragma once
// The text console both programs draw on: an 80 x 25 colour screen with an
// active window, the keyboard with PC key codes, line input and the speaker.
// Positions are 1-based and relative to the active window.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/console_presenter.h"
#include "common/text_screen.h"

namespace vantolis {

class Console {
 public:
  explicit Console(ConsolePresenter& presenter);

  // Mode 3 (80 x 25 colour): clears the screen and makes it the whole window.
  void SetTextMode(int mode);
  [[nodiscard]] int TextMode() const { return mode_; }

  void SetWindow(int left, int top, int right, int bottom);
  void ClearWindow();
  void ClearToLineEnd();
  void DeleteLine();
  // A position outside the window leaves the cursor where it is.
  void MoveCursor(int col, int row);
  [[nodiscard]] int CursorColumn() const { return screen_.cursor_col - left_ + 1; }
  [[nodiscard]] int CursorRow() const { return screen_.cursor_row - top_ + 1; }

  void SetTextColour(int colour) { fg_ = static_cast<std::uint8_t>(colour & 0x0F); }
  // Only the low three bits count: 9 shows as 1 (blue), 15 as 7 (light grey).
  void SetBackColour(int colour) { bg_ = static_cast<std::uint8_t>(colour & 0x07); }
  [[nodiscard]] int TextColour() const { return fg_; }
  [[nodiscard]] int BackColour() const { return bg_; }

  // Writes code-page-437 bytes at the cursor; the cursor wraps after the
  // window's right edge and the window scrolls when its bottom line overflows.
  void WriteText(std::string_view text);
  void WriteChar(std::uint8_t ch);
  void EndLine();

  // A typed line up to Enter, echoed; Backspace removes the last character; at
  // most 126 characters are taken. Enter ends the line on screen.
  std::string ReadLine();
  // A keystroke is waiting (it is not taken). A poll: it answers at once
  // from what has arrived.
  bool KeyWaiting();
  // The scan code of a key without a character is still to be read (the 0
  // that begins it has been).
  [[nodiscard]] bool ScanPending() const { return pending_scan_.has_value(); }
  // Waits for a keystroke and takes it: its character, or 0 and then its scan
  // code on the next call.
  std::uint8_t ReadKeyCode();

  void StartTone(int hz) { presenter_.StartTone(hz); }
  void Pause(int ms);
  void StopTone() { presenter_.StopTone(); }

  void SetCursorShape(CursorShape shape) { screen_.cursor_shape = shape; }

  // Shows the screen now (the console also does so before every wait). While
  // the display shows a graphics picture the text screen is not shown.
  void Present();
  // Whether the display shows the text screen or a graphics picture; the
  // graphics surface switches it when a picture starts and ends.
  void SetDisplayMode(DisplayMode mode) { display_ = mode; }
  [[nodiscard]] DisplayMode display_mode() const { return display_; }
  // The whole screen blank (grey on black), as a video mode switch leaves it;
  // the window and the colours are kept, the cursor goes to the window's
  // top-left corner.
  void BlankScreen();

  [[nodiscard]] const TextScreen& screen() const { return screen_; }
  [[nodiscard]] ConsolePresenter& presenter() { return presenter_; }
  [[nodiscard]] int WindowLeft() const { return left_; }
  [[nodiscard]] int WindowTop() const { return top_; }
  [[nodiscard]] int WindowRight() const { return right_; }
  [[nodiscard]] int WindowBottom() const { return bottom_; }

 private:
  [[nodiscard]] std::uint8_t Attr() const { return static_cast<std::uint8_t>(fg_ | (bg_ << 4)); }
  void BlankRow(int row, int from_col);
  void ScrollUp();
  void NextLine();

  ConsolePresenter& presenter_;
  TextScreen screen_;
  int mode_ = 3;
  int left_ = 1, top_ = 1, right_ = kScreenColumns, bottom_ = kScreenRows;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  std::optional<std::uint8_t> pending_scan_;
  static constexpr std::chrono::milliseconds kFrame{16};
  std::chrono::steady_clock::time_point presented_at_{};
  DisplayMode display_ = DisplayMode::kText;
};

}  // namespace vantolis
