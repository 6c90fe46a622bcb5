/*
 * Reads a number in one pass: blanks, sign, then a hexadecimal or a decimal branch. Both gather
 * digits in 64 bits and give up with 0 at the first bad character, a trailing blank included.
 */
#include "common/number_rule.h"

namespace vantolis {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::int32_t ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i < text.size() && text[i] == '$') {
    ++i;
    if (i == text.size()) return 0;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return 0;
      value = value * 16 + static_cast<std::uint64_t>(d);
      // Testing after every digit keeps value small enough that the next multiplication cannot
      // overflow.
      if (value > 0xFFFFFFFFULL) return 0;
    }
    // A hexadecimal number fills the 32 bits as they are: $FFFFFFFF is -1.
    const auto bits = static_cast<std::uint32_t>(value);
    // Negation wraps within 32 bits: "-$1" becomes 0xFFFFFFFF, which is -1.
    const std::uint32_t result = negative ? 0U - bits : bits;
    return static_cast<std::int32_t>(result);
  }
  if (i == text.size()) return 0;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Lets 2147483648 through because "-2147483648" is valid; without the minus sign the later
    // test rejects it.
    if (value > 2147483648LL) return 0;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return 0;
  return static_cast<std::int32_t>(value);
}

}  // namespace vantolis
