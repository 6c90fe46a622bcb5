/*
 * Converts between the window's terms and a PC's: pressed keys become keystrokes, pointer
 * positions are scaled both ways, and text cells become ARGB pixels. Nothing is remembered between
 * calls, so the caller passes in the picture area, the display mode and the screen last drawn. The
 * area from FitPicture is what PointerForWindow and OutputPointFor scale by, so both must get one
 * worked out for the current output size. DrawTextScreen paints cells first and the cursor over
 * them.
 */
#include "host/window_mapping.h"

#include <algorithm>

#include "common/indexed_image.h"
#include "common/pc_keys.h"
#include "common/pointer_units.h"
#include "host/fonts/cp437_font_8x14.h"

namespace vantolis {
namespace {

// The mask keeps the index within the 16 palette entries, so 17 gives colour 1; the top byte makes
// each pixel opaque.
std::uint32_t Argb(int colour) {
  return 0xFF000000U | kEgaPalette[static_cast<std::size_t>(colour & 0x0F)];
}

// A key without a character carries 0 as its character and is known by its scan code; Char below
// does the reverse.
KeyPress Scan(ScanCode scan) {
  return KeyPress{0, Code(scan)};
}
KeyPress Char(KeyCode key) {
  return KeyPress{Code(key), 0};
}

// The cursor key a number-pad key stands for without Num Lock.
std::optional<ScanCode> KeypadScan(WindowKey k) {
  if (k.name == WindowKeyName::kKeypadPeriod) return ScanCode::kDelete;
  if (k.name != WindowKeyName::kKeypadDigit) return std::nullopt;
  switch (k.number) {
    case 7:
      return ScanCode::kHome;
    case 8:
      return ScanCode::kUp;
    case 9:
      return ScanCode::kPageUp;
    case 4:
      return ScanCode::kLeft;
    case 6:
      return ScanCode::kRight;
    case 1:
      return ScanCode::kEnd;
    case 2:
      return ScanCode::kDown;
    case 3:
      return ScanCode::kPageDown;
    case 0:
      return ScanCode::kInsert;
    default:
      return std::nullopt;  // 5 has no cursor key
  }
}

// The keys without a character, and those with one that text input does not
// bring (Enter, Backspace, Esc, Tab).
std::optional<KeyPress> NamedKey(WindowKeyName k, bool shift) {
  switch (k) {
    case WindowKeyName::kEnter:
    case WindowKeyName::kKeypadEnter:
      return Char(KeyCode::kEnter);
    case WindowKeyName::kBackspace:
      return Char(KeyCode::kBackspace);
    case WindowKeyName::kEscape:
      return Char(KeyCode::kEscape);
    case WindowKeyName::kTab:
      return shift ? Scan(ScanCode::kShiftTab) : Char(KeyCode::kTab);
    case WindowKeyName::kUp:
      return Scan(ScanCode::kUp);
    case WindowKeyName::kDown:
      return Scan(ScanCode::kDown);
    case WindowKeyName::kLeft:
      return Scan(ScanCode::kLeft);
    case WindowKeyName::kRight:
      return Scan(ScanCode::kRight);
    case WindowKeyName::kPageUp:
      return Scan(ScanCode::kPageUp);
    case WindowKeyName::kPageDown:
      return Scan(ScanCode::kPageDown);
    case WindowKeyName::kHome:
      return Scan(ScanCode::kHome);
    case WindowKeyName::kEnd:
      return Scan(ScanCode::kEnd);
    case WindowKeyName::kInsert:
      return Scan(ScanCode::kInsert);
    case WindowKeyName::kDelete:
      return Scan(ScanCode::kDelete);
    default:
      return std::nullopt;  // characters come as text input
  }
}

// The place of pixel (x, y) in the frame, worked out in std::size_t.
std::size_t FrameIndex(int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(kGraphicsWidth) +
         static_cast<std::size_t>(x);
}

// `col` and `row` count from 1, pixels from 0: column 2, row 2 starts at pixel (8, 14). All pixels
// of the cell are written, background too, so whatever was there, a cursor included, is gone.
void DrawCell(const TextScreen& screen, int col, int row, std::span<std::uint32_t> frame) {
  const Cell cell = screen.At(col, row);
  const std::uint32_t fg = Argb(Foreground(cell.attr));
  const std::uint32_t bg = Argb(Background(cell.attr));
  const auto& glyph = kCp437Font8x14[cell.ch];
  for (int y = 0; y < kWindowCellHeight_px; ++y) {
    const std::size_t start =
        FrameIndex((col - 1) * kWindowCellWidth_px, (row - 1) * kWindowCellHeight_px + y);
    const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
    for (int x = 0; x < kWindowCellWidth_px; ++x) {
      // The high bit is the leftmost pixel: 0xC0 lights x = 0 and 1.
      frame[start + static_cast<std::size_t>(x)] = (bits & (0x80 >> x)) != 0 ? fg : bg;
    }
  }
}

// A position off the screen counts as hidden. Both callers rely on this before they look up the
// cell or write its pixels, which would otherwise fall outside the screen and the frame.
bool CursorShown(const TextScreen& screen) {
  return screen.cursor_shape != CursorShape::kHidden && screen.cursor_col >= 1 &&
         screen.cursor_col <= kScreenColumns && screen.cursor_row >= 1 &&
         screen.cursor_row <= kScreenRows;
}

void DrawCursor(const TextScreen& screen, std::span<std::uint32_t> frame) {
  if (!CursorShown(screen)) return;
  const std::uint32_t colour =
      Argb(Foreground(screen.At(screen.cursor_col, screen.cursor_row).attr));
  // The thin cursor fills pixel rows 12 and 13 of the cell's 14; the block starts at 0 and covers
  // the character.
  const int first = screen.cursor_shape == CursorShape::kBlock ? 0 : kWindowCellHeight_px - 2;
  for (int y = first; y < kWindowCellHeight_px; ++y) {
    const std::size_t start = FrameIndex((screen.cursor_col - 1) * kWindowCellWidth_px,
                                         (screen.cursor_row - 1) * kWindowCellHeight_px + y);
    std::fill_n(frame.begin() + static_cast<std::ptrdiff_t>(start), kWindowCellWidth_px, colour);
  }
}

bool SameCell(const Cell& a, const Cell& b) {
  return a.ch == b.ch && a.attr == b.attr;
}

}  // namespace

std::optional<KeyPress> KeyForWindowKey(WindowKey k, WindowModifiers mods) {
  if (k.name == WindowKeyName::kFunction && k.number >= 1 && k.number <= 12) {
    return KeyPress{0, FunctionKeyScan(k.number)};
  }
  // With Num Lock on, a pad digit passes this line and ends in NamedKey as nothing, since its
  // character arrives as text input. Pad 5 gives nothing here in either state.
  if (const auto pad = KeypadScan(k); pad && !mods.num_lock) return Scan(*pad);
  // The letter's number is its control code: Ctrl+C has number 3 and gives character 3. Without
  // Ctrl the letter is left to text input.
  if (mods.ctrl && k.name == WindowKeyName::kLetter && k.number >= 1 && k.number <= 26) {
    return KeyPress{static_cast<std::uint8_t>(k.number), 0};
  }
  return NamedKey(k.name, mods.shift);
}

PictureArea FitPicture(int w, int h) {
  PictureArea area{0, 0, w, h};
  // Cross-multiplying compares w/h with 4/3 in integers. An output of 1920 x 1080 is too wide
  // (5760 > 4320), so the picture is 1440 wide at x = 240; 600 x 800 is too tall, giving a height
  // of 450 at y = 175.
  if (w * 3 > h * 4) {
    area.w = h * 4 / 3;
    area.x = (w - area.w) / 2;
  } else {
    area.h = w * 3 / 4;
    area.y = (h - area.h) / 2;
  }
  return area;
}

MouseReport PointerForWindow(double x, double y, const PictureArea& area, DisplayMode mode,
                             int buttons) {
  // std::max avoids dividing by zero when the area is empty. The clamp comes after scaling, so a
  // pointer in the black border lands on the first or last pixel.
  const int px = std::clamp(static_cast<int>((x - area.x) * kGraphicsWidth / std::max(1, area.w)),
                            0, kGraphicsWidth - 1);
  const int py = std::clamp(static_cast<int>((y - area.y) * kGraphicsHeight / std::max(1, area.h)),
                            0, kGraphicsHeight - 1);
  MouseReport report;
  report.buttons = buttons;
  report.x = px;
  // Whole cells and the rest within a cell are scaled separately: pixel row 20 is 1 * 8 + 6 * 8 /
  // 14 = 11, and the last, 349, is 199. Across, pixels and units are equal, so x needs no such
  // step.
  report.y = mode == DisplayMode::kText
                 ? py / kWindowCellHeight_px * kPointerUnitsPerCell +
                       py % kWindowCellHeight_px * kPointerUnitsPerCell / kWindowCellHeight_px
                 : py;
  return report;
}

OutputPoint OutputPointFor(int x, int y, const PictureArea& area, DisplayMode mode) {
  // Text units go back to pixel rows first: y = 8 becomes 112 / 8 = 14, the top of the second text
  // row.
  const int py = mode == DisplayMode::kText ? y * kWindowCellHeight_px / kPointerUnitsPerCell : y;
  return {area.x + x * area.w / kGraphicsWidth, area.y + py * area.h / kGraphicsHeight};
}

void DrawTextScreen(const TextScreen& screen, const TextScreen* shown,
                    std::span<std::uint32_t> frame) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      // Skipping is right only if `shown` is exactly what the frame holds; a null `shown` draws
      // every cell.
      if (shown != nullptr && SameCell(screen.At(col, row), shown->At(col, row))) continue;
      DrawCell(screen, col, row, frame);
    }
  }
  if (shown != nullptr && CursorShown(*shown)) {
    // The old cursor's cell as the screen now has it, unless drawn above.
    DrawCell(screen, shown->cursor_col, shown->cursor_row, frame);
  }
  // Last, because DrawCell would paint over the cursor; it is also drawn when no cell changed, as
  // it may have moved.
  DrawCursor(screen, frame);
}

}  // namespace vantolis
