#pragma once
// Text from a file (a host.ini line, a message quoting a path) that a program
// prints on its standard error. A terminal acts on control bytes, so a line
// such as ESC ] 0 ; title BEL would retitle the window or make the terminal
// answer; here every such byte is shown as \xHH instead. On a UTF-8 terminal
// well-formed UTF-8 passes unchanged, except the C1 controls U+0080..U+009F;
// on any other terminal every byte of 0x80 or above is escaped, since a
// Latin-1 terminal takes 0x80-0x9F as C1 controls.

#include <string>
#include <string_view>

namespace vantolis {

// The character set of the terminal the text goes to.
enum class TerminalCharset { kUtf8, kAscii };

std::string SafeForTerminal(std::string_view text, TerminalCharset charset);

}  // namespace vantolis
