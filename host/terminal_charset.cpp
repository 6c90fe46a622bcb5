/*
 * Chooses UTF-8 or ASCII output by the codeset of the environment's locale.
 */
#include "host/terminal_charset.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace vantolis {

TerminalCharset LocaleCharset() {
  (void)std::setlocale(LC_CTYPE, "");
  // Asked after setlocale, as a program starts in the "C" locale.
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0 ? TerminalCharset::kUtf8
                                                                  : TerminalCharset::kAscii;
}

}  // namespace vantolis
