// The three catalogue readers over any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/records/catalogue.h"
#include "tutor/session/run_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // One catalogue goes through all three readers, so the limits below are checked on what they
  // leave together.
  vantolis::Catalogue catalogue;
  vantolis::ParseMainMenu(catalogue, bytes);
  vantolis::ParseTitles(catalogue, bytes);
  vantolis::ParseClasses(catalogue, bytes);
  // Every text stays within its field.
  for (const auto& title : catalogue.ItemTitle) {
    // The trap ends the process, which makes libFuzzer report the input and keep it for replay.
    if (title.size() > 40) __builtin_trap();
  }
  for (const auto& hint : catalogue.ClassHint) {
    if (hint.size() > 75) __builtin_trap();
  }
  return 0;
}
