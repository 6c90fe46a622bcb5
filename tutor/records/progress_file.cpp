/*
 * Moves a student's progress between user.txt and UserProgress, under a lock held for the run.
 * LoadProgress locks the file, reads it whole and gives it to ParseProgress; WriteProgress turns
 * the fields back into text with FormatProgress and replaces the file. Parser and formatter share
 * one line order and must change together. The lock passed to LoadProgress must be the one later
 * given to WriteProgress, which uses it to tell whether the path still names the file that was
 * read.
 */
#include "tutor/records/progress_file.h"

#include <cstdio>

#include "common/line_reader.h"
#include "common/number_rule.h"
#include "common/text_writer.h"

namespace vantolis {
namespace {

// The cast keeps characters above 127 from turning negative where char is signed, which would make
// them count as blanks.
bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// A decimal whole number with an optional sign, within 32 bits.
std::optional<std::int32_t> WholeNumber(std::string_view token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  // A sign alone or an empty token is refused. Ten digits are enough for 2147483647, but
  // 9999999999 also gets past this test and is left to the check after parsing.
  if (i == token.size() || token.size() - i > 10) return std::nullopt;
  for (std::size_t k = i; k < token.size(); ++k) {
    if (token[k] < '0' || token[k] > '9') return std::nullopt;
  }
  const std::int32_t value = ParseNumber(token);
  // A result of 0 is believed only when the token has no digit from 1 to 9: "000" is a real zero,
  // while "9999999999" giving 0 is a number that did not fit.
  if (value == 0 && token.find_first_of("123456789") != std::string_view::npos) {
    return std::nullopt;  // beyond 32 bits
  }
  return value;
}

// Reads the counts of lines 14 to 17: each number may be preceded by blanks,
// control characters and line ends, and the rest of its line is ignored.
class CountReader {
 public:
  explicit CountReader(LineReader& lines) : lines_(lines) {}

  // Nothing when the text found is not a whole number; 0 at the end of the file.
  std::optional<std::int16_t> Next() {
    // Each call starts on a fresh line, which is how the rest of the previous one is dropped: with
    // "12 34" on a line, 12 is the count and 34 is never seen.
    std::string line = lines_.ReadLine();
    for (;;) {
      std::size_t start = 0;
      while (start < line.size() && IsBlankOrControl(line[start])) ++start;
      if (start < line.size()) {
        std::size_t stop = start;
        while (stop < line.size() && !IsBlankOrControl(line[stop])) ++stop;
        const auto value = WholeNumber(std::string_view(line).substr(start, stop - start));
        if (!value) return std::nullopt;
        // A number within 32 bits but beyond 16 is not refused here; Low16 reduces it to the
        // field's size.
        return Low16(*value);
      }
      if (lines_.AtEnd()) return std::int16_t{0};
      line = lines_.ReadLine();
    }
  }

 private:
  // Borrowed from ParseProgress, so counting goes on from where the flag lines stopped; the
  // LineReader must outlive this object.
  LineReader& lines_;
};

// The name is appended as it stands, so the directory must already end in its separator.
std::string UserFilePath(std::string_view user_file_dir) {
  return std::string(user_file_dir) + std::string(kProgressFile);
}

std::string NotFoundMessage(std::string_view user_file_dir) {
  return "File user.txt can not be found in drive " + std::string(user_file_dir);
}

}  // namespace

ProgressParse ParseProgress(UserProgress& p, const std::string& file_bytes) {
  // Lines are read whole: the flag lines count their characters, and texts
  // keep their first 255.
  LineReader lines(file_bytes, kMaxTextFileBytes);
  p.StudentName = lines.ReadLine();
  // Only the exact text TRUE sets the flag; "true" or a trailing blank reads as false.
  p.FirstTime = lines.ReadLine() == "TRUE";
  p.AssignedUnknowns = lines.ReadLine();
  p.CompletedUnknowns = lines.ReadLine();
  ReadFlagLine(p.Obtained, lines.ReadLine());
  ReadFlagLine(p.ItemHelpUsed, lines.ReadLine());
  ReadFlagLine(p.Precluded, lines.ReadLine());
  ReadFlagLine(p.PrecludedTried, lines.ReadLine());
  ReadFlagLine(p.TooSpecificTried, lines.ReadLine());
  ReadFlagLine(p.ResultHelpUsed, lines.ReadLine());
  const std::string help_line = lines.ReadLine();
  ReadFlagLine(p.UnknownHelpUsed, help_line);
  ReadFlagLine(p.MenuHelpUsed, help_line, FlagTable<2, 4>::kSize);
  ReadFlagLine(p.DerivativeTooEarly, lines.ReadLine());
  ReadFlagLine(p.UnsuitableDerivative, lines.ReadLine());

  CountReader counts(lines);
  for (std::int16_t* field : {&p.PrematureGuesses, &p.WrongNames, &p.RunCount, &p.MinutesUsed}) {
    const auto value = counts.Next();
    if (!value) return ProgressParse::kBadNumber;
    *field = *value;
  }
  return ProgressParse::kOk;
}

std::string FormatProgress(const UserProgress& p) {
  return JoinCrLfLines({
      p.StudentName.str(),
      p.FirstTime ? "TRUE" : "FALSE",
      p.AssignedUnknowns.str(),
      p.CompletedUnknowns.str(),
      FlagLine(p.Obtained),
      FlagLine(p.ItemHelpUsed),
      FlagLine(p.Precluded),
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
  });
}

FileProblem LoadProgress(UserProgress& progress, FileLock& lock, std::string_view user_file_dir,
                         const PathMapping& paths) {
  const auto host_path = paths.ToHost(UserFilePath(user_file_dir));
  if (!host_path) return NotFoundMessage(user_file_dir);
  switch (lock.Acquire(*host_path)) {
    case LockOutcome::kLocked:
      break;
    case LockOutcome::kNoFile:
      return NotFoundMessage(user_file_dir);
    case LockOutcome::kBusy:
      return "File user.txt in drive " + std::string(user_file_dir) +
             " is in use by another run of Vantolis; finish that run first.";
  }
  // Reading comes after locking, so two runs can not both load the same progress. From here on
  // each failure releases the lock before it answers.
  const FileBytes file = ReadWholeFile(*host_path);
  if (file.outcome == FileRead::kTooLarge) {
    // Never read in part: a save would then write the part back as the whole.
    lock.Release();
    return "File user.txt in drive " + std::string(user_file_dir) +
           " is damaged: it is larger than any progress file.";
  }
  if (file.outcome != FileRead::kRead) {
    lock.Release();
    return NotFoundMessage(user_file_dir);
  }
  // Parsing writes straight into the caller's progress, so after this problem its fields are
  // partly replaced and should not be saved.
  if (ParseProgress(progress, file.bytes) != ProgressParse::kOk) {
    lock.Release();
    return "File user.txt in drive " + std::string(user_file_dir) +
           " is damaged: lines 14 to 17 must hold whole numbers.";
  }
  return std::nullopt;
}

ProgressWrite WriteProgress(const UserProgress& progress, std::string_view user_file_dir,
                            const PathMapping& paths, FileLock& lock, std::string_view stamp) {
  // The outcome starts as kFailed, so every early return below reports a failure unless it was set
  // otherwise.
  ProgressWrite result;
  const auto host_path = paths.ToHost(UserFilePath(user_file_dir));
  if (!host_path) return result;
  // This must come before the write, since replacing the file would destroy whatever now stands
  // under the name.
  if (!lock.StillNamedBy(*host_path)) {
    // Someone else's file now, or none: this run's work goes beside it.
    const auto kept =
        paths.ToHost(std::string(user_file_dir) + "user-" + std::string(stamp) + ".txt");
    if (kept && ReplaceFileAtomically(*kept, FormatProgress(progress)).ok) {
      result.outcome = ProgressWrite::Outcome::kKeptBeside;
      result.kept_name = "user-" + std::string(stamp) + ".txt";
    }
    return result;
  }
  // Replacing puts a new file under the name while the lock still refers to the old one. Without
  // the new Acquire, a second save would take user.txt for someone else's file and write beside
  // it.
  if (!ReplaceFileAtomically(*host_path, FormatProgress(progress)).ok) return result;
  (void)lock.Acquire(*host_path);  // the saved file is the run's file now
  result.outcome = ProgressWrite::Outcome::kWritten;
  return result;
}

// The remainders hold non-negative fields to their widths, so the text is always 15 characters and
// fits the buffer: year 1994, month 9, day 7 at 14:05:09 gives 19940907-140509.
std::string FileStamp(const LocalTime& now) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year % 10000, now.month % 100,
                now.day % 100, now.hour % 100, now.minute % 100, now.second % 100);
  return stamp;
}

std::string KeptBesideMessage(std::string_view user_file_dir, std::string_view kept_name) {
  return "File user.txt in drive " + std::string(user_file_dir) +
         " was replaced during this run and is left as it is; this run's progress is saved in " +
         std::string(kept_name) + ".";
}

std::string GoodbyeText(const UserProgress& p) {
  std::string text = "Goodbye";
  if (!p.StudentName.empty()) text += " " + p.StudentName.str();
  text += ". ";
  if (p.FirstTime) {
    text += "Restart this program for the next user.";
  } else if (p.AssignedUnknowns.size() > 1) {
    text += "Come back soon to continue solving more unknowns.";
  }
  return text;
}

// The name, FirstTime and both lists of unknowns are kept. RunCount restarts at 1 rather than 0
// because the present run already counts; StartRunClock adds the later ones.
void ResetUnknownProgress(UserProgress& p) {
  p.Obtained.Clear();
  p.ItemHelpUsed.Clear();
  p.Precluded.Clear();
  p.PrecludedTried.Clear();
  p.TooSpecificTried.Clear();
  p.ResultHelpUsed.Clear();
  p.UnknownHelpUsed.Clear();
  p.MenuHelpUsed.Clear();
  p.DerivativeTooEarly.Clear();
  p.UnsuitableDerivative.Clear();
  p.PrematureGuesses = 0;
  p.WrongNames = 0;
  p.RunCount = 1;
  p.MinutesUsed = 0;
}

}  // namespace vantolis
