// The user.txt reader over any bytes: it never fails badly, and what it reads
// the writer writes back in a form that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/records/progress_file.h"
#include "tutor/session/run_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vantolis::UserProgress read;
  if (vantolis::ParseProgress(read, bytes) != vantolis::ProgressParse::kOk) return 0;
  const std::string written = vantolis::FormatProgress(read);
  vantolis::UserProgress again;
  if (vantolis::ParseProgress(again, written) != vantolis::ProgressParse::kOk) __builtin_trap();
  // Names and lists holding CR, LF or Ctrl-Z cannot come from the reader, so
  // the second writing is the same as the first.
  if (vantolis::FormatProgress(again) != written) __builtin_trap();
  return 0;
}
