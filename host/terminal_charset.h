#pragma once
// The character set of the terminal the programs write to, from the locale
// (LC_ALL, LC_CTYPE, LANG), as a terminal program takes it.

#include "common/terminal_safe_text.h"

namespace vantolis {

// UTF-8 when the locale's character set is UTF-8, ASCII otherwise.
[[nodiscard]] TerminalCharset LocaleCharset();

}  // namespace vantolis
