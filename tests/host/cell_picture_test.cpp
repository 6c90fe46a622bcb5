/*
 * Checks how ToCells turns a 640 x 350 picture and its text runs into a grid of terminal cells.
 * The early tests cover pixels alone: the fit of the grid, the dot a pixel raises and the two
 * colours of a cell. The later ones pass runs as well, which replace their own dots with real
 * characters and may be moved to stay readable. A run is written only while its colour still shows
 * in its box, so ShowingEach paints a pixel for each run before the placement is compared.
 */
#include "host/cell_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vantolis {
namespace {

// A row of cells as text: the characters of text runs, "." elsewhere.
std::string TextOfRow(const CellPicture& cells, int row) {
  std::string out;
  for (int col = 0; col < cells.cols; ++col) {
    const PictureCell& cell = cells.At(col, row);
    out += cell.text ? static_cast<char>(cell.glyph) : '.';
  }
  return out;
}

// `text` at `col` in a row of `cols` dots.
std::string RowWith(int cols, int col, const std::string& text) {
  std::string out(static_cast<std::size_t>(cols), '.');
  out.replace(static_cast<std::size_t>(col), text.size(), text);
  return out;
}

// A run of the 8 x 8 font as the graphics screen draws it.
TextRun Bitmap8x8(int left, int top, const std::string& text, std::uint8_t colour = 15) {
  return TextRun{left, top, 8 * static_cast<int>(text.size()), 8, colour, false, text};
}

// A picture in which each run shows: a pixel of its colour in its box.
IndexedImage ShowingEach(const TextRuns& runs) {
  IndexedImage picture;
  for (const TextRun& run : runs) {
    // One pixel at the box's corner makes the run count as visible; the clamp keeps it in the
    // picture when a box starts outside.
    const int x = std::clamp(run.left, 0, kGraphicsWidth - 1);
    const int y = std::clamp(run.top, 0, kGraphicsHeight - 1);
    picture.Set(x, y, run.colour);
  }
  return picture;
}

// The input counts the dots row by row, two to a row, while Unicode counts down the columns. So
// 0x02, the right dot of the top row, becomes 0x08, and 0x04, the left dot of the second row,
// becomes 0x02.
TEST(BraillePattern, EachDotHasItsUnicodeBit) {
  const struct {
    std::uint8_t dots;
    char32_t want;
  } cases[] = {{0x00, U'\u2800'}, {0x01, U'\u2801'}, {0x02, U'\u2808'}, {0x04, U'\u2802'},
               {0x08, U'\u2810'}, {0x10, U'\u2804'}, {0x20, U'\u2820'}, {0x40, U'\u2840'},
               {0x80, U'\u2880'}, {0x41, U'\u2841'}, {0xFF, U'\u28FF'}};
  for (const auto& c : cases) {
    EXPECT_EQ(BraillePattern(c.dots), c.want) << static_cast<int>(c.dots);
  }
}

// The cells keep the ratio 80 to 25, and half of the space left over, rounded down, goes before
// them. 100 x 30 is limited by its height: 30 * 80 / 25 = 96 columns, with (100 - 96) / 2 = 2 to
// the left. 1 x 1 still gets one row, although 25 / 80 rounds down to none.
TEST(FitCells, KeepsTheTextScreensShapeAndCentres) {
  const struct {
    int cols, rows, want_cols, want_rows, left, top;
  } cases[] = {{80, 25, 80, 25, 0, 0},    {160, 50, 160, 50, 0, 0}, {100, 30, 96, 30, 2, 0},
               {200, 40, 128, 40, 36, 0}, {80, 40, 80, 25, 0, 7},   {1, 1, 1, 1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    const CellPicture fit = FitCells(c.cols, c.rows);
    EXPECT_EQ(fit.cols, c.want_cols);
    EXPECT_EQ(fit.rows, c.want_rows);
    EXPECT_EQ(fit.left_col, c.left);
    EXPECT_EQ(fit.top_row, c.top);
  }
  EXPECT_EQ(FitCells(0, 25).cols, 0);
}

// Pixel (319, 175) lies 7 across and 7 down in cell (39, 12), which is the right dot of the third
// row, 0x20. The pixel at y = 3 straddles the edge at 3.5 and is expected in the lower dot.
TEST(BrailleCells, APixelRaisesTheDotOverIt) {
  // On 80 x 25 a cell is 8 x 14 pixels and a dot 4 x 3.5; on 160 x 50 a cell
  // is 4 x 7 and a dot 2 x 1.75. On 400 x 125 a dot is less than a pixel, so
  // neighbouring dots share one: a pixel raises four.
  const struct {
    int terminal_cols, terminal_rows, x, y, col, row;
    char32_t glyph;
  } cases[] = {
      {80, 25, 0, 0, 0, 0, U'\u2801'},       {80, 25, 4, 0, 0, 0, U'\u2808'},
      {80, 25, 3, 3, 0, 0, U'\u2802'},       {80, 25, 0, 13, 0, 0, U'\u2840'},
      {80, 25, 7, 13, 0, 0, U'\u2880'},      {80, 25, 8, 14, 1, 1, U'\u2801'},
      {80, 25, 639, 349, 79, 24, U'\u2880'}, {80, 25, 319, 175, 39, 12, U'\u2820'},
      {160, 50, 4, 7, 1, 1, U'\u2801'},      {160, 50, 639, 349, 159, 49, U'\u2880'},
      {400, 125, 0, 0, 0, 0, U'\u281B'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") on " +
                 std::to_string(c.terminal_cols));
    IndexedImage picture;
    picture.Set(c.x, c.y, 11);
    const CellPicture cells =
        ToCells(picture, {}, CellStyle::kBraille, c.terminal_cols, c.terminal_rows);
    ASSERT_EQ(cells.cols, c.terminal_cols);
    for (int row = 0; row < cells.rows; ++row) {
      for (int col = 0; col < cells.cols; ++col) {
        const PictureCell& cell = cells.At(col, row);
        if (col == c.col && row == c.row) {
          EXPECT_EQ(cell.glyph, c.glyph);
          EXPECT_EQ(cell.fg, 11);
          EXPECT_EQ(cell.bg, 0);
        } else {
          // ASSERT stops at the first stray cell instead of reporting thousands. A cell without
          // dots is a blank, not U+2800.
          ASSERT_EQ(cell.glyph, U' ') << col << "," << row;
        }
      }
    }
  }
}

TEST(BrailleCells, EachCellTakesItsOwnColours) {
  IndexedImage picture;
  // Cell (0, 0): a blue area with one red pixel.
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) picture.Set(x, y, 1);
  }
  picture.Set(5, 12, 12);
  // Cell (1, 0): a white line across and a longer cyan one down.
  for (int x = 8; x < 16; ++x) picture.Set(x, 0, 15);
  for (int y = 0; y < 14; ++y) picture.Set(9, y, 11);
  // Cell (2, 0): blue all over.
  for (int y = 0; y < 14; ++y) {
    for (int x = 16; x < 24; ++x) picture.Set(x, y, 1);
  }
  // Cell 0 is mostly blue, so blue is its background and the pixel at (5, 12) raises the bottom
  // right dot, 0x80. In cell 1 cyan has 14 pixels against 7 of white, so cyan is the foreground;
  // white still raises its dot, 0x08, beside the left column's 0x47. Cell 2 has one colour and
  // needs no dots.
  const CellPicture cells = ToCells(picture, {}, CellStyle::kBraille, 80, 25);
  const struct {
    int col;
    char32_t glyph;
    std::uint8_t fg, bg;
  } cases[] = {{0, U'\u2880', 12, 1}, {1, U'\u284F', 11, 0}, {2, U' ', 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(cells.At(c.col, 0).glyph, c.glyph);
    EXPECT_EQ(cells.At(c.col, 0).fg, c.fg);
    EXPECT_EQ(cells.At(c.col, 0).bg, c.bg);
  }
}

// A line one pixel high is a small minority of its cell, yet it must not be lost to the
// background. In half blocks y = 175 is in the lower half of row 12 (168 to 181), so the yellow
// lands in the background colour; therefore either colour is accepted.
TEST(Cells, ThinLinesSurviveOnAnyBackground) {
  for (const CellStyle style : {CellStyle::kBraille, CellStyle::kHalfBlocks}) {
    SCOPED_TRACE(style == CellStyle::kBraille ? "braille" : "half blocks");
    IndexedImage picture;
    picture.pixels.fill(1);                                            // a blue picture
    for (int x = 0; x < kGraphicsWidth; ++x) picture.Set(x, 175, 14);  // one yellow line
    const CellPicture cells = ToCells(picture, {}, style, 80, 25);
    for (int row = 0; row < cells.rows; ++row) {
      for (int col = 0; col < cells.cols; ++col) {
        const PictureCell& cell = cells.At(col, row);
        if (row == 12) {
          EXPECT_NE(cell.glyph, U' ') << col;
          EXPECT_TRUE(cell.fg == 14 || cell.bg == 14) << col;
        } else {
          ASSERT_EQ(cell.glyph, U' ') << col << "," << row;
          ASSERT_EQ(cell.bg, 1);
        }
      }
    }
  }
}

// A cell of 14 pixels splits at 7. The glyph stays the upper half block even when only the lower
// half is lit, as the colours carry the difference. Two equal halves give a blank.
TEST(HalfBlockCells, UpperHalfInTheForegroundLowerInTheBackground) {
  IndexedImage picture;
  for (int x = 0; x < 8; ++x) picture.Set(x, 2, 12);   // upper half of cell (0, 0)
  for (int x = 8; x < 16; ++x) picture.Set(x, 9, 10);  // lower half of cell (1, 0)
  const CellPicture cells = ToCells(picture, {}, CellStyle::kHalfBlocks, 80, 25);
  EXPECT_EQ(cells.At(0, 0), (PictureCell{U'\u2580', 12, 0, false}));
  EXPECT_EQ(cells.At(1, 0), (PictureCell{U'\u2580', 0, 10, false}));
  EXPECT_EQ(cells.At(2, 0), (PictureCell{U' ', 0, 0, false}));
}

// A run goes to the row of its box's middle: the caption at 291 has its middle at 295, and 295 /
// 14 gives row 21. Across, it is centred in its box: at 160 columns the box of "abc" covers cells
// 2 to 8, so three characters start at 3.5, rounded to 4.
TEST(TextRuns, PlacedInTheCellsTheyCover) {
  const struct {
    const char* name;
    int terminal_cols;
    // Runs that clash form one block, with a blank between where the row has room, starting at the
    // mean of what they ask for. In "the shift is shared", "abc" wants column 3, and "x" wants 4,
    // which would start the block at 4 - 4 = 0; the mean 1.5 becomes 2. The block is then kept
    // inside the row: six characters on 80 columns start at 74 at the latest.
    TextRuns runs;
    int row;
    std::string want;
  } cases[] = {
      {"left-aligned 8 x 8 text: one cell a character",
       80,
       {Bitmap8x8(8, 14, "abc")},
       1,
       RowWith(80, 1, "abc")},
      {"a centred axis label under its tick",
       80,
       {Bitmap8x8(43 - 4, 266, "8")},
       19,
       RowWith(80, 5, "8")},
      {"twice the terminal: the same place, half the cells",
       160,
       {Bitmap8x8(8, 14, "abc")},
       2,
       RowWith(160, 4, "abc")},
      {"the row of the box's middle",
       80,
       {Bitmap8x8(0, 291, "caption")},
       21,
       RowWith(80, 0, "caption")},
      {"kept inside the picture at the right edge",
       80,
       {Bitmap8x8(630, 0, "abcd")},
       0,
       RowWith(80, 76, "abcd")},
      {"colliding texts move apart, a blank between, each as little as the other",
       80,
       {Bitmap8x8(8, 14, "abc"), Bitmap8x8(16, 14, "xy")},
       1,
       RowWith(80, 0, "abc.xy")},
      {"texts that would touch are set a blank apart",
       80,
       {Bitmap8x8(8, 14, "abc"), Bitmap8x8(33, 14, "xy")},
       1,
       RowWith(80, 1, "abc.xy")},
      {"the shift is shared",
       80,
       {Bitmap8x8(24, 0, "abc"), Bitmap8x8(32, 0, "x")},
       0,
       RowWith(80, 2, "abc.x")},
      {"texts in one place keep their drawing order",
       80,
       {Bitmap8x8(24, 0, "abc"), Bitmap8x8(24, 0, "xy")},
       0,
       RowWith(80, 1, "abc.xy")},
      {"a block kept inside the row",
       80,
       {Bitmap8x8(616, 0, "abc"), Bitmap8x8(616, 0, "xy")},
       0,
       RowWith(80, 74, "abc.xy")},
      {"texts apart stay where they are",
       80,
       {Bitmap8x8(24, 0, "abc"), Bitmap8x8(64, 0, "xy")},
       0,
       RowWith(80, 3, "abc..xy")},
      {"pieces drawn one after another stay one line",
       80,
       {TextRun{100, 10, 70, 10, 15, false, "Welcome "},
        TextRun{170, 10, 45, 10, 11, false, "back "}},
       1,
       RowWith(80, 13, "Welcome back ")},
      {"a full row: written where it wanted",
       80,
       {Bitmap8x8(0, 0, std::string(80, '-')), Bitmap8x8(80, 0, "xy")},
       0,
       RowWith(80, 0, std::string(10, '-') + "xy" + std::string(68, '-'))},
      {"a row without room for a blank: touching",
       80,
       {Bitmap8x8(0, 0, std::string(40, '-')), Bitmap8x8(328, 0, std::string(39, '=')),
        Bitmap8x8(320, 0, "x")},
       0,
       std::string(40, '-') + "x" + std::string(39, '=')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CellPicture cells = ToCells(ShowingEach(c.runs), c.runs, CellStyle::kBraille,
                                      c.terminal_cols, c.terminal_cols * 25 / 80);
    EXPECT_EQ(TextOfRow(cells, c.row), c.want);
  }
}

// The run is split at its blanks, and each word is written level in the row at the middle of its
// own stretch. The 25 characters take 200 pixels upwards from 252. The word is characters 5 to 17,
// with its middle 11.5 * 8 = 92 above the bottom: y = 160, and 160 / 14 gives row 11.
TEST(TextRuns, VerticalTextIsWrittenWordByWordAtItsHeights) {
  // The infrared plot's axis: reading upwards from y = 252 to y = 52.
  const std::string text = "0    Transmittance    100";
  const TextRun run{46, 52, 8, 8 * static_cast<int>(text.size()), 15, true, text};
  const CellPicture cells = ToCells(ShowingEach({run}), {run}, CellStyle::kBraille, 80, 25);
  int row_of_0 = -1, row_of_word = -1, row_of_100 = -1;
  for (int row = 0; row < cells.rows; ++row) {
    const std::string line = TextOfRow(cells, row);
    if (line.find("Transmittance") != std::string::npos) row_of_word = row;
    if (line.find("100") != std::string::npos) row_of_100 = row;
    // "100" holds a '0' too, so its row must not count as the row of the single 0.
    if (line.find('0') != std::string::npos && line.find("100") == std::string::npos) {
      row_of_0 = row;
    }
  }
  EXPECT_EQ(row_of_0, 17);     // y = 248
  EXPECT_EQ(row_of_word, 11);  // y = 160
  EXPECT_EQ(row_of_100, 4);    // y = 64
}

TEST(TextRuns, TakeTheirColourOnTheCellsBackgroundAndLeaveNoDots) {
  IndexedImage picture;
  // A blue box over rows 23 and 24 with red text in it, as the prompt.
  for (int y = 332; y <= 346; ++y) {
    for (int x = 150; x <= 481; ++x) picture.Set(x, y, 1);
  }
  const TextRun prompt{157, 336, 8 * 5, 8, 12, false, "Use F"};
  // The text's own pixels: each character a red block (its glyph).
  for (int y = prompt.top; y < prompt.top + prompt.height; ++y) {
    // Every second column stays blue, so the box's colour can still be found behind the text.
    for (int x = prompt.left; x < prompt.left + prompt.width; x += 2) picture.Set(x, y, 12);
  }
  // A caption in cyan across two rows of cells (291..298).
  const TextRun caption{4, 291, 8 * 3, 8, 11, false, "abc"};
  // Row 21 begins at y = 294, so the upper line lies in row 20 and the lower one in row 21, where
  // the text is written.
  for (int x = 4; x < 28; ++x) {
    picture.Set(x, 291, 11);
    picture.Set(x, 298, 11);
  }
  const CellPicture cells = ToCells(picture, {prompt, caption}, CellStyle::kBraille, 80, 25);
  for (int k = 0; k < 5; ++k) {
    const PictureCell& cell = cells.At(20 + k, 24);
    EXPECT_TRUE(cell.text);
    EXPECT_EQ(cell.fg, 12);
    EXPECT_EQ(cell.bg, 1);
  }
  EXPECT_EQ(cells.At(20, 24).glyph, U'U');
  EXPECT_EQ(cells.At(30, 24).bg, 1);  // the box beside the text
  EXPECT_FALSE(cells.At(30, 24).text);
  EXPECT_EQ(TextOfRow(cells, 21).substr(0, 5), ".abc.");
  for (int col = 0; col < 4; ++col) {
    // If the run's own pixels were not cleared, the line at y = 291 would raise dots here.
    EXPECT_EQ(cells.At(col, 20).glyph, U' ') << col;  // the caption's upper pixels
  }
}

TEST(TextRuns, ATextDrawnOverIsNotWritten) {
  // A label under a box drawn later in another colour, and one beside it.
  const TextRuns runs = {Bitmap8x8(160, 140, "under"), Bitmap8x8(520, 140, "beside")};
  IndexedImage picture = ShowingEach(runs);
  // The box overwrites the pixel that made "under" visible, so colour 15 is gone from that run's
  // box. "beside" starts at 520, right of the box's edge at 490.
  for (int y = 130; y <= 200; ++y) {
    for (int x = 150; x <= 490; ++x) picture.Set(x, y, 1);
  }
  const CellPicture cells = ToCells(picture, runs, CellStyle::kBraille, 80, 25);
  const std::string row = TextOfRow(cells, 10);
  EXPECT_EQ(row.find("under"), std::string::npos);
  EXPECT_NE(row.find("beside"), std::string::npos);
}

// On 25 rows a row is 14 pixels high, so three rows are 42: a height of 42 is still written as
// text and 43 is not.
TEST(TextRuns, LetteringTallerThanThreeRowsStaysInDots) {
  const struct {
    int height;
    bool as_text;
  } cases[] = {{8, true}, {26, true}, {42, true}, {43, false}, {74, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    const TextRuns runs = {TextRun{100, 40, 300, c.height, 11, false, "BIG", {}}};
    IndexedImage picture;
    for (int y = 40; y < 40 + c.height; ++y) picture.Set(150, y, 11);  // a stroke of it
    const CellPicture cells = ToCells(picture, runs, CellStyle::kBraille, 80, 25);
    bool text = false, dots = false;
    for (const PictureCell& cell : cells.cells) {
      text = text || cell.text;
      dots = dots || (cell.glyph >= U'\u2800' && cell.glyph <= U'\u28FF');
    }
    EXPECT_EQ(text, c.as_text);
    EXPECT_EQ(dots, !c.as_text);
  }
}

}  // namespace
}  // namespace vantolis
