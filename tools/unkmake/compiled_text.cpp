/*
 * Converts a UTF-8 source text to code page 437, then measures it, and throws a CompileError at
 * the first check that fails.
 */
#include "tools/unkmake/compiled_text.h"

#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/cp437_text.h"

namespace vantolis::unkmake {

std::string CompiledText(const std::string& utf8, std::size_t capacity, const std::string& source,
                         const std::string& field) {
  std::string bad;
  auto text = Utf8ToCp437(utf8, &bad);
  if (!text)
    throw CompileError(source, field, "character \"" + bad + "\" has no code page 437 form");
  // Measured after conversion: é is two bytes in UTF-8 but one here.
  if (text->size() > capacity) {
    throw CompileError(source, field,
                       "is " + std::to_string(text->size()) + " characters, more than its " +
                           std::to_string(capacity) + ": \"" + utf8 + "\"");
  }
  return *text;
}

}  // namespace vantolis::unkmake
