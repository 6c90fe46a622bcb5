#pragma once
// The number rule of the configuration and data files: leading blanks, an
// optional sign, then decimal digits or "$" and hexadecimal digits to the very
// end of the text. Anything else, or a value outside a signed 32-bit integer
// (more than 32 bits for hexadecimal), reads as 0.

#include <cstdint>
#include <string_view>

namespace vantolis {

[[nodiscard]] std::int32_t ParseNumber(std::string_view text);

// A field narrower than 32 bits keeps the number's low bits, unreported.
[[nodiscard]] constexpr std::int16_t Low16(std::int32_t n) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(n)));
}
[[nodiscard]] constexpr std::int8_t Low8(std::int32_t n) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint32_t>(n)));
}

}  // namespace vantolis
