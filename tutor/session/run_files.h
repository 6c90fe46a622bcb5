#pragma once
// The run's files as the session reads and writes them: each problem a
// reader or writer answers ends the run through FatalEnd.

#include <cstdint>
#include <string>

namespace vantolis {

struct Tutor;

// vantolis.ini from ProgramDir into the settings.
void ReadSettings(Tutor& tutor);

// mainmenu.txt, titles.txt and cclasses.txt from ProgramDir; the first that
// cannot be opened is reported and the files after it are not read.
void LoadCatalogue(Tutor& tutor);

// user.txt from UserFileDir, locked for the rest of the run.
void LoadProgress(Tutor& tutor);

// The current unknown's data file; Group is set in every case.
void LoadUnknown(Tutor& tutor);

// Appends the record of the current unknown to unksdone.txt (adding the
// run's minutes to MinutesUsed first) in one write, flushed. A log that
// cannot be written ends the run, with nothing written and the minutes as
// they were.
void AppendCompletionRecord(Tutor& tutor);

// Empties the completion log.
void ClearCompletionLog(Tutor& tutor);

// Adds the run's minutes, writes user.txt (atomically: the old file stays
// whole when writing fails), ends the run and says goodbye. A file that
// cannot be written ends the run through FatalEnd with no goodbye. With
// Goodbye::kNone (the session was closed under the tutor) nothing is shown
// and nothing waited for, a failure included. Answers whether it was written.
enum class Goodbye : std::uint8_t { kShow, kNone };
bool SaveProgressAndQuit(Tutor& tutor, Goodbye goodbye = Goodbye::kShow);

// The run clock on the host's clock.
void StartRunClock(Tutor& tutor);
void AddElapsedMinutes(Tutor& tutor);

// Today's date as the completion log writes it.
[[nodiscard]] std::string DateText(Tutor& tutor);

void ResetUnknownProgress(Tutor& tutor);

}  // namespace vantolis
