#pragma once
// Reading the spectrum data lines: one character a point, peak or label.

#include <optional>
#include <string_view>

namespace vantolis {

// The number a data character stands for: its 8-bit code less 32, with no
// range check (a code below 32 gives a negative number).
[[nodiscard]] inline int DataValue(char c) {
  return static_cast<unsigned char>(c) - 32;
}

// The value at a 1-based position of a line, or nothing past the line's end:
// the trace routines leave a gap there instead of inventing a value.
[[nodiscard]] inline std::optional<int> DataValueAt(std::string_view line, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > line.size()) return std::nullopt;
  return DataValue(line[static_cast<std::size_t>(position) - 1]);
}

}  // namespace vantolis
