#pragma once
// Source texts are UTF-8; the compiled files are code page 437. Only a small
// set of characters beyond ASCII is taken, those a chemist's texts need.

#include <optional>
#include <string>
#include <string_view>

namespace vantolis::unkmake {

// The text in code page 437, or nothing when a character has no CP437 form
// in the set (or the UTF-8 is broken); `bad` then holds the character.
std::optional<std::string> Utf8ToCp437(std::string_view utf8, std::string* bad = nullptr);

}  // namespace vantolis::unkmake
