/*
 * Walks the text once from the front, copying printable ASCII as it stands and, for a UTF-8
 * terminal, each sequence PrintableUtf8Length accepts. At any other byte AppendEscaped writes four
 * characters and the walk moves on by that one byte only, so a good character right behind a
 * broken sequence is still recognised.
 */
#include "common/terminal_safe_text.h"

#include <cstddef>
#include <cstdint>

namespace vantolis {
namespace {

void AppendEscaped(std::string& out, std::uint8_t byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// The length of the well-formed UTF-8 sequence at `at` that is not a C1
// control, or 0.
std::size_t PrintableUtf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // C0 and C1 could only begin overlong two-byte forms, and F5 and above would exceed U+10FFFF, so
  // none of them counts as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3FU);
  }
  // E0 9F BF decodes to 0x7FF, which fits in two bytes, so the three-byte form is refused.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C2 9B decodes to 0x9B, so it is refused here and comes out as \xc2\x9b.
  const bool c1 = code >= 0x80 && code <= 0x9F;
  if (overlong || surrogate || c1 || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string SafeForTerminal(std::string_view text, TerminalCharset charset) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<std::uint8_t>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
      ++at;
    } else if (const std::size_t length = byte >= 0x80 && charset == TerminalCharset::kUtf8
                                              ? PrintableUtf8Length(text, at)
                                              : 0) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      AppendEscaped(out, byte);
      ++at;
    }
  }
  return out;
}

}  // namespace vantolis
