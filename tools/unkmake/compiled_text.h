#pragma once
// A source text made ready for a compiled file: converted to code page 437 and
// checked against the capacity of the field it fills.

#include <cstddef>
#include <string>

namespace vantolis::unkmake {

// Throws CompileError(source, field, reason) when a character has no CP437
// form or the text is longer than `capacity` bytes.
std::string CompiledText(const std::string& utf8, std::size_t capacity, const std::string& source,
                         const std::string& field);

}  // namespace vantolis::unkmake
