/*
 * Lays out a box of titles in one or two columns, fits it to the screen and finds entries in it.
 * MakeBoxGeometry starts from NaturalBoxLayout and then only narrows columns and moves the left
 * edge, so rows and entry order stay as laid out. The two lookups work from that result; entries
 * count from 1, title_lengths from 0.
 */
#include "common/box_geometry.h"

#include <algorithm>

#include "common/pointer_units.h"
#include "common/text_screen.h"

namespace vantolis {
namespace {

// The widest a box may be: it keeps a blank column on each side on screen.
constexpr int kMaxInnerWidth = kScreenColumns - 2;

}  // namespace

int BoxGeometry::ShownLength(int j, int length) const {
  return std::min(length, j <= rows ? w1 : w2);
}

BoxGeometry NaturalBoxLayout(std::span<const int> title_lengths, int left, int top) {
  BoxGeometry box;
  box.entries = static_cast<int>(title_lengths.size());
  box.columns = box.entries <= 10 ? 1 : 2;
  // n / columns rounded to the nearest whole number, a half rounding up.
  box.rows = (box.entries + box.columns - 1) / box.columns;
  for (int j = 1; j <= box.entries; ++j) {
    int& w = j <= box.rows ? box.w1 : box.w2;
    w = std::max(w, title_lengths[static_cast<std::size_t>(j - 1)]);
  }
  box.left = left;
  box.top = top;
  return box;
}

BoxGeometry MakeBoxGeometry(std::span<const int> title_lengths, int left, int top) {
  BoxGeometry box = NaturalBoxLayout(title_lengths, left, top);
  box.w1 = std::min(box.w1, kMaxInnerWidth);
  // With natural widths 50 and 40 the second column is cut to 78 - 50 - 1 = 27. The box is then 78
  // wide, left becomes 1 and the right edge lands on column 80.
  box.w2 = std::min(box.w2, std::max(0, kMaxInnerWidth - box.w1 - 1));
  box.left = std::max(1, std::min(left, kScreenColumns - box.width() - 1));
  return box;
}

int OtherColumnEntry(const BoxGeometry& box, int entry, ColumnMove move) {
  if (box.columns != 2) return entry;
  const int n = box.entries;
  const int rows = box.rows;
  int to = 0;
  // Tested before the direction because Left from here would give 0, which the wrap below does not
  // catch. With 11 entries in 6 rows, 6 leads to 11, while Left from 3 gives -3 + 12 = 9.
  if (entry == rows) {
    to = n;
  } else if (move == ColumnMove::kLeft) {
    to = entry - rows;
    if (to < 0) to += 2 * rows;
  } else {
    to = entry + rows;
    if (to > n) to -= 2 * rows;
  }
  return std::clamp(to, 1, n);
}

int EntryUnderPointer(const BoxGeometry& box, std::span<const int> title_lengths, int x, int y) {
  if (x < 0 || y < 0) return 0;
  const int col = PointerColumn(x);
  const int row = PointerRow(y);
  const int i = row - box.top + 1;  // the box row under the pointer
  if (i < 1 || i > box.rows) return 0;
  const auto length = [&](int j) {
    return box.ShownLength(j, title_lengths[static_cast<std::size_t>(j - 1)]);
  };
  const int first_from = box.left + 1;
  if (col >= first_from && col < first_from + length(i)) return i;
  const int second = box.rows + i;
  if (box.columns == 2 && second <= box.entries) {
    const int second_from = box.left + box.w1 + 2;
    if (col >= second_from && col < second_from + length(second)) return second;
  }
  return 0;
}

}  // namespace vantolis
