#pragma once
// user.txt: the 17-line progress file, read at start-up and written back in
// full when the run ends in order. The file is named UserFileDir + "user.txt".

#include <cstdint>
#include <string>
#include <vector>

#include "tutor/startup/user_progress.h"

namespace vantolis {

struct Tutor;

inline constexpr std::string_view kProgressFile = "user.txt";

// Reads user.txt into tutor.progress and locks it for the rest of the run.
// A file that cannot be opened, or one another run holds, ends the run
// through FatalEnd.
void LoadProgress(Tutor& tutor);

// Adds the run's minutes, writes user.txt (atomically: the old file stays
// whole when writing fails), ends the run and says goodbye. A file that
// cannot be written ends the run through FatalEnd with no goodbye. With
// Goodbye::kNone (the session was closed under the tutor) nothing is shown
// and nothing waited for, a failure included. Answers whether it was written.
enum class Goodbye : std::uint8_t { kShow, kNone };
bool SaveProgressAndQuit(Tutor& tutor, Goodbye goodbye = Goodbye::kShow);

// Clears every field of the current unknown before work on a new one begins:
// all flags, the guesses, RunCount := 1 and MinutesUsed := 0.
void ResetUnknownProgress(UserProgress& progress);
void ResetUnknownProgress(Tutor& tutor);

// The goodbye text of SaveProgressAndQuit.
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
