#pragma once
// The pointer's coordinates as the mouse driver gives them: pixels in
// graphics mode, and in text mode 8 units per text cell across and down, so
// column = x / 8 + 1 and row = y / 8 + 1. The presenters report the pointer
// in these units and the tutor reads it in them.

namespace vantolis {

inline constexpr int kPointerUnitsPerCell = 8;

// The cell (1-based) of a position in text mode.
[[nodiscard]] constexpr int PointerColumn(int x) {
  return x / kPointerUnitsPerCell + 1;
}
[[nodiscard]] constexpr int PointerRow(int y) {
  return y / kPointerUnitsPerCell + 1;
}

// The position of a cell's top-left corner.
[[nodiscard]] constexpr int PointerXOfColumn(int column) {
  return (column - 1) * kPointerUnitsPerCell;
}
[[nodiscard]] constexpr int PointerYOfRow(int row) {
  return (row - 1) * kPointerUnitsPerCell;
}

}  // namespace vantolis
