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

TEST(WindowKeys, EachKeyGivesItsPcCode) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t mods;
    std::uint8_t ch;
    std::uint8_t scan;
  };
  const Case cases[] = {
      {SDLK_UP, 0, 0, 72},        {SDLK_DOWN, 0, 0, 80},
      {SDLK_LEFT, 0, 0, 75},      {SDLK_RIGHT, 0, 0, 77},
      {SDLK_PAGEUP, 0, 0, 73},    {SDLK_PAGEDOWN, 0, 0, 81},
      {SDLK_HOME, 0, 0, 71},      {SDLK_END, 0, 0, 79},
      {SDLK_INSERT, 0, 0, 82},    {SDLK_DELETE, 0, 0, 83},
      {SDLK_F1, 0, 0, 59},        {SDLK_F2, 0, 0, 60},
      {SDLK_F5, 0, 0, 63},        {SDLK_F10, 0, 0, 68},
      {SDLK_F11, 0, 0, 133},      {SDLK_F12, 0, 0, 134},
      {SDLK_RETURN, 0, 13, 0},    {SDLK_KP_ENTER, 0, 13, 0},
      {SDLK_BACKSPACE, 0, 8, 0},  {SDLK_ESCAPE, 0, 27, 0},
      {SDLK_TAB, 0, 9, 0},        {SDLK_TAB, KMOD_LSHIFT, 0, 15},
      {SDLK_a, KMOD_LCTRL, 1, 0}, {SDLK_z, KMOD_RCTRL, 26, 0},
      {SDLK_KP_8, 0, 0, 72},      {SDLK_KP_2, 0, 0, 80},
      {SDLK_KP_7, 0, 0, 71},      {SDLK_KP_3, 0, 0, 81},
      {SDLK_KP_PERIOD, 0, 0, 83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " mods " << c.mods);
    const auto key = KeyForWindowKey(c.key, c.mods);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->ch, c.ch);
    EXPECT_EQ(key->scan, c.scan);
  }
}

TEST(WindowKeys, CharactersAndTheNumberPadWithNumLockComeAsTextInput) {
  for (const SDL_Keycode k : {SDLK_a, SDLK_1, SDLK_SPACE, SDLK_KP_8, SDLK_KP_0}) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    EXPECT_FALSE(KeyForWindowKey(k, k == SDLK_KP_8 || k == SDLK_KP_0 ? KMOD_NUM : 0));
  }
}

TEST(WindowPointer, ThePictureFillsACentredFourByThreeArea) {
  struct Case {
    int w, h;
    PictureArea area;
  };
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

std::vector<std::uint32_t> Frame() {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, 0);
}
std::uint32_t PixelAt(const std::vector<std::uint32_t>& frame, int x, int y) {
  return frame[static_cast<std::size_t>(y * kGraphicsWidth + x)];
}
std::uint32_t Colour(int index) {
  return 0xFF000000U | kEgaPalette[static_cast<std::size_t>(index)];
}

TEST(WindowText, GlyphsAreDrawnLeftToRightFromTheHighBitInTheirColours) {
  TextScreen screen;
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
    for (int k = pick(12); k > 0; --k) {
      next.At(1 + pick(kScreenColumns), 1 + pick(kScreenRows)) =
          Cell{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(128))};
    }
    if (pick(3) == 0) {
      next.cursor_col = 1 + pick(kScreenColumns);
      next.cursor_row = 1 + pick(kScreenRows);
    }
    if (pick(5) == 0) next.cursor_shape = static_cast<CursorShape>(pick(3));
    DrawTextScreen(next, &shown, incremental);
    auto full = Frame();
    DrawTextScreen(next, nullptr, full);
    ASSERT_EQ(incremental, full) << "step " << step;
    shown = next;
  }
}

}  // namespace
}  // namespace vantolis
