// The unkNN.txt reader over any bytes: bounded, total, within its tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/name_key.h"
#include "tutor/records/load_unknown.h"
#include "tutor/session/run_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vantolis::UnknownData unknown;
  const std::string fault = vantolis::ParseUnknown(unknown, bytes, vantolis::NameKey());
  // The counts and accepted names are checked just for input read without a fault.
  if (fault.empty()) {
    if (unknown.AcceptedNameCount > 8 || unknown.PossibleCount > 8) __builtin_trap();
    for (const auto& name : unknown.AcceptedName) {
      if (name.size() > 57) __builtin_trap();
    }
  }
  // These two lengths are checked even after a fault, when the record may be partly filled.
  if (unknown.Description.size() > 50 || unknown.CarbonData.size() > 60) __builtin_trap();
  return 0;
}
