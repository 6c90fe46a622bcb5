// The vantolis.ini reader over any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/records/settings.h"
#include "tutor/session/run_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vantolis::Settings settings;
  settings.ProgramDir = "C:\\VANTOLIS\\";
  vantolis::ParseSettingsLines(settings, bytes);
  // A drive form keeps at most 40 characters; only a host path is kept whole.
  const std::string& dir = settings.UserFileDir.str();
  const bool host_path = dir.starts_with('/') || dir.starts_with("~/");
  if (!host_path && dir.size() > vantolis::kUserFileDirCapacity) __builtin_trap();
  return 0;
}
