/*
 * Checks one typed answer at a time and returns the text to store, or nothing to refuse it. Fixed
 * choices go through OneOf; the user file's location has rules of its own.
 */
#include "setup/setting_answers.h"

#include <initializer_list>

namespace vantolis {
namespace {

// An accepted empty answer is an optional holding empty text, so callers must test the optional
// and not the text.
std::optional<std::string> OneOf(std::string_view answer,
                                 std::initializer_list<std::string_view> accepted) {
  for (const std::string_view value : accepted) {
    if (answer == value) return std::string(answer);
  }
  return std::nullopt;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::optional<std::string> AcceptUserFileLocation(std::string_view answer) {
  if (answer.empty()) return std::string();
  // The location is stored as one line of vantolis.ini: a control byte (a
  // line end among them) would break the file's fixed line positions.
  for (const char c : answer) {
    // Without the cast, a signed char such as 0xE9 would be negative and be refused as a control
    // byte.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  }
  if (answer.front() == '/' || answer.starts_with("~/")) return std::string(answer);
  std::string location(answer);
  // "A" becomes "A:", while "5" becomes "5:" and fails the letter test below.
  if (location.size() == 1) location.push_back(':');
  if (location.size() >= 2 && location[1] == ':' && IsLetter(location[0])) return location;
  return std::nullopt;
}

std::optional<std::string> AcceptSwitch(std::string_view answer) {
  return OneOf(answer, {"FALSE", "TRUE"});
}

std::optional<std::string> AcceptHelpLevel(std::string_view answer) {
  return OneOf(answer, {"1", "2", "3", "4"});
}

std::optional<std::string> AcceptPrinterPort(std::string_view answer) {
  return OneOf(answer, {"LPT1", "LPT2", ""});
}

std::optional<std::string> AcceptGraphicsPrinter(std::string_view answer) {
  return OneOf(answer, {"HP", "EP8", "EP24", ""});
}

}  // namespace vantolis
