#pragma once
// A fixed table indexed from `First` to `Last`, as the stored records number
// their entries (items 1..99, derivatives 1..39, help flags 2..4). An index
// outside the bounds never reaches memory outside the table: reading gives the
// table's blank value, and writing lands in a spare entry that is reset on
// every such access, so a bad number from a data file changes nothing.

#include <array>
#include <cstddef>

namespace vantolis {

template <typename T, int First, int Last>
class IndexedTable {
  static_assert(First <= Last);

 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Last - First) + 1;

  IndexedTable() : blank_(), spare_() { items_.fill(blank_); }
  // Every entry (and every later Clear) starts as `blank`, e.g. a BoundedText
  // of the field's capacity.
  explicit IndexedTable(const T& blank) : blank_(blank), spare_(blank) { items_.fill(blank_); }

  [[nodiscard]] static constexpr bool Contains(int index) {
    return index >= First && index <= Last;
  }

  [[nodiscard]] const T& operator[](int index) const {
    return Contains(index) ? items_[Slot(index)] : blank_;
  }
  T& operator[](int index) {
    if (Contains(index)) return items_[Slot(index)];
    spare_ = blank_;
    return spare_;
  }

  // Every entry back to the blank value.
  void Clear() { items_.fill(blank_); }

  // Iteration runs from First to Last.
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }

  friend bool operator==(const IndexedTable& a, const IndexedTable& b) {
    return a.items_ == b.items_;
  }

 private:
  static constexpr std::size_t Slot(int index) { return static_cast<std::size_t>(index - First); }

  std::array<T, kSize> items_;
  T blank_;
  T spare_;
};

// One bool per index: the flag lines of the progress file and the log.
template <int First, int Last>
using FlagTable = IndexedTable<bool, First, Last>;

}  // namespace vantolis
