/*
 * Turns the bytes of a completion log back into records and carries on past damaged ones. At each
 * position FirstFault checks a whole record before ReadRecord takes it apart, so ReadRecord can
 * index lines and cut strings without checks of its own. After a fault the scan moves on line by
 * line until a well-formed record starts, and the stretch passed over becomes one entry in the
 * log's faults. Line order and flag lengths have to agree with FormatCompletionRecord.
 */
#include "tutor/records/completion_log_reader.h"

#include <array>
#include <string_view>

#include "common/item_numbers.h"
#include "common/number_rule.h"
#include "tutor/records/progress_file.h"

namespace vantolis {
namespace {

// Lines 2 to 9 of a record: the flag lines and their lengths.
constexpr std::array<std::size_t, 8> kFlagLengths = {
    kLastItem,       kLastItem, kLastResultItem,  kLastResultItem,
    kLastResultItem, 9,         kDerivativeCount, kDerivativeCount};
constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string CheckHeadLine(std::string_view line) {
  // The length test comes first because it guards the three index reads. The name itself may be
  // empty: "07 " passes, while "00 " does not.
  if (line.size() < 3 || !IsDigit(line[0]) || !IsDigit(line[1]) || line[2] != ' ' ||
      (line[0] == '0' && line[1] == '0')) {
    return "a record's first line is not an unknown's two digits, a blank and its name";
  }
  return {};
}

std::string CheckDateLine(std::string_view line) {
  const std::size_t first = line.find(' ');
  // With no first blank, second becomes npos as well, so one test below covers both and nothing is
  // cut from a line that lacks them.
  const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  bool ok = second != std::string_view::npos;
  if (ok) {
    const std::string_view day = line.substr(0, first);
    const std::string_view month = line.substr(first + 1, second - first - 1);
    const std::string_view year = line.substr(second + 1);
    // With at most two characters, the first and the last are the whole day, so both are known to
    // be digits before ParseNumber sees them. "7" passes, "07" and "32" do not.
    ok = !day.empty() && day.size() <= 2 && IsDigit(day[0]) && IsDigit(day.back()) &&
         day[0] != '0' && ParseNumber(day) <= 31 && month.size() == 3 &&
         kMonths.find(month) % 3 == 0 && year.size() == 4;
    for (const char c : year) ok = ok && IsDigit(c);
  }
  return ok ? std::string{}
            : "a date that is not of the form 7 Sep 1994: \"" + std::string(line) + "\"";
}

// The first fault of the record that starts at lines[at], as {offset, reason};
// offset -1 when it is well formed.
RecordFault FirstFault(const std::vector<std::string>& lines, std::size_t at) {
  // This test comes first because the checks below index up to lines[at + 13].
  if (at + kCompletionRecordLines > lines.size()) {
    // The offset is that of the first missing line. With 20 lines and at = 14, six are left and
    // the offset is 6, one past the last line.
    return {static_cast<int>(lines.size() - at),
            "a torn record: " + std::to_string(lines.size() - at) + " of its 14 lines"};
  }
  std::string reason = CheckHeadLine(lines[at]);
  if (!reason.empty()) return {0, reason};
  for (std::size_t k = 0; k < kFlagLengths.size(); ++k) {
    reason = CheckFlagLine(lines[at + 1 + k], kFlagLengths[k]);
    if (!reason.empty()) return {static_cast<int>(1 + k), reason};
  }
  // Offsets 9 to 12 are the four counts: premature guesses, wrong names, runs and minutes.
  for (std::size_t k = 9; k <= 12; ++k) {
    reason = CheckCountLine(lines[at + k]);
    if (!reason.empty()) return {static_cast<int>(k), reason};
  }
  reason = CheckDateLine(lines[at + 13]);
  if (!reason.empty()) return {13, reason};
  return {-1, {}};
}

std::int16_t Count(const std::string& line) {
  return Low16(ParseNumber(line));
}

// Call only where FirstFault answered -1 for the same position.
CompletionRecord ReadRecord(const std::vector<std::string>& lines, std::size_t at) {
  CompletionRecord r;
  r.first_line = static_cast<int>(at + 1);
  r.unknown = ParseNumber(lines[at].substr(0, 2));
  r.accepted_name = lines[at].substr(3);
  UserProgress& p = r.progress;
  ReadFlagLine(p.Obtained, lines[at + 1]);
  ReadFlagLine(p.ItemHelpUsed, lines[at + 2]);
  ReadFlagLine(p.PrecludedTried, lines[at + 3]);
  ReadFlagLine(p.TooSpecificTried, lines[at + 4]);
  ReadFlagLine(p.ResultHelpUsed, lines[at + 5]);
  ReadFlagLine(p.UnknownHelpUsed, lines[at + 6]);
  // Taken from the same line as UnknownHelpUsed, because the writer puts both tables there,
  // unknown help first.
  ReadFlagLine(p.MenuHelpUsed, lines[at + 6], FlagTable<2, 4>::kSize);
  ReadFlagLine(p.DerivativeTooEarly, lines[at + 7]);
  ReadFlagLine(p.UnsuitableDerivative, lines[at + 8]);
  p.PrematureGuesses = Count(lines[at + 9]);
  p.WrongNames = Count(lines[at + 10]);
  p.RunCount = Count(lines[at + 11]);
  p.MinutesUsed = Count(lines[at + 12]);
  r.date = lines[at + 13];
  return r;
}

}  // namespace

CompletionLog ParseCompletionLog(const std::string& file_bytes) {
  const std::vector<std::string> lines = SplitRecordLines(file_bytes);
  CompletionLog log;
  std::size_t at = 0;
  while (at < lines.size()) {
    const RecordFault fault = FirstFault(lines, at);
    if (fault.line < 0) {
      log.records.push_back(ReadRecord(lines, at));
      at += kCompletionRecordLines;
      continue;
    }
    // Skip to the next line that opens a well-formed record, or to the end.
    std::size_t next = at + 1;
    while (next < lines.size() && FirstFault(lines, next).line >= 0) ++next;
    const auto fault_line = at + static_cast<std::size_t>(fault.line) + 1;
    std::string what = "record skipped, lines " + std::to_string(at + 1) + " to " +
                       std::to_string(next) + ": " + fault.what;
    // A torn record's fault lies past the last line, so no line number is added for it.
    if (fault_line <= lines.size()) what += " (line " + std::to_string(fault_line) + ")";
    log.faults.push_back({static_cast<int>(at + 1), std::move(what)});
    // next is at least at + 1, so every pass moves forward and the loop ends.
    at = next;
  }
  return log;
}

}  // namespace vantolis
