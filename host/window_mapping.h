#pragma once
// The window presenter's pure parts: the PC keystroke of a key pressed in the
// window, where the 640 x 350 picture lies in the window and how a pointer
// position there becomes the driver's coordinates, and the text screen drawn
// into the frame, whole or only where it changed. No window is involved, so
// each is tested with tables (host/window_presenter.cpp uses them). Nothing
// here names SDL: host/window_sdl_keys.h turns its key events into WindowKey.

#include <cstdint>
#include <optional>
#include <span>

#include "common/console_presenter.h"
#include "common/text_screen.h"

namespace vantolis {

// The screen's cells in the window's frame: 8 x 14 pixels each.
inline constexpr int kWindowCellWidth_px = 8;
inline constexpr int kWindowCellHeight_px = 14;

// The keys of the window's keyboard that the mapping tells apart; any other
// key is kOther.
enum class WindowKeyName : std::uint8_t {
  kOther,
  kLetter,    // number: 1 for a .. 26 for z
  kFunction,  // number: 1 for F1 .. 12 for F12
  kEnter,
  kBackspace,
  kEscape,
  kTab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kInsert,
  kDelete,
  kKeypadDigit,  // number: the digit
  kKeypadPeriod,
  kKeypadEnter,
};

struct WindowKey {
  WindowKeyName name = WindowKeyName::kOther;
  int number = 0;

  [[nodiscard]] static constexpr WindowKey Letter(char lower) {
    return {WindowKeyName::kLetter, lower - 'a' + 1};
  }
  [[nodiscard]] static constexpr WindowKey Function(int n) { return {WindowKeyName::kFunction, n}; }
  [[nodiscard]] static constexpr WindowKey KeypadDigit(int digit) {
    return {WindowKeyName::kKeypadDigit, digit};
  }
};

// The modifiers held (either Ctrl, either Shift) and whether Num Lock is on.
struct WindowModifiers {
  bool ctrl = false;
  bool shift = false;
  bool num_lock = false;
};

// The keystroke of a key going down with the modifiers, or nothing for a key
// whose character comes as text input instead.
[[nodiscard]] std::optional<KeyPress> KeyForWindowKey(WindowKey key, WindowModifiers mods);

// Where the picture lies in the renderer's output of w x h pixels: a 4:3
// area, centred, as on a PC monitor.
struct PictureArea {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};
[[nodiscard]] PictureArea FitPicture(int output_w, int output_h);

// A pointer at output position (x, y) over the picture, in driver
// coordinates: screen pixels in graphics mode; in text mode 8 units a cell
// across (the cells are 8 pixels wide) and 8 units a 14-pixel cell down.
// Positions off the picture are brought to its nearest edge.
[[nodiscard]] MouseReport PointerForWindow(double x, double y, const PictureArea& area,
                                           DisplayMode mode, int buttons);

// The other way: the output pixel at the top left of the picture's pixel
// under driver position (x, y), where the pointer is put.
struct OutputPoint {
  int x = 0;
  int y = 0;
};
[[nodiscard]] OutputPoint OutputPointFor(int x, int y, const PictureArea& area, DisplayMode mode);

// The text screen in the frame (640 x 350 ARGB pixels, row by row) with the
// cursor in the colour of the text under it: the two bottom pixel rows
// (thin) or the whole cell (block). With the screen the frame holds already,
// only the cells that differ and the cells of both cursors are drawn.
void DrawTextScreen(const TextScreen& screen, const TextScreen* shown,
                    std::span<std::uint32_t> frame);

}  // namespace vantolis
