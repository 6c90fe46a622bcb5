#pragma once
// The PC keyboard as the programs read it (KeyPress): a key with a character
// gives its code; a key without one gives 0 and then its scan code.

#include <cstdint>

namespace vantolis {

// Character codes of the keys the programs act on.
enum class KeyCode : std::uint8_t {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
};

// Scan codes of the keys without a character.
enum class ScanCode : std::uint8_t {
  kShiftTab = 15,
  kF1 = 59,
  kF2 = 60,
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPageUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPageDown = 81,
  kInsert = 82,
  kDelete = 83,
  kF11 = 133,
  kF12 = 134,
};

[[nodiscard]] constexpr std::uint8_t Code(KeyCode key) {
  return static_cast<std::uint8_t>(key);
}
[[nodiscard]] constexpr std::uint8_t Code(ScanCode scan) {
  return static_cast<std::uint8_t>(scan);
}

// F1 to F10 follow one another from 59.
[[nodiscard]] constexpr std::uint8_t FunctionKeyScan(int n) {
  return n <= 10 ? static_cast<std::uint8_t>(Code(ScanCode::kF1) + n - 1)
                 : static_cast<std::uint8_t>(Code(ScanCode::kF11) + n - 11);
}

}  // namespace vantolis
