/*
 * Turns the progress record and the host clock's date into text at the end of the completion log,
 * or empties that log. Appending has a fixed order: resolve the path, add the run's minutes,
 * format the record, write it. An unresolved path and a failed write both end in FatalEnd with the
 * same message.
 */
#include "tutor/startup/completion_log.h"

#include "common/text_writer.h"
#include "tutor/startup/progress_file.h"
#include "tutor/startup/run_clock.h"
#include "tutor/tutor.h"

namespace vantolis {
namespace {

constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

std::string ProblemMessage(const Tutor& tutor) {
  return "problem with file unksdone.txt in drive " + tutor.settings.UserFileDir.str();
}

std::optional<std::string> LogHostPath(const Tutor& tutor) {
  return tutor.HostPath(tutor.settings.UserFileDir.str() + std::string(kCompletionLogFile));
}

}  // namespace

std::string DateText(const LocalTime& date) {
  std::string text = std::to_string(date.day) + " ";
  if (date.month >= 1 && date.month <= 12) {
    // Month 9 starts at offset 3 * 9 - 3 = 24, which gives "Sep"; a month outside 1 to 12 is left
    // out, so two spaces separate day and year.
    text += kMonths.substr(static_cast<std::size_t>(3 * date.month - 3), 3);
  }
  return text + " " + std::to_string(date.year);
}

std::string DateText(Tutor& tutor) {
  return DateText(tutor.host.clock.Now());
}

std::string FormatCompletionRecord(const UserProgress& p, std::string_view accepted_name,
                                   std::string_view date_text) {
  // The first two characters of AssignedUnknowns identify the unknown, so this must run before the
  // finished one leaves that list.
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

void AppendCompletionRecord(Tutor& tutor) {
  const auto host_path = LogHostPath(tutor);
  if (!host_path) {
    FatalEnd(tutor, ProblemMessage(tutor));
    return;
  }
  UserProgress& p = tutor.progress;
  // Saved because the record needs the new total before the write can be known to succeed.
  const std::int16_t minutes_before = p.MinutesUsed;
  AddElapsedMinutes(tutor);
  const std::string record =
      FormatCompletionRecord(p, tutor.unknown.AcceptedName[1].view(), DateText(tutor));
  if (!AppendAndFlush(*host_path, record).ok) {
    p.MinutesUsed = minutes_before;  // nothing was logged
    FatalEnd(tutor, ProblemMessage(tutor));
  }
}

void ClearCompletionLog(Tutor& tutor) {
  const auto host_path = LogHostPath(tutor);
  if (!host_path || !ReplaceFileAtomically(*host_path, {}).ok)
    FatalEnd(tutor, ProblemMessage(tutor));
}

}  // namespace vantolis
