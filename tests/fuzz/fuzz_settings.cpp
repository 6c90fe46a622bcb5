// The vantolis.ini reader over any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/startup/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vantolis::Settings settings;
  settings.ProgramDir = "C:\\VANTOLIS\\";
  vantolis::ParseSettingsLines(settings, bytes);
  if (settings.UserFileDir.size() > 40) __builtin_trap();
  return 0;
}
