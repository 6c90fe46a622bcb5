/*
 * Converts text one character at a time: ASCII bytes are copied, and a longer UTF-8 sequence is
 * decoded to its code point and looked up in a small table. The first character that cannot be
 * taken ends the work with nullopt, so a caller gets the whole text or none of it. On success
 * `bad` is left as it was.
 */
#include "tools/unkmake/cp437_text.h"

#include <array>
#include <utility>

namespace vantolis::unkmake {

namespace {

struct Mapping {
  char32_t code_point;
  unsigned char cp437;
};

// Beta is written with CP437's sharp s (225), as the screen fonts of the time did.
constexpr std::array<Mapping, 12> kMappings{{{U'°', 248},
                                             {U'±', 241},
                                             {U'µ', 230},
                                             {U'α', 224},
                                             {U'β', 225},
                                             {U'²', 253},
                                             {U'·', 250},
                                             {U'é', 130},
                                             {U'è', 138},
                                             {U'ü', 129},
                                             {U'ö', 148},
                                             {U'ä', 132}}};

}  // namespace

std::optional<std::string> Utf8ToCp437(std::string_view utf8, std::string* bad) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      // Tab, carriage return and line feed are refused too, so a text has to be split into lines
      // beforehand. A tab gives "control character 9".
      if (lead < 0x20 || lead == 0x7F) {
        if (bad != nullptr) *bad = "control character " + std::to_string(lead);
        return std::nullopt;
      }
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t code_point = 0;
    if ((lead & 0xE0U) == 0xC0U) {
      length = 2;
      code_point = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
      length = 3;
      code_point = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
      length = 4;
      code_point = lead & 0x07U;
    }
    // Length 0 means a byte that cannot begin a sequence. The second test keeps the loop below
    // from reading past the end of a text cut off inside a character.
    if (length == 0 || i + length > utf8.size()) {
      if (bad != nullptr) *bad = "broken UTF-8";
      return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0U) != 0x80U) {
        if (bad != nullptr) *bad = "broken UTF-8";
        return std::nullopt;
      }
      // Each following byte adds six bits: é is C3 A9, so 3 shifted by six plus 0x29 gives 0xE9,
      // written as 130.
      code_point = (code_point << 6U) | (next & 0x3FU);
    }
    bool found = false;
    for (const auto& mapping : kMappings) {
      if (mapping.code_point == code_point) {
        out.push_back(static_cast<char>(mapping.cp437));
        found = true;
        break;
      }
    }
    if (!found) {
      if (bad != nullptr) *bad = std::string(utf8.substr(i, length));
      return std::nullopt;
    }
    i += length;
  }
  return out;
}

}  // namespace vantolis::unkmake
