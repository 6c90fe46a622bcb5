#pragma once
// Which answers the settings dialogue accepts for each value, and the text
// each accepted answer is stored as. Answers are compared exactly, case and
// blanks included, since the tutor reads its values the same way.

#include <optional>
#include <string>
#include <string_view>

namespace vantolis {

// Where user.txt lives: empty (the tutor's own directory); a single character,
// which gets a colon (A becomes A:); a drive letter and colon with or without
// a path (C:\STUDENTS); or a host path ("/srv/students", "~/vantolis").
std::optional<std::string> AcceptUserFileLocation(std::string_view answer);
// "FALSE" or "TRUE".
std::optional<std::string> AcceptSwitch(std::string_view answer);
// "1" to "4".
std::optional<std::string> AcceptHelpLevel(std::string_view answer);
// "LPT1", "LPT2", or empty for no printer.
std::optional<std::string> AcceptPrinterPort(std::string_view answer);
// "HP", "EP8", "EP24", or empty for no graphics printer.
std::optional<std::string> AcceptGraphicsPrinter(std::string_view answer);

}  // namespace vantolis
