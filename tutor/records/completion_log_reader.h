#pragma once
// Reads unksdone.txt back (the tutor only appends to it): its 14-line records
// in order. A record that does not have the written form (a torn last record,
// a line missing or added, a count that is not a number) is skipped whole and
// named by its lines; reading picks up again at the next well-formed record.

#include <string>
#include <vector>

#include "tutor/records/record_check.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

struct CompletionRecord {
  int first_line = 0;  // 1-based, in the log
  int unknown = 0;     // 1 to 99
  std::string accepted_name;
  // The logged fields; Precluded and the two lists are not logged and stay clear.
  UserProgress progress;
  std::string date;  // "7 Sep 1994"
};

struct CompletionLog {
  std::vector<CompletionRecord> records;
  std::vector<RecordFault> faults;  // one for each stretch of lines skipped
};

inline constexpr int kCompletionRecordLines = 14;

CompletionLog ParseCompletionLog(const std::string& file_bytes);

}  // namespace vantolis
