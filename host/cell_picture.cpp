#include "host/cell_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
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

// The pixels of `parts` equal parts across `length` pixels, in order.
std::vector<Span> Parts(int parts, int length) {
  std::vector<Span> spans(static_cast<std::size_t>(std::max(0, parts)));
  for (int i = 0; i < parts; ++i) spans[static_cast<std::size_t>(i)] = Part(i, parts, length);
  return spans;
}

// Where each cell's pixels lie, and each dot's (two across and four down a
// cell) and each half block's (two down): worked out once for the picture.
struct Grid {
  std::vector<Span> cols, rows, dot_cols, dot_rows, half_rows;
  // The dots tile their cell wherever a dot has a pixel of its own (a
  // picture of at most 320 x 87 cells); otherwise neighbouring dots share
  // pixels.
  bool dots_tile_cells = false;
};

Grid GridOf(const CellPicture& layout) {
  Grid grid;
  grid.cols = Parts(layout.cols, kGraphicsWidth);
  grid.rows = Parts(layout.rows, kGraphicsHeight);
  grid.dot_cols = Parts(layout.cols * 2, kGraphicsWidth);
  grid.dot_rows = Parts(layout.rows * 4, kGraphicsHeight);
  grid.half_rows = Parts(layout.rows * 2, kGraphicsHeight);
  grid.dots_tile_cells = layout.cols * 2 <= kGraphicsWidth && layout.rows * 4 <= kGraphicsHeight;
  return grid;
}

// Pixels as a cell reads them, by picture coordinates: the picture itself,
// or a copy of one cell's pixels in which the texts' own pixels are marked
// kTextPixel (see CellPixels).
struct PixelView {
  const std::uint8_t* data;
  int stride;
  int x0, y0;  // the picture coordinates of data[0]
  // Line y, indexed by picture x.
  [[nodiscard]] const std::uint8_t* Line(int y) const {
    return data + static_cast<std::ptrdiff_t>(y - y0) * stride - x0;
  }
};

// A cell's pixels: [x0, x1) x [y0, y1), every span it reads.
struct Rect {
  int x0, x1, y0, y1;
};

bool Meet(const Rect& rect, const Area& area) {
  return rect.x0 < area.x1 && area.x0 < rect.x1 && rect.y0 < area.y1 && area.y0 < rect.y1;
}

// The one colour of all of `rect`'s pixels, or -1 where they differ. Most
// cells of any picture are of one colour; their cell is known at once.
int UniformColour(const PixelView& pixels, const Rect& rect) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  const std::uint8_t first = pixels.Line(rect.y0)[rect.x0];
  const std::uint64_t all = first * kEachByte;
  for (int y = rect.y0; y < rect.y1; ++y) {
    const std::uint8_t* line = pixels.Line(y);
    int x = rect.x0;
    for (; x + 8 <= rect.x1; x += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, line + x, sizeof word);
      if (word != all) return -1;
    }
    for (; x < rect.x1; ++x) {
      if (line[x] != first) return -1;
    }
  }
  return first;
}

// The pixels each cell reads. A text's own pixels (its colour inside its
// area) are left out of the cells' colours and dots: a cell that meets a
// text's area reads a copy of its pixels with those marked kTextPixel (most
// cells meet none and read the picture itself).
class CellPixels {
 public:
  CellPixels(const IndexedImage& picture, const TextRuns& showing) : picture_(picture) {
    for (const TextRun& run : showing) texts_.push_back({AreaOf(run), run.colour});
  }

  // The one colour of the cell's pixels as it reads them, or -1 where they
  // differ: a plain stretch of the picture that no text of its colour meets
  // is read as it is, without a copy.
  int PlainColour(const Rect& rect) {
    const int colour = UniformColour({picture_.pixels.data(), kGraphicsWidth, 0, 0}, rect);
    if (colour < 0) return -1;
    for (const Text& text : Band(rect)) {
      if (text.colour == colour && Meet(rect, text.area)) return -1;
    }
    return colour;
  }

  PixelView For(const Rect& rect) {
    const int width = rect.x1 - rect.x0;
    bool copied = false;
    for (const Text& text : Band(rect)) {
      const Area& area = text.area;
      if (!Meet(rect, area)) continue;
      if (!copied) {
        copy_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rect.y1 - rect.y0));
        for (int y = rect.y0; y < rect.y1; ++y) {
          std::memcpy(&copy_[static_cast<std::size_t>((y - rect.y0) * width)],
                      &picture_.pixels[static_cast<std::size_t>(y * kGraphicsWidth + rect.x0)],
                      static_cast<std::size_t>(width));
        }
        copied = true;
      }
      for (int y = std::max(rect.y0, area.y0); y < std::min(rect.y1, area.y1); ++y) {
        for (int x = std::max(rect.x0, area.x0); x < std::min(rect.x1, area.x1); ++x) {
          std::uint8_t& p = copy_[static_cast<std::size_t>((y - rect.y0) * width + x - rect.x0)];
          if (p == text.colour) p = kTextPixel;
        }
      }
    }
    if (!copied) return {picture_.pixels.data(), kGraphicsWidth, 0, 0};
    return {copy_.data(), width, rect.x0, rect.y0};
  }

 private:
  struct Text {
    Area area;
    std::uint8_t colour;
  };
  // The cells of a row share their lines: only the texts that meet those
  // lines are looked at across the row.
  const std::vector<Text>& Band(const Rect& rect) {
    if (rect.y0 != band_y0_ || rect.y1 != band_y1_) {
      band_y0_ = rect.y0;
      band_y1_ = rect.y1;
      band_.clear();
      for (const Text& text : texts_) {
        if (text.area.y0 < rect.y1 && rect.y0 < text.area.y1) band_.push_back(text);
      }
    }
    return band_;
  }
  const IndexedImage& picture_;
  std::vector<Text> texts_;
  int band_y0_ = -1, band_y1_ = -1;
  std::vector<Text> band_;  // the texts meeting lines [band_y0_, band_y1_)
  std::vector<std::uint8_t> copy_;
};

using Counts = std::array<int, 17>;

// Count and Commonest stay out of line: one copy for every kind of cell
// keeps the programs small (they go on a master of at most 2,000,000 bytes).
[[gnu::noinline]] void Count(const PixelView& pixels, Span xs, Span ys, Counts& counts) {
  for (int y = ys.begin; y < ys.end; ++y) {
    const std::uint8_t* line = pixels.Line(y);
    for (int x = xs.begin; x < xs.end; ++x) ++counts[line[x]];
  }
}

// The commonest colour (0..15) of `present` other than `except`; `fallback`
// when none was counted. Ties go to the lower colour.
[[gnu::noinline]] std::uint8_t Commonest(const Counts& counts, std::uint32_t present, int except,
                                         std::uint8_t fallback) {
  present &= ~(1U << kTextPixel);
  if (except >= 0) present &= ~(1U << except);
  int best = -1, most = 0;
  for (; present != 0; present &= present - 1) {
    const int colour = std::countr_zero(present);
    if (counts[static_cast<std::size_t>(colour)] > most) {
      best = colour;
      most = counts[static_cast<std::size_t>(colour)];
    }
  }
  return best < 0 ? fallback : static_cast<std::uint8_t>(best);
}

// The colours present in a span of pixels, one bit each (kTextPixel too). A
// line of up to 8 pixels of one colour (most of any picture) is read at once.
std::uint32_t ColoursIn(const PixelView& pixels, Span xs, Span ys) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  const int width = xs.end - xs.begin;
  const bool whole_words = width <= 8 && xs.end - pixels.x0 >= 8;
  const std::uint64_t mask = whole_words ? ~std::uint64_t{0} << (8 * (8 - width)) : 0;
  std::uint32_t colours = 0;
  for (int y = ys.begin; y < ys.end; ++y) {
    const std::uint8_t* line = pixels.Line(y);
    if (whole_words) {
      std::uint64_t word = 0;  // the 8 pixels ending with the span's last
      std::memcpy(&word, line + xs.end - 8, sizeof word);
      const std::uint8_t first = line[xs.begin];
      if (((word ^ (first * kEachByte)) & mask) == 0) {
        colours |= 1U << first;
        continue;
      }
    }
    for (int x = xs.begin; x < xs.end; ++x) colours |= 1U << line[x];
  }
  return colours;
}

// Counts the span's pixels, knowing the colours it holds: a span of one
// colour (most of any picture) is counted at once.
void CountColours(const PixelView& pixels, Span xs, Span ys, std::uint32_t colours,
                  Counts& counts) {
  if ((colours & (colours - 1)) == 0) {  // one colour
    counts[static_cast<std::size_t>(std::countr_zero(colours))] +=
        (xs.end - xs.begin) * (ys.end - ys.begin);
    return;
  }
  Count(pixels, xs, ys, counts);
}

// The cell of pixels all of one picture colour: no dots, that colour both
// ways (what counting them would give).
PictureCell PlainCell(int colour) {
  PictureCell cell;
  cell.bg = static_cast<std::uint8_t>(colour);
  cell.fg = cell.bg;
  return cell;
}

PictureCell BrailleCell(CellPixels& picture, std::size_t col, std::size_t row, const Grid& grid) {
  const Span first_xs = grid.dot_cols[col * 2], last_xs = grid.dot_cols[col * 2 + 1];
  const Span first_ys = grid.dot_rows[row * 4], last_ys = grid.dot_rows[row * 4 + 3];
  const Rect rect = {
      std::min(grid.cols[col].begin, first_xs.begin), std::max(grid.cols[col].end, last_xs.end),
      std::min(grid.rows[row].begin, first_ys.begin), std::max(grid.rows[row].end, last_ys.end)};
  if (const int colour = picture.PlainColour(rect); colour >= 0) return PlainCell(colour);
  const PixelView pixels = picture.For(rect);
  // Where the dots tile the cell, one pass over the dots counts the cell too.
  Counts counts{};
  std::array<std::uint32_t, 8> dot_colours{};
  std::uint32_t present = 0;  // the dots cover the cell
  for (std::size_t dy = 0; dy < 4; ++dy) {
    const Span dot_ys = grid.dot_rows[row * 4 + dy];
    for (std::size_t dx = 0; dx < 2; ++dx) {
      const Span dot_xs = grid.dot_cols[col * 2 + dx];
      const std::uint32_t colours = ColoursIn(pixels, dot_xs, dot_ys);
      if (grid.dots_tile_cells) CountColours(pixels, dot_xs, dot_ys, colours, counts);
      dot_colours[dy * 2 + dx] = colours;
      present |= colours;
    }
  }
  if (!grid.dots_tile_cells) Count(pixels, grid.cols[col], grid.rows[row], counts);
  PictureCell cell;
  cell.bg = Commonest(counts, present, -1, 0);
  cell.fg = Commonest(counts, present, cell.bg, cell.bg);
  // A dot shows where any of its pixels is neither the background nor text.
  const std::uint32_t unseen = (1U << cell.bg) | (1U << kTextPixel);
  std::uint8_t dots = 0;
  for (std::size_t i = 0; i < dot_colours.size(); ++i) {
    if ((dot_colours[i] & ~unseen) != 0) dots |= static_cast<std::uint8_t>(1U << i);
  }
  cell.glyph = dots == 0 ? U' ' : BraillePattern(dots);
  return cell;
}

PictureCell HalfBlockCell(CellPixels& picture, std::size_t col, std::size_t row, const Grid& grid) {
  const Span xs = grid.cols[col];
  const Span top = grid.half_rows[row * 2], bottom = grid.half_rows[row * 2 + 1];
  const Rect rect = {xs.begin, xs.end, std::min(grid.rows[row].begin, top.begin),
                     std::max(grid.rows[row].end, bottom.end)};
  if (const int colour = picture.PlainColour(rect); colour >= 0) return PlainCell(colour);
  const PixelView pixels = picture.For(rect);
  constexpr std::uint32_t kAny = (1U << 17) - 1;  // every colour counted
  Counts counts{};
  Count(pixels, xs, grid.rows[row], counts);
  const std::uint8_t background = Commonest(counts, kAny, -1, 0);
  std::array<std::uint8_t, 2> halves{};
  for (std::size_t half = 0; half < 2; ++half) {
    Counts half_counts{};
    Count(pixels, xs, grid.half_rows[row * 2 + half], half_counts);
    halves[half] = Commonest(half_counts, kAny, background, background);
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
  CellPixels pixels(picture, showing);
  const Grid grid = GridOf(out);
  const auto cols = static_cast<std::size_t>(out.cols);
  const auto rows = static_cast<std::size_t>(out.rows);
  out.cells.resize(cols * rows);
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t col = 0; col < cols; ++col) {
      out.cells[row * cols + col] = style == CellStyle::kBraille
                                        ? BrailleCell(pixels, col, row, grid)
                                        : HalfBlockCell(pixels, col, row, grid);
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
