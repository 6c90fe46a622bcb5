#pragma once
// unksdone.txt: one 14-line record appended for each unknown named correctly.
// The file is named UserFileDir + "unksdone.txt"; the tutor never reads it.

#include <string>

#include "common/clock.h"
#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"

namespace vantolis {

inline constexpr std::string_view kCompletionLogFile = "unksdone.txt";

// Appends a record to user_file_dir + "unksdone.txt" in one write, flushed.
// A log that cannot be written is the problem answered, with nothing written.
[[nodiscard]] FileProblem AppendToCompletionLog(std::string_view record,
                                                std::string_view user_file_dir,
                                                const PathMapping& paths);

// Empties the log (replaced atomically by an empty file).
[[nodiscard]] FileProblem EmptyCompletionLog(std::string_view user_file_dir,
                                             const PathMapping& paths);

// A date as the log writes it: "7 Sep 1994".
std::string DateText(const LocalTime& date);

// The 14 lines of a record for `progress` and `accepted_name`, CR LF after
// each; MinutesUsed must already hold the run's minutes.
struct UserProgress;
std::string FormatCompletionRecord(const UserProgress& progress, std::string_view accepted_name,
                                   std::string_view date_text);

}  // namespace vantolis
