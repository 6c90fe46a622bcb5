/*
 * Formats a finished unknown as a text record and appends it to the log, or empties the log. Both
 * file operations build the path the same way and answer the same message whether the path maps
 * nowhere or the write fails. The order of the lines is a contract with ReadRecord in
 * completion_log_reader.cpp, which finds each field by its offset.
 */
#include "tutor/records/completion_log.h"

#include "common/text_writer.h"
#include "tutor/records/progress_file.h"

namespace vantolis {
namespace {

constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

std::string ProblemMessage(std::string_view user_file_dir) {
  return "problem with file unksdone.txt in drive " + std::string(user_file_dir);
}

std::optional<std::string> LogHostPath(std::string_view user_file_dir, const PathMapping& paths) {
  return paths.ToHost(std::string(user_file_dir) + std::string(kCompletionLogFile));
}

}  // namespace

std::string DateText(const LocalTime& date) {
  std::string text = std::to_string(date.day) + " ";
  if (date.month >= 1 && date.month <= 12) {
    // Three letters a month: month 9 starts at 3 * 9 - 3 = 24, which is "Sep". The range test
    // above keeps the offset inside the string; a month outside 1 to 12 adds no letters.
    text += kMonths.substr(static_cast<std::size_t>(3 * date.month - 3), 3);
  }
  return text + " " + std::to_string(date.year);
}

std::string FormatCompletionRecord(const UserProgress& p, std::string_view accepted_name,
                                   std::string_view date_text) {
  // The first two characters of AssignedUnknowns open the record, as the reader takes the
  // unknown's number from there. The seventh line joins two flag tables with no separator, so
  // their order and sizes matter to the reader.
  return JoinCrLfLines({
      p.AssignedUnknowns.str().substr(0, 2) + " " + std::string(accepted_name),
      FlagLine(p.Obtained),
      FlagLine(p.ItemHelpUsed),
      FlagLine(p.PrecludedTried),
      FlagLine(p.TooSpecificTried),
      FlagLine(p.ResultHelpUsed),
      FlagLine(p.UnknownHelpUsed) + FlagLine(p.MenuHelpUsed),
      FlagLine(p.DerivativeTooEarly),
      FlagLine(p.UnsuitableDerivative),
      std::to_string(p.PrematureGuesses),
      std::to_string(p.WrongNames),
      std::to_string(p.RunCount),
      std::to_string(p.MinutesUsed),
      std::string(date_text),
  });
}

FileProblem AppendToCompletionLog(std::string_view record, std::string_view user_file_dir,
                                  const PathMapping& paths) {
  const auto host_path = LogHostPath(user_file_dir, paths);
  if (!host_path || !AppendAndFlush(*host_path, record).ok) return ProblemMessage(user_file_dir);
  return std::nullopt;
}

FileProblem EmptyCompletionLog(std::string_view user_file_dir, const PathMapping& paths) {
  const auto host_path = LogHostPath(user_file_dir, paths);
  if (!host_path || !ReplaceFileAtomically(*host_path, {}).ok) return ProblemMessage(user_file_dir);
  return std::nullopt;
}

}  // namespace vantolis
