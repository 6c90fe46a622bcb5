#pragma once
// unksdone.txt: one 14-line record appended for each unknown named correctly.
// The file is named UserFileDir + "unksdone.txt"; the tutor never reads it.

#include <string>

#include "common/clock.h"

namespace vantolis {

struct Tutor;

inline constexpr std::string_view kCompletionLogFile = "unksdone.txt";

// Appends the record of the current unknown (adding the run's minutes to
// MinutesUsed first) in one write, flushed. A log that cannot be written
// ends the run through FatalEnd, with nothing written.
void AppendCompletionRecord(Tutor& tutor);

// Empties the log (replaced atomically by an empty file); a failure ends the
// run through FatalEnd.
void ClearCompletionLog(Tutor& tutor);

// Today's date as the log writes it: "7 Sep 1994".
std::string DateText(Tutor& tutor);
std::string DateText(const LocalTime& date);

// The 14 lines of a record for `progress` and `accepted_name`, CR LF after
// each; MinutesUsed must already hold the run's minutes.
struct UserProgress;
std::string FormatCompletionRecord(const UserProgress& progress, std::string_view accepted_name,
                                   std::string_view date_text);

}  // namespace vantolis
