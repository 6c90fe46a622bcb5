#pragma once
// Code page 437, the PC character set the screens and data files are written
// in, and Unicode, which terminals and fonts speak. Every byte has a visible
// character (0 blank, 1..31 and 127 their PC glyphs), so no byte of a data
// file ever reaches a terminal as a control code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/terminal_safe_text.h"

namespace vantolis {

// The character byte `b` shows as on a PC screen.
[[nodiscard]] char32_t Cp437ToUnicode(std::uint8_t b);

// The byte for a typed character: printable ASCII and the characters of
// 128..255. Glyphs of the control range (1..31, 127) give nothing, so typing
// never makes a control code.
[[nodiscard]] std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// A line of screen bytes as text for a terminal: what a program prints on its
// standard error once the screen is given back. In UTF-8 each byte is the
// character it shows as; in ASCII the ASCII character nearest it (see
// ToAsciiGlyph: box lines as + - |, accents off, anything else a ?).
[[nodiscard]] std::string Cp437ToText(std::string_view bytes, TerminalCharset charset);

// Appends `ch` (a character of the Basic Multilingual Plane) in UTF-8.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace vantolis
