#include "host/cell_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "host/cp437.h"

namespace vantolis {
namespace {

// A pixel left out of the cells' colours: part of a text written as text.
constexpr std::uint8_t kTextPixel = 16;

// The pixels a run may have drawn: its layout box and its ink together,
// within the screen, as [x0, x1) x [y0, y1).
struct Area {
  int x0, x1, y0, y1;
};

Area AreaOf(const TextRun& run) {
  int left = run.left, top = run.top;
  int right = run.left + run.width, bottom = run.top + run.height;
  if (run.ink.width > 0 && run.ink.height > 0) {
    left = std::min(left, run.ink.left);
    top = std::min(top, run.ink.top);
    right = std::max(right, run.ink.left + run.ink.width);
    bottom = std::max(bottom, run.ink.top + run.ink.height);
  }
  return {std::max(0, left), std::min(kGraphicsWidth, right), std::max(0, top),
          std::min(kGraphicsHeight, bottom)};
}

// The picture's pixels with the texts' own pixels marked kTextPixel.
std::vector<std::uint8_t> PixelsWithoutText(const IndexedImage& picture, const TextRuns& runs) {
  std::vector<std::uint8_t> pixels(picture.pixels.begin(), picture.pixels.end());
  for (const TextRun& run : runs) {
    const auto [x0, x1, y0, y1] = AreaOf(run);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        std::uint8_t& p = pixels[static_cast<std::size_t>(y) * kGraphicsWidth + x];
        if (p == run.colour) p = kTextPixel;
      }
    }
  }
  return pixels;
}

// Whether any pixel of the run's colour is left in its box: a text drawn
// over later (by a filled box, say) no longer shows, so it is not written.
bool StillShows(const IndexedImage& picture, const TextRun& run) {
  if (run.text.find_first_not_of(' ') == std::string::npos) return true;  // nothing to hide
  const auto [x0, x1, y0, y1] = AreaOf(run);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (picture.At(x, y) == run.colour) return true;
    }
  }
  return false;
}

// Lettering taller than three rows of the text screen (the program's name on
// the welcome screen) reads well enough in dots and would lose its size as
// characters.
bool KeptAsDots(const TextRun& run) {
  constexpr int kTallest = 3 * kGraphicsHeight / 25;
  return std::max(run.height, run.ink.height) > kTallest && !run.vertical;
}

struct Span {
  int begin;
  int end;  // one past
};

// The pixels of part `index` of `parts` equal parts across `length` pixels;
// never empty.
Span Part(int index, int parts, int length) {
  const int begin = index * length / parts;
  return {begin, std::max(begin + 1, (index + 1) * length / parts)};
}

using Counts = std::array<int, 17>;

void Count(const std::vector<std::uint8_t>& pixels, Span xs, Span ys, Counts& counts) {
  for (int y = ys.begin; y < ys.end; ++y) {
    for (int x = xs.begin; x < xs.end; ++x) {
      ++counts[pixels[static_cast<std::size_t>(y) * kGraphicsWidth + x]];
    }
  }
}

// The commonest colour (0..15) other than `except`; `fallback` when none.
std::uint8_t Commonest(Counts counts, int except, std::uint8_t fallback) {
  counts[kTextPixel] = 0;
  if (except >= 0) counts[static_cast<std::size_t>(except)] = 0;
  const auto best = std::max_element(counts.begin(), counts.end());
  return *best == 0 ? fallback : static_cast<std::uint8_t>(best - counts.begin());
}

// The colours present in a span of pixels, one bit each (kTextPixel too).
std::uint32_t ColoursIn(const std::vector<std::uint8_t>& pixels, Span xs, Span ys) {
  std::uint32_t colours = 0;
  for (int y = ys.begin; y < ys.end; ++y) {
    const std::uint8_t* line = pixels.data() + static_cast<std::size_t>(y) * kGraphicsWidth;
    for (int x = xs.begin; x < xs.end; ++x) colours |= 1U << line[x];
  }
  return colours;
}

// Counts the span's pixels, knowing the colours it holds: a span of one
// colour (most of any picture) is counted at once.
void CountColours(const std::vector<std::uint8_t>& pixels, Span xs, Span ys, std::uint32_t colours,
                  Counts& counts) {
  if ((colours & (colours - 1)) == 0) {  // one colour
    counts[static_cast<std::size_t>(std::countr_zero(colours))] +=
        (xs.end - xs.begin) * (ys.end - ys.begin);
    return;
  }
  Count(pixels, xs, ys, counts);
}

PictureCell BrailleCell(const std::vector<std::uint8_t>& pixels, int col, int row,
                        const CellPicture& layout) {
  // The dots tile the cell wherever a dot has a pixel of its own (a picture
  // of at most 320 x 87 cells): then one pass over the dots counts the cell
  // too. Otherwise neighbouring dots share pixels and the cell is counted
  // apart.
  const bool dots_tile_cell =
      layout.cols * 2 <= kGraphicsWidth && layout.rows * 4 <= kGraphicsHeight;
  Counts counts{};
  std::array<std::uint32_t, 8> dot_colours{};
  for (int dy = 0; dy < 4; ++dy) {
    const Span dot_ys = Part(row * 4 + dy, layout.rows * 4, kGraphicsHeight);
    for (int dx = 0; dx < 2; ++dx) {
      const Span dot_xs = Part(col * 2 + dx, layout.cols * 2, kGraphicsWidth);
      const std::uint32_t colours = ColoursIn(pixels, dot_xs, dot_ys);
      if (dots_tile_cell) CountColours(pixels, dot_xs, dot_ys, colours, counts);
      dot_colours[static_cast<std::size_t>(dy * 2 + dx)] = colours;
    }
  }
  if (!dots_tile_cell) {
    Count(pixels, Part(col, layout.cols, kGraphicsWidth), Part(row, layout.rows, kGraphicsHeight),
          counts);
  }
  PictureCell cell;
  cell.bg = Commonest(counts, -1, 0);
  cell.fg = Commonest(counts, cell.bg, cell.bg);
  // A dot shows where any of its pixels is neither the background nor text.
  const std::uint32_t unseen = (1U << cell.bg) | (1U << kTextPixel);
  std::uint8_t dots = 0;
  for (std::size_t i = 0; i < dot_colours.size(); ++i) {
    if ((dot_colours[i] & ~unseen) != 0) dots |= static_cast<std::uint8_t>(1U << i);
  }
  cell.glyph = dots == 0 ? U' ' : BraillePattern(dots);
  return cell;
}

PictureCell HalfBlockCell(const std::vector<std::uint8_t>& pixels, int col, int row,
                          const CellPicture& layout) {
  Counts counts{};
  const Span xs = Part(col, layout.cols, kGraphicsWidth);
  Count(pixels, xs, Part(row, layout.rows, kGraphicsHeight), counts);
  const std::uint8_t background = Commonest(counts, -1, 0);
  std::array<std::uint8_t, 2> halves{};
  for (int half = 0; half < 2; ++half) {
    Counts half_counts{};
    Count(pixels, xs, Part(row * 2 + half, layout.rows * 2, kGraphicsHeight), half_counts);
    halves[half] = Commonest(half_counts, background, background);
  }
  PictureCell cell;
  cell.fg = halves[0];
  cell.bg = halves[1];
  cell.glyph = halves[0] == halves[1] ? U' ' : U'\u2580';
  return cell;
}

// One line of text to place: its characters and colours, and where it wants
// to start.
struct Placement {
  int row = 0;
  int start = 0;
  std::string text;
  std::vector<std::uint8_t> colours;
};

int RowOf(double y, const CellPicture& cells) {
  return std::clamp(static_cast<int>(std::floor(y * cells.rows / kGraphicsHeight)), 0,
                    cells.rows - 1);
}

// The start column that centres `length` characters on pixels [left, right).
int CentredStart(double left, double right, int length, const CellPicture& cells) {
  const double middle = (left + right) / 2.0 * cells.cols / kGraphicsWidth;
  // Far off the picture is as good as at its edge (and stays an int).
  return static_cast<int>(
      std::lround(std::clamp(middle - length / 2.0, -1.0 * cells.cols, 2.0 * cells.cols)));
}

bool Joins(const TextRun& before, const TextRun& run) {
  return !before.vertical && !run.vertical && run.top == before.top &&
         run.height == before.height && run.left == before.left + before.width;
}

std::vector<Placement> Placements(const TextRuns& runs, const CellPicture& cells) {
  std::vector<Placement> out;
  std::size_t i = 0;
  while (i < runs.size()) {
    const TextRun& first = runs[i];
    if (first.vertical) {
      // Reading upwards: character k lies k steps above the box's bottom.
      const int length = static_cast<int>(first.text.size());
      const double step = length > 0 ? static_cast<double>(first.height) / length : 0;
      for (int k = 0; k < length;) {
        if (first.text[static_cast<std::size_t>(k)] == ' ') {
          ++k;
          continue;
        }
        int end = k;
        while (end < length && first.text[static_cast<std::size_t>(end)] != ' ') ++end;
        Placement word;
        word.text =
            first.text.substr(static_cast<std::size_t>(k), static_cast<std::size_t>(end - k));
        word.colours.assign(word.text.size(), first.colour);
        word.row = RowOf(first.top + first.height - (k + end) / 2.0 * step, cells);
        word.start = CentredStart(first.left, first.left + first.width,
                                  static_cast<int>(word.text.size()), cells);
        out.push_back(std::move(word));
        k = end;
      }
      ++i;
      continue;
    }
    Placement line;
    int right = first.left;
    std::size_t j = i;
    do {
      line.text += runs[j].text;
      line.colours.insert(line.colours.end(), runs[j].text.size(), runs[j].colour);
      right = runs[j].left + runs[j].width;
      ++j;
    } while (j < runs.size() && Joins(runs[j - 1], runs[j]));
    line.row = RowOf(first.top + first.height / 2.0, cells);
    line.start = CentredStart(first.left, right, static_cast<int>(line.text.size()), cells);
    out.push_back(std::move(line));
    i = j;
  }
  return out;
}

// Texts side by side in a row, as few cells from where they want to be as
// can be: runs of texts that would overlap or touch are shifted together as
// one block, `gap` blank cells apart, centred on where its texts want to be
// (the least squared shift) and kept inside the row. False when they do not
// fit in the row at all.
bool SpreadRow(std::vector<Placement*>& items, int gap, int cols) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Placement* a, const Placement* b) { return a->start < b->start; });
  int total = 0;
  for (const Placement* p : items) total += static_cast<int>(p->text.size());
  total += gap * (static_cast<int>(items.size()) - 1);
  if (total > cols) return false;
  struct Block {
    std::size_t first, last;  // items[first..last]
    int width;
    double sum;  // of each item's wanted start less its offset in the block
    int start;
  };
  const auto place = [cols](Block& b) {
    const double mean = b.sum / static_cast<double>(b.last - b.first + 1);
    b.start = std::clamp(static_cast<int>(std::lround(mean)), 0, cols - b.width);
  };
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int length = static_cast<int>(items[i]->text.size());
    Block b{i, i, length, static_cast<double>(items[i]->start), 0};
    place(b);
    while (!blocks.empty() && blocks.back().start + blocks.back().width + gap > b.start) {
      const Block before = blocks.back();
      blocks.pop_back();
      const int shift = before.width + gap;
      b.sum = before.sum + b.sum -
              static_cast<double>(shift) * static_cast<double>(b.last - b.first + 1);
      b.first = before.first;
      b.width += shift;
      place(b);
    }
    blocks.push_back(b);
  }
  for (const Block& b : blocks) {
    int at = b.start;
    for (std::size_t i = b.first; i <= b.last; ++i) {
      items[i]->start = at;
      at += static_cast<int>(items[i]->text.size()) + gap;
    }
  }
  return true;
}

}  // namespace

char32_t BraillePattern(std::uint8_t dots) {
  // Unicode numbers the dots down the left column, then the right, with the
  // bottom row last: dots 1 2 3 7 on the left, 4 5 6 8 on the right.
  static constexpr std::array<std::uint8_t, 8> kBit = {0x01, 0x08, 0x02, 0x10,
                                                       0x04, 0x20, 0x40, 0x80};
  char32_t pattern = 0x2800;
  for (std::size_t i = 0; i < kBit.size(); ++i) {
    if ((dots & (1U << i)) != 0) pattern |= kBit[i];
  }
  return pattern;
}

CellPicture FitCells(int terminal_cols, int terminal_rows) {
  CellPicture out;
  if (terminal_cols < 1 || terminal_rows < 1) return out;
  // The larger of the two sizes that keep the shape: by width or by height.
  const int by_width_rows = terminal_cols * 25 / 80;
  if (by_width_rows <= terminal_rows) {
    out.cols = terminal_cols;
    out.rows = std::max(1, by_width_rows);
  } else {
    out.rows = terminal_rows;
    out.cols = std::max(1, std::min(terminal_cols, terminal_rows * 80 / 25));
  }
  out.left_col = (terminal_cols - out.cols) / 2;
  out.top_row = (terminal_rows - out.rows) / 2;
  return out;
}

CellPicture ToCells(const IndexedImage& picture, const TextRuns& runs, CellStyle style,
                    int terminal_cols, int terminal_rows) {
  CellPicture out = FitCells(terminal_cols, terminal_rows);
  TextRuns showing;
  for (const TextRun& run : runs) {
    if (!KeptAsDots(run) && StillShows(picture, run)) showing.push_back(run);
  }
  const std::vector<std::uint8_t> pixels = PixelsWithoutText(picture, showing);
  out.cells.resize(static_cast<std::size_t>(out.cols) * out.rows);
  for (int row = 0; row < out.rows; ++row) {
    for (int col = 0; col < out.cols; ++col) {
      out.cells[static_cast<std::size_t>(row) * out.cols + col] =
          style == CellStyle::kBraille ? BrailleCell(pixels, col, row, out)
                                       : HalfBlockCell(pixels, col, row, out);
    }
  }
  PlaceTextRuns(showing, out);
  return out;
}

void PlaceTextRuns(const TextRuns& runs, CellPicture& cells) {
  if (cells.cols < 1 || cells.rows < 1) return;
  std::vector<Placement> placements = Placements(runs, cells);
  std::vector<std::vector<Placement*>> rows(static_cast<std::size_t>(cells.rows));
  for (Placement& p : placements) {
    if (p.text.size() > static_cast<std::size_t>(cells.cols)) {
      p.text.resize(static_cast<std::size_t>(cells.cols));
    }
    if (!p.text.empty()) rows[static_cast<std::size_t>(p.row)].push_back(&p);
  }
  for (std::vector<Placement*>& row : rows) {
    // A blank between texts where the row has room, else touching, else
    // each where it wants to be, the later over the earlier.
    if (SpreadRow(row, 1, cells.cols) || SpreadRow(row, 0, cells.cols)) continue;
    for (Placement* p : row) {
      p->start = std::clamp(p->start, 0, cells.cols - static_cast<int>(p->text.size()));
    }
  }
  for (const Placement& p : placements) {
    for (std::size_t k = 0; k < p.text.size(); ++k) {
      PictureCell& cell = cells.cells[static_cast<std::size_t>(p.row) * cells.cols + p.start + k];
      cell.glyph = Cp437ToUnicode(static_cast<std::uint8_t>(p.text[k]));
      cell.fg = p.colours[k];
      cell.text = true;
    }
  }
}

}  // namespace vantolis
