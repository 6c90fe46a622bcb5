/*
 * Converts code page 437 bytes to UTF-8 and escapes the result for CSV or HTML. CsvField and
 * HtmlText both start from ShownText, so they must be given the raw bytes; text already converted
 * would be converted twice.
 */
#include "kaldore/shown_text.h"

#include <cstdint>

#include "host/cp437.h"

namespace kaldore {
namespace {

// Covers code points below 0x10000, in three bytes at the most: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6U)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3FU)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12U)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3FU)));
  }
}

}  // namespace

std::string ShownText(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    // 0x7F is a control code as well, so it goes through the table with those below 0x20.
    if (b >= 0x20 && b < 0x7F) {
      out.push_back(c);
    } else {
      AppendUtf8(out, vantolis::Cp437ToUnicode(b));
    }
  }
  return out;
}

std::string CsvField(std::string_view bytes) {
  std::string shown = ShownText(bytes);  // not const: returned as it is, moved
  // A leading =, +, - or @ would be taken for a formula by a spreadsheet.
  const bool formula =
      !shown.empty() && std::string_view("=+-@").find(shown.front()) != std::string_view::npos;
  // The text -5 becomes "'-5" and a"b becomes "a""b"; plain text goes out without quotes.
  if (!formula && shown.find_first_of(",\"") == std::string::npos) return shown;
  std::string out = "\"";
  if (formula) out.push_back('\'');
  for (const char c : shown) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

std::string HtmlText(std::string_view bytes) {
  std::string out;
  // Going byte by byte works on UTF-8: the bytes of a multi-byte character are 0x80 or above and
  // match no case.
  for (const char c : ShownText(bytes)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

}  // namespace kaldore
