// The readers of the files kaldore reads, over any bytes: the completion log,
// the strict check of user.txt, the record of usage and the class list. None
// fails badly; the log's records never overlap; what the record of usage
// reads, it writes back in a form that reads the same; every student of a
// class list fits the tutor and can name a directory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kaldore/class_list.h"
#include "kaldore/usage_record.h"
#include "tutor/records/completion_log_reader.h"
#include "tutor/records/record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const vantolis::CompletionLog log = vantolis::ParseCompletionLog(bytes);
  int next_free = 1;
  for (const auto& r : log.records) {
    if (r.first_line < next_free || r.unknown < 1 || r.unknown > 99) __builtin_trap();
    next_free = r.first_line + vantolis::kCompletionRecordLines;
  }
  (void)vantolis::CheckProgressLines(vantolis::SplitRecordLines(bytes));

  const kaldore::UsageRecord record = kaldore::ParseUsageRecord("f", bytes);
  const std::string written = kaldore::FormatUsageRecord(record.entries);
  const kaldore::UsageRecord again = kaldore::ParseUsageRecord("f", written);
  if (!again.faults.empty() || again.entries.size() != record.entries.size()) __builtin_trap();
  for (std::size_t i = 0; i < record.entries.size(); ++i) {
    const auto& a = record.entries[i];
    const auto& b = again.entries[i];
    if (a.when != b.when || a.unknowns != b.unknowns || a.directory != b.directory ||
        a.name != b.name) {
      __builtin_trap();
    }
  }

  for (const auto& s : kaldore::ParseClassList("f", bytes).students) {
    if (s.name.empty() || s.name.size() > kaldore::kMaxStudentName ||
        !kaldore::IsUsableLogin(s.login)) {
      __builtin_trap();
    }
  }
  return 0;
}
