// The window presenter's pure parts: keys, the pointer both ways, and the
// text screen in the frame, whole and by changes.

#include "host/window_mapping.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/indexed_image.h"
#include "common/pointer_units.h"
#include "host/fonts/cp437_font_8x14.h"

namespace vantolis {
namespace {

constexpr WindowModifiers kNone{};
constexpr WindowModifiers kCtrl{.ctrl = true};
constexpr WindowModifiers kShift{.shift = true};
constexpr WindowModifiers kNumLock{.num_lock = true};

WindowKey Named(WindowKeyName name) {
  return {name};
}

TEST(WindowKeys, EachKeyGivesItsPcCode) {
  using enum WindowKeyName;
  struct Case {
    WindowKey key;
    WindowModifiers mods;
    std::uint8_t ch;
    std::uint8_t scan;
  };
  // A key gives either a character with scan 0 or character 0 with a scan code. F1 to F10 run as
  // 58 plus the number, so F10 gives 68, but F11 jumps to 133; both sides of that step are listed.
  // Without Num Lock a keypad digit gives the code of a cursor key, as 8 and Up both give 72.
  const Case cases[] = {
      {Named(kUp), kNone, 0, 72},
      {Named(kDown), kNone, 0, 80},
      {Named(kLeft), kNone, 0, 75},
      {Named(kRight), kNone, 0, 77},
      {Named(kPageUp), kNone, 0, 73},
      {Named(kPageDown), kNone, 0, 81},
      {Named(kHome), kNone, 0, 71},
      {Named(kEnd), kNone, 0, 79},
      {Named(kInsert), kNone, 0, 82},
      {Named(kDelete), kNone, 0, 83},
      {WindowKey::Function(1), kNone, 0, 59},
      {WindowKey::Function(2), kNone, 0, 60},
      {WindowKey::Function(5), kNone, 0, 63},
      {WindowKey::Function(10), kNone, 0, 68},
      {WindowKey::Function(11), kNone, 0, 133},
      {WindowKey::Function(12), kNone, 0, 134},
      {Named(kEnter), kNone, 13, 0},
      {Named(kKeypadEnter), kNone, 13, 0},
      {Named(kBackspace), kNone, 8, 0},
      {Named(kEscape), kNone, 27, 0},
      {Named(kTab), kNone, 9, 0},
      {Named(kTab), kShift, 0, 15},
      {WindowKey::Letter('a'), kCtrl, 1, 0},
      {WindowKey::Letter('z'), kCtrl, 26, 0},
      {WindowKey::KeypadDigit(8), kNone, 0, 72},
      {WindowKey::KeypadDigit(2), kNone, 0, 80},
      {WindowKey::KeypadDigit(7), kNone, 0, 71},
      {WindowKey::KeypadDigit(3), kNone, 0, 81},
      {Named(kKeypadPeriod), kNone, 0, 83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key.name) << "/" << c.key.number
                                    << " ctrl " << c.mods.ctrl << " shift " << c.mods.shift);
    const auto key = KeyForWindowKey(c.key, c.mods);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->ch, c.ch);
    EXPECT_EQ(key->scan, c.scan);
  }
}

TEST(WindowKeys, CharactersAndTheNumberPadWithNumLockComeAsTextInput) {
  // Num Lock decides keypad 8: scan 72 without it in the test above, no key with it. Keypad 5
  // gives none either way.
  const struct {
    WindowKey key;
    WindowModifiers mods;
  } cases[] = {
      {WindowKey::Letter('a'), kNone},       {WindowKey::Letter('a'), kShift},
      {Named(WindowKeyName::kOther), kNone}, {WindowKey::KeypadDigit(8), kNumLock},
      {WindowKey::KeypadDigit(0), kNumLock}, {WindowKey::KeypadDigit(5), kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key " << static_cast<int>(c.key.name) << "/" << c.key.number);
    EXPECT_FALSE(KeyForWindowKey(c.key, c.mods));
  }
}

TEST(WindowPointer, ThePictureFillsACentredFourByThreeArea) {
  struct Case {
    int w, h;
    PictureArea area;
  };
  // The largest 4:3 area is centred in the window. At 1000 x 600 the height limits it: 600 * 4 / 3
  // = 800 wide, and the 200 left over gives x = 100. At 800 x 700 the width does: 800 * 3 / 4 =
  // 600 high, and the 100 left over gives y = 50.
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},
      {1000, 600, {100, 0, 800, 600}},  // bars left and right
      {800, 700, {0, 50, 800, 600}},    // bars above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const PictureArea a = FitPicture(c.w, c.h);
    EXPECT_EQ(a.x, c.area.x);
    EXPECT_EQ(a.y, c.area.y);
    EXPECT_EQ(a.w, c.area.w);
    EXPECT_EQ(a.h, c.area.h);
  }
}

// A pointer put on a cell is read back on that cell, for every cell and
// window shape: nothing swapped, mirrored or shifted.
TEST(WindowPointer, APointerPutOnACellIsReadBackOnIt) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1000, 600}, std::pair{800, 700}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    const PictureArea area = FitPicture(w, h);
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int col = 1; col <= kScreenColumns; ++col) {
        // The middle of the cell, in driver units.
        const int x = PointerXOfColumn(col) + kPointerUnitsPerCell / 2;
        // Half a cell keeps the point away from the cell's edges, where rounding to a window pixel
        // could tip it into the next cell.
        const int y = PointerYOfRow(row) + kPointerUnitsPerCell / 2;
        const OutputPoint out = OutputPointFor(x, y, area, DisplayMode::kText);
        const MouseReport back =
            PointerForWindow(out.x + 0.5, out.y + 0.5, area, DisplayMode::kText, 1);
        ASSERT_EQ(PointerColumn(back.x), col) << "row " << row;
        ASSERT_EQ(PointerRow(back.y), row) << "column " << col;
        ASSERT_EQ(back.buttons, 1);
      }
    }
  }
}

TEST(WindowPointer, PositionsAreScreenPixelsInGraphicsAndStayOnThePicture) {
  const PictureArea area = FitPicture(1280, 700);  // 933 wide from x = 173
  struct Case {
    double x, y;
    int px, py;
  };
  // Each position is scaled from the picture area to 640 x 350 and rounded down. At x = 10 the
  // point lies left of 173, so the column is held at 0, while y = 10 still gives 10 * 350 / 700 =
  // 5. At x = 1279 it lies past 173 + 933 = 1106, so the column is held at 639.
  const Case cases[] = {
      {area.x + 0.0, 0.0, 0, 0},
      {area.x + area.w - 0.5, area.h - 0.5, 639, 349},
      {area.x + area.w / 2.0, area.h / 2.0, 320, 175},
      {10.0, 10.0, 0, 5},         // on the bar left of the picture
      {1279.0, 699.0, 639, 349},  // on the bar right of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    const MouseReport r = PointerForWindow(c.x, c.y, area, DisplayMode::kGraphics, 0);
    EXPECT_EQ(r.x, c.px);
    EXPECT_EQ(r.y, c.py);
  }
}

// Zero has a clear top byte, while Colour sets it to FF, so a pixel the drawing missed matches no
// palette colour, black included.
std::vector<std::uint32_t> Frame() {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, 0);
}
std::uint32_t PixelAt(const std::vector<std::uint32_t>& frame, int x, int y) {
  return frame[static_cast<std::size_t>(y) * kGraphicsWidth + static_cast<std::size_t>(x)];
}
std::uint32_t Colour(int index) {
  return 0xFF000000U | kEgaPalette[static_cast<std::size_t>(index)];
}

TEST(WindowText, GlyphsAreDrawnLeftToRightFromTheHighBitInTheirColours) {
  TextScreen screen;
  // At takes column then row, counted from 1. The low four bits of the attribute are the text
  // colour, 14, and the high ones the background, 1.
  screen.At(3, 2) = Cell{'F', 0x1E};  // yellow on blue
  screen.cursor_shape = CursorShape::kHidden;
  auto frame = Frame();
  DrawTextScreen(screen, nullptr, frame);
  const auto& glyph = kCp437Font8x14['F'];
  int lit = 0;
  for (int y = 0; y < kWindowCellHeight_px; ++y) {
    for (int x = 0; x < kWindowCellWidth_px; ++x) {
      const bool on = (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
      lit += on ? 1 : 0;
      ASSERT_EQ(PixelAt(frame, 2 * kWindowCellWidth_px + x, kWindowCellHeight_px + y),
                on ? Colour(14) : Colour(1))
          << x << ", " << y;
    }
  }
  // A blank glyph would pass the comparison above without showing anything about bit order.
  EXPECT_GT(lit, 0);
  // "F" is not symmetric: a mirrored glyph would differ above.
  EXPECT_EQ(PixelAt(frame, 0, 0), Colour(0));
}

TEST(WindowText, TheCursorTakesTheTextColourOverTwoRowsOrTheWholeCell) {
  for (const CursorShape shape : {CursorShape::kNormal, CursorShape::kBlock}) {
    TextScreen screen;
    screen.At(10, 5) = Cell{' ', 0x4A};  // light green on red
    screen.cursor_col = 10;
    screen.cursor_row = 5;
    screen.cursor_shape = shape;
    auto frame = Frame();
    DrawTextScreen(screen, nullptr, frame);
    const int left = 9 * kWindowCellWidth_px;
    const int top = 4 * kWindowCellHeight_px;
    // With glyph rows counted from 0, the normal cursor covers the last two of the 14 rows, 12 and
    // 13; the block starts at row 0.
    const int first = shape == CursorShape::kBlock ? 0 : kWindowCellHeight_px - 2;
    for (int y = 0; y < kWindowCellHeight_px; ++y) {
      EXPECT_EQ(PixelAt(frame, left + 3, top + y), y >= first ? Colour(10) : Colour(4)) << y;
    }
  }
}

// Screens changed a little at a time, as a session changes them: the frame
// drawn from the changes alone equals the frame drawn whole every time.
TEST(WindowText, DrawingOnlyTheChangesEqualsAFullRedraw) {
  std::mt19937 random(11);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  TextScreen shown;
  auto incremental = Frame();
  DrawTextScreen(shown, nullptr, incremental);
  for (int step = 0; step < 300; ++step) {
    TextScreen next = shown;
    // Zero to eleven cells change, and the same cell may be hit twice. Adding 1 keeps columns and
    // rows in the range that At counts from 1. Attributes stay below 128, so their top bit is
    // never set.
    for (int k = pick(12); k > 0; --k) {
      next.At(1 + pick(kScreenColumns), 1 + pick(kScreenRows)) =
          Cell{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(128))};
    }
    // The cursor moves apart from the cells, so some steps must restore the cell it left though
    // its content is unchanged.
    if (pick(3) == 0) {
      next.cursor_col = 1 + pick(kScreenColumns);
      next.cursor_row = 1 + pick(kScreenRows);
    }
    if (pick(5) == 0) next.cursor_shape = static_cast<CursorShape>(pick(3));
    // The frame must hold the drawing of shown on entry, since it is updated from the differences
    // between the two screens; shown therefore moves on to next only after this call.
    DrawTextScreen(next, &shown, incremental);
    auto full = Frame();
    DrawTextScreen(next, nullptr, full);
    ASSERT_EQ(incremental, full) << "step " << step;
    shown = next;
  }
}

}  // namespace
}  // namespace vantolis
