#pragma once
// The one in-memory text screen: 80 x 25 cells of a code-page-437 byte and a
// colour attribute (foreground in the low four bits, background in the next
// three), the cursor and its shape. Presenters only show it.

#include <array>
#include <cstdint>
#include <string>

namespace vantolis {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

enum class CursorShape : std::uint8_t { kNormal, kBlock, kHidden };

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

[[nodiscard]] constexpr std::uint8_t Foreground(std::uint8_t attr) {
  return attr & 0x0F;
}
[[nodiscard]] constexpr std::uint8_t Background(std::uint8_t attr) {
  return (attr >> 4) & 0x07;
}

struct TextScreen {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells{};
  int cursor_col = 1;  // absolute screen column, 1-based
  int cursor_row = 1;  // absolute screen row, 1-based
  CursorShape cursor_shape = CursorShape::kNormal;

  [[nodiscard]] const Cell& At(int col, int row) const { return cells[row - 1][col - 1]; }
  Cell& At(int col, int row) { return cells[row - 1][col - 1]; }
  // The characters of one screen row (1-based), as bytes.
  [[nodiscard]] std::string RowText(int row) const;

  friend bool operator==(const TextScreen&, const TextScreen&) = default;
};

}  // namespace vantolis
