#pragma once
// Where a pull-down box stands and where its entries are: worked out once when
// the box opens, from the number of entries and the lengths of their titles.
// Pure arithmetic, so the layout rules can be tested without a screen.

#include <span>

namespace vantolis {

struct BoxGeometry {
  int entries = 0;  // n, 1..17
  int columns = 1;  // 1 up to 10 entries, 2 from 11
  int rows = 0;     // entries 1..rows fill the first column, the rest the second
  int w1 = 0;       // widest title shown in the first column
  int w2 = 0;       // widest title shown in the second (0 with one column)
  int left = 1;     // screen column of the box's left edge
  int top = 5;      // screen row of its first entry

  // Blank column, first column, a blank between the columns, second column,
  // blank column.
  [[nodiscard]] int width() const { return w1 + w2 + columns - 1; }
  [[nodiscard]] int right() const { return left + width() + 1; }
  [[nodiscard]] int bottom() const { return top + rows - 1; }

  // Window-relative column and row at which entry j (1..n) is written.
  [[nodiscard]] int EntryColumn(int j) const { return j <= rows ? 2 : w1 + 3; }
  [[nodiscard]] int EntryRow(int j) const { return j <= rows ? j : j - rows; }
  // How many characters of a title of `length` fit in entry j's column.
  [[nodiscard]] int ShownLength(int j, int length) const;
};

// The box as the rule lays it out, before any fitting to the screen: one
// column up to 10 entries and two from 11 (the first holding the rounded-up
// half), each as wide as its widest title, at (left, top). The data compiler
// checks with it that every box of the catalogue fits.
[[nodiscard]] BoxGeometry NaturalBoxLayout(std::span<const int> title_lengths, int left, int top);

// The box for entries whose titles have the given lengths (one per entry),
// asked to open at screen column `left`, row `top`. A box that would pass
// column 80 (only long catalogue titles make one) is moved left until it fits,
// and where even that is not enough the second column's titles are cut, so
// nothing is ever written outside the screen.
[[nodiscard]] BoxGeometry MakeBoxGeometry(std::span<const int> title_lengths, int left, int top);

enum class ColumnMove { kLeft, kRight };

// The entry reached from `entry` by Left or Right: the same row of the other
// column; the last row of the first column leads to the last entry. With one
// column the entry stays.
[[nodiscard]] int OtherColumnEntry(const BoxGeometry& box, int entry, ColumnMove move);

// The entry whose title lies under the pointer at driver position (x, y)
// (common/pointer_units.h); 0 when the pointer is on none (a blank beside a title
// counts as none).
[[nodiscard]] int EntryUnderPointer(const BoxGeometry& box, std::span<const int> title_lengths,
                                    int x, int y);

}  // namespace vantolis
