#pragma once
// user.txt: the 17-line progress file, read at start-up and written back in
// full when the run ends in order. The file is named UserFileDir + "user.txt".

#include <cstdint>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/file_lock.h"
#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

inline constexpr std::string_view kProgressFile = "user.txt";

// Reads user_file_dir + "user.txt" into `progress` and takes `lock` on it for
// the rest of the run. A file that cannot be opened, one another run holds,
// or one with damaged counts is the problem answered (the lock is not kept).
[[nodiscard]] FileProblem LoadProgress(UserProgress& progress, FileLock& lock,
                                       std::string_view user_file_dir, const PathMapping& paths);

struct ProgressWrite {
  enum class Outcome {
    kWritten,
    kFailed,      // nothing written; the old file is whole
    kKeptBeside,  // user.txt is no longer the file the run read: left alone,
                  // the run's progress is in `kept_name` beside it
  };
  Outcome outcome = Outcome::kFailed;
  std::string kept_name;
};

// Writes user.txt whole, atomically: the old file stays whole when writing
// fails. When the path no longer names the file `lock` holds (replaced under
// the run: another disk in the drive, a new assignment renamed over it), that
// file is not overwritten; the progress goes to a new file named
// user-STAMP.txt beside it. After a save the lock holds the new user.txt.
[[nodiscard]] ProgressWrite WriteProgress(const UserProgress& progress,
                                          std::string_view user_file_dir, const PathMapping& paths,
                                          FileLock& lock, std::string_view stamp);

// The time as YYYYMMDD-HHMMSS, for the name of a kept-aside progress file.
std::string FileStamp(const LocalTime& now);

// The message that says where a kept-aside progress went.
std::string KeptBesideMessage(std::string_view user_file_dir, std::string_view kept_name);

// Clears every field of the current unknown before work on a new one begins:
// all flags, the guesses, RunCount := 1 and MinutesUsed := 0.
void ResetUnknownProgress(UserProgress& progress);

// The goodbye said when the progress is saved at the end of a run.
std::string GoodbyeText(const UserProgress& progress);

// The file's rules, separated from the disk for tests and fuzzing.
enum class ProgressParse { kOk, kBadNumber };
// Reads the lines of user.txt; a count on lines 14 to 17 that is not a whole
// number gives kBadNumber (the fields read so far are kept).
ProgressParse ParseProgress(UserProgress& progress, const std::string& file_bytes);
// The 17 lines as written, CR LF after each.
std::string FormatProgress(const UserProgress& progress);

// One character per flag, "1" set and "0" clear, from the first index on.
template <int First, int Last>
std::string FlagLine(const FlagTable<First, Last>& flags) {
  std::string line;
  for (const bool set : flags) line.push_back(set ? '1' : '0');
  return line;
}
// Character k of `line` sets the k-th flag when it is "1"; every other
// character, and every missing one, clears it.
template <int First, int Last>
void ReadFlagLine(FlagTable<First, Last>& flags, std::string_view line, std::size_t offset = 0) {
  std::size_t k = offset;
  for (bool& set : flags) {
    set = k < line.size() && line[k] == '1';
    ++k;
  }
}

}  // namespace vantolis
