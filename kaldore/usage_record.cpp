/*
 * Reads and writes the usage record as lines of tab-separated fields. ParseUsageRecord turns each
 * line into an entry or a fault, or skips it; FormatUsageRecord makes the same form from entries,
 * and ExtendUsageRecord puts such lines behind existing bytes without parsing those.
 * UnknownListText and UnknownsOfList convert the list field in the two directions. CurrentHoldings
 * depends on the entries being in the order written.
 */
#include "kaldore/usage_record.h"

#include "common/text_writer.h"
#include "tutor/records/record_check.h"

namespace kaldore {
namespace {

constexpr std::string_view kHeader =
    "# kaldore: when, unknowns, directory, name (fields split by tabs)";

// Gives one field more than there are tabs, so a trailing tab yields an empty last field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool HasNoControl(const std::string& text) {
  for (const char c : text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be taken for
    // control codes.
    if (static_cast<unsigned char>(c) < ' ') return false;
  }
  return true;
}

}  // namespace

std::string UnknownListText(const std::vector<int>& unknowns) {
  std::string list;
  for (const int u : unknowns) {
    // Holds for 0 to 99 only: 7 gives 07 and 23 gives 23.
    list.push_back(static_cast<char>('0' + u / 10));
    list.push_back(static_cast<char>('0' + u % 10));
  }
  return list;
}

std::vector<int> UnknownsOfList(std::string_view list) {
  std::vector<int> unknowns;
  // Takes whole pairs: 023161 gives 2, 31 and 61. An odd last character is dropped, and digits are
  // not checked here.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    unknowns.push_back((list[i] - '0') * 10 + (list[i + 1] - '0'));
  }
  return unknowns;
}

UsageRecord ParseUsageRecord(const std::string& file_name, const std::string& file_bytes) {
  UsageRecord record;
  const std::vector<std::string> lines = vantolis::SplitRecordLines(file_bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Counts comments and empty lines too, so a fault names the line's place in the file.
    const int number = static_cast<int>(i + 1);
    if (lines[i].empty() || lines[i].front() == '#') continue;
    const std::vector<std::string> fields = SplitTabs(lines[i]);
    std::string fault;
    // The count is tested first because the tests after it index fields 0 to 3.
    if (fields.size() != 4) {
      fault = "a usage line has " + std::to_string(fields.size()) + " fields, not 4";
    } else if (fields[0].size() != 16 || !HasNoControl(fields[0])) {
      fault = "a usage line's time is not of the form 2026-12-25 09:30";
    } else if (fields[1].empty() || !vantolis::CheckUnknownList(fields[1]).empty()) {
      fault = "a usage line's unknowns are not a list of two-digit numbers";
    } else if (fields[2].empty() || !HasNoControl(fields[2]) || !HasNoControl(fields[3])) {
      fault = "a usage line names no directory";
    }
    if (!fault.empty()) {
      record.faults.push_back({file_name, number, fault + "; line passed over"});
      continue;
    }
    // The name may be empty; the directory may not.
    record.entries.push_back({number, fields[0], UnknownsOfList(fields[1]), fields[2], fields[3]});
  }
  return record;
}

std::string FormatUsageRecord(const std::vector<UsageEntry>& entries) {
  std::vector<std::string> lines = {std::string(kHeader)};
  for (const UsageEntry& e : entries) {
    lines.push_back(e.when + '\t' + UnknownListText(e.unknowns) + '\t' + e.directory + '\t' +
                    e.name);
  }
  return vantolis::JoinCrLfLines(lines);
}

std::string ExtendUsageRecord(const std::string& file_bytes,
                              const std::vector<UsageEntry>& entries) {
  if (file_bytes.empty()) return FormatUsageRecord(entries);
  std::string bytes = file_bytes;
  // Without this the first new entry would run on from an unfinished last line.
  if (bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
  const std::string lines = FormatUsageRecord(entries);
  return bytes + lines.substr(lines.find('\n') + 1);  // without a second header
}

std::map<std::string, std::vector<int>> CurrentHoldings(const std::vector<UsageEntry>& entries) {
  std::map<std::string, std::vector<int>> holdings;
  // A later entry for the same directory overwrites the earlier one.
  for (const UsageEntry& e : entries) holdings[e.directory] = e.unknowns;
  return holdings;
}

}  // namespace kaldore
