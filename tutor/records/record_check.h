#pragma once
// Strict checks of the stored records, for readers that must tell a damaged
// file from a good one (the supervisor's report) instead of reading it as
// leniently as the tutor does. Each fault names the 1-based line it is on.

#include <string>
#include <string_view>
#include <vector>

namespace vantolis {

struct RecordFault {
  int line = 0;
  std::string what;
};

// The lines of a file as the readers split them (CR, LF or CR LF; Ctrl-Z ends
// the file); a line end after the last line opens no further line.
std::vector<std::string> SplitRecordLines(const std::string& file_bytes);

// Line checks shared by user.txt and unksdone.txt; each gives a reason or "".
std::string CheckFlagLine(std::string_view line, std::size_t length);
std::string CheckCountLine(std::string_view line);
std::string CheckUnknownList(std::string_view line);

// user.txt: the 17 lines the tutor writes, or the first three (name, "TRUE" or
// "FALSE", the assigned list) of a file for a new student. Every fault found.
std::vector<RecordFault> CheckProgressLines(const std::vector<std::string>& lines);

}  // namespace vantolis
