#pragma once
// The record of usage kept in the program directory: one line for each
// progress file written, saying when, which unknowns, where and for whom, so
// that later draws keep the counts even and keep a new student's unknowns
// away from the student listed before.
//
//   # kaldore: when, unknowns, directory, name (fields split by tabs)
//   2026-12-25 09:30<TAB>023161<TAB>/srv/lab/students/ann<TAB>Ann
//
// Lines end with CR LF like the tutor's files. A line that is not of this form
// is reported by its line number and passed over.

#include <map>
#include <string>
#include <vector>

#include "kaldore/class_list.h"

namespace kaldore {

inline constexpr std::string_view kUsageRecordFile = "kaldore.dat";

struct UsageEntry {
  int line = 0;
  std::string when;  // "YYYY-MM-DD HH:MM"
  std::vector<int> unknowns;
  std::string directory;
  std::string name;
};

struct UsageRecord {
  std::vector<UsageEntry> entries;  // in the order written
  std::vector<Fault> faults;
};

UsageRecord ParseUsageRecord(const std::string& file_name, const std::string& file_bytes);
std::string FormatUsageRecord(const std::vector<UsageEntry>& entries);
// The record's bytes as they are (damaged lines included) with `entries`
// added at the end; a new record begins with its header.
std::string ExtendUsageRecord(const std::string& file_bytes,
                              const std::vector<UsageEntry>& entries);

// What each directory holds now: its latest entry.
std::map<std::string, std::vector<int>> CurrentHoldings(const std::vector<UsageEntry>& entries);

// The list form of the progress file: two digits an unknown.
std::string UnknownListText(const std::vector<int>& unknowns);
std::vector<int> UnknownsOfList(std::string_view list);

}  // namespace kaldore
