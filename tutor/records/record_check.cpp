/*
 * Checks stored records strictly and describes what is wrong instead of repairing it.
 * SplitRecordLines cuts the bytes into lines, and CheckProgressLines applies the line checks to
 * them by position, collecting faults in line order. The line checks return an empty text for a
 * good line, and they know nothing of line numbers, so other record formats can use them.
 */
#include "tutor/records/record_check.h"

#include <array>
#include <cstdint>
#include <limits>

#include "common/item_numbers.h"

namespace vantolis {
namespace {

constexpr std::size_t kShortProgressLines = 3;
constexpr std::size_t kProgressLines = 17;

// Lines 5 to 13 of user.txt: the flag lines and their lengths.
constexpr std::array<std::size_t, 9> kProgressFlagLengths = {
    kLastItem,       kLastItem, kLastResultItem,  kLastResultItem, kLastResultItem,
    kLastResultItem, 9,         kDerivativeCount, kDerivativeCount};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string> SplitRecordLines(const std::string& file_bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun that no line end has closed
  for (std::size_t i = 0; i < file_bytes.size(); ++i) {
    const char c = file_bytes[i];
    if (c == '\x1a') break;
    if (c == '\r' || c == '\n') {
      // CR LF must count as one line end; taken separately, the LF would add an empty line and
      // move every later line number.
      if (c == '\r' && i + 1 < file_bytes.size() && file_bytes[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is cleared before the next line is
      // gathered.
      line.clear();
      open = false;
      continue;
    }
    line.push_back(c);
    open = true;
  }
  // A last line without a line end still counts, while "a" followed by CR LF gives one line and
  // not two.
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::string CheckFlagLine(std::string_view line, std::size_t length) {
  if (line.size() != length) {
    return "a flag line of " + std::to_string(length) + " characters has " +
           std::to_string(line.size());
  }
  for (const char c : line) {
    if (c != '0' && c != '1') return "a flag line holds a character other than 0 or 1";
  }
  return {};
}

std::string CheckCountLine(std::string_view line) {
  std::string_view digits = line;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  // Five digits suffice for -32768 to 32767 and keep std::stol below from overflowing. A plus sign
  // is refused here, though WholeNumber in the progress reader accepts it.
  bool all_digits = !digits.empty() && digits.size() <= 5;
  for (const char c : digits) all_digits = all_digits && IsDigit(c);
  if (!all_digits) return "a count that is not a whole number: \"" + std::string(line) + "\"";
  const long value = std::stol(std::string(line));
  // Five digits can still be too large: 40000 passes the digit test and is refused here.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return "a count beyond 16 bits: " + std::string(line);
  }
  return {};
}

std::string CheckUnknownList(std::string_view line) {
  // Each unknown is a pair of digits, so "0712" is 07 and 12. An empty list passes, and repeated
  // unknowns are not looked for.
  if (line.size() % 2 != 0) return "a list of unknowns with an odd number of digits";
  for (std::size_t i = 0; i < line.size(); i += 2) {
    if (!IsDigit(line[i]) || !IsDigit(line[i + 1])) {
      return "a list of unknowns holds a character other than a digit";
    }
    if (line[i] == '0' && line[i + 1] == '0') return "a list of unknowns holds unknown 00";
  }
  return {};
}

std::vector<RecordFault> CheckProgressLines(const std::vector<std::string>& lines) {
  std::vector<RecordFault> faults;
  // With any other number of lines the positions mean nothing and the indexes below could run past
  // the end, so this is the only fault given. It is placed on the last line, or 0 for an empty
  // file.
  if (lines.size() != kProgressLines && lines.size() != kShortProgressLines) {
    faults.push_back({static_cast<int>(lines.size()),
                      "user.txt has " + std::to_string(lines.size()) + " lines, not 17 (or 3)"});
    return faults;
  }
  auto check = [&faults](int number, std::string reason) {
    if (!reason.empty()) faults.push_back({number, std::move(reason)});
  };
  if (lines[1] != "TRUE" && lines[1] != "FALSE") {
    check(2, "expected TRUE or FALSE, found \"" + lines[1] + "\"");
  }
  check(3, CheckUnknownList(lines[2]));
  if (lines.size() == kShortProgressLines) return faults;
  check(4, CheckUnknownList(lines[3]));
  for (std::size_t k = 0; k < kProgressFlagLengths.size(); ++k) {
    check(static_cast<int>(5 + k), CheckFlagLine(lines[4 + k], kProgressFlagLengths[k]));
  }
  for (std::size_t number = 14; number <= kProgressLines; ++number) {
    check(static_cast<int>(number), CheckCountLine(lines[number - 1]));
  }
  return faults;
}

}  // namespace vantolis
