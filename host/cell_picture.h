#pragma once
// The 640 x 350 picture as terminal cells: lines drawn in Braille patterns
// (2 x 4 dots a cell) or, where the terminal cannot show Braille, in upper
// half blocks (two colours a cell), each cell in its own colours; and the
// texts the picture holds laid over it as real characters. Pure: the
// presenter only writes the cells out.
//
// The picture covers the cells the 80 x 25 text screen covers, scaled to the
// whole terminal when that is larger (keeping the 80 x 25 shape), so a
// character of the 8 x 8 font takes one cell on an 80 x 25 terminal.

#include <cstdint>
#include <vector>

#include "common/indexed_image.h"
#include "common/text_runs.h"

namespace vantolis {

enum class CellStyle : std::uint8_t { kBraille, kHalfBlocks };

struct PictureCell {
  char32_t glyph = U' ';
  std::uint8_t fg = 0;
  std::uint8_t bg = 0;
  bool text = false;  // a character of a text run
  friend bool operator==(const PictureCell&, const PictureCell&) = default;
};

struct CellPicture {
  int left_col = 0;  // 0-based position of the picture's first cell
  int top_row = 0;
  int cols = 0;
  int rows = 0;
  std::vector<PictureCell> cells;  // row by row

  [[nodiscard]] const PictureCell& At(int col, int row) const {
    return cells[static_cast<std::size_t>(row) * cols + col];
  }
};

// The largest 80 x 25-shaped block of cells that fits the terminal, centred
// (cells and position only; no cells filled).
[[nodiscard]] CellPicture FitCells(int terminal_cols, int terminal_rows);

// The Unicode Braille pattern with the dots of `dots` raised: bit (row * 2 +
// col) for dot column col (0, 1) and dot row row (0..3), top left first.
[[nodiscard]] char32_t BraillePattern(std::uint8_t dots);

// The picture in cells of `style`. Each cell's background is the colour most
// of its pixels have and its foreground the commonest other colour; a dot (or
// half) shows wherever a pixel differs from the background. The pixels of
// the texts (each run's own colour inside its box) are left out of the dots,
// and the texts are written over the cells instead (see PlaceTextRuns). A
// run none of whose pixels is left (drawn over since) is not written, nor is
// lettering taller than three rows of the text screen, whose dots read well.
[[nodiscard]] CellPicture ToCells(const IndexedImage& picture, const TextRuns& runs,
                                  CellStyle style, int terminal_cols, int terminal_rows);

// Writes the runs into `cells` as characters in their colours on the cells'
// backgrounds. A horizontal run is centred on its box, in the row of the
// box's middle; runs drawn one after the other on a line (each starting
// where the last ended) stay together as one line. A vertical run is written
// word by word across, each word at its own height. Texts that would cover
// or touch each other in a row (two numbers side by side would read as one)
// move apart to the nearest free cells, a blank between them, each moving as
// little as the others let it; where the row has no room for blanks they
// touch, and where it has no room at all each is written where it wanted.
void PlaceTextRuns(const TextRuns& runs, CellPicture& cells);

}  // namespace vantolis
