// The settings dialogue's answers over any bytes: an accepted answer is stored
// as one of the forms the tutor reads, and nothing else is accepted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "setup/setting_answers.h"

namespace {

bool OneOf(const std::string& value, std::initializer_list<std::string_view> forms) {
  for (const std::string_view form : forms) {
    if (value == form) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantolis;
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  if (const auto v = AcceptSwitch(answer); v && !OneOf(*v, {"TRUE", "FALSE"})) __builtin_trap();
  if (const auto v = AcceptHelpLevel(answer); v && !OneOf(*v, {"1", "2", "3", "4"}))
    __builtin_trap();
  if (const auto v = AcceptPrinterPort(answer); v && !OneOf(*v, {"", "LPT1", "LPT2"}))
    __builtin_trap();
  if (const auto v = AcceptGraphicsPrinter(answer); v && !OneOf(*v, {"", "HP", "EP8", "EP24"}))
    __builtin_trap();
  if (const auto v = AcceptUserFileLocation(answer)) {
    // A stored location is one line of vantolis.ini.
    if (v->find_first_of("\r\n\x1a") != std::string::npos) __builtin_trap();
  }
  return 0;
}
