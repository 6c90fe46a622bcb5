/*
 * Joins the records' file and clock routines to the running Tutor, supplying its directories,
 * paths and time and ending the run when a file problem comes back. Settings must be read first,
 * as they hold the user directory, and progress before the unknown, which is picked from the
 * assigned list. Logging and saving both add the elapsed minutes beforehand and put the old count
 * back if nothing was written.
 */
#include "tutor/session/run_files.h"

#include "tutor/records/completion_log.h"
#include "tutor/records/home_user_dir.h"
#include "tutor/records/load_unknown.h"
#include "tutor/records/progress_file.h"
#include "tutor/records/run_clock.h"
#include "tutor/screen/primitives.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

// Ends the run with the problem, if there is one.
void EndOn(Tutor& tutor, const FileProblem& problem) {
  if (problem) FatalEnd(tutor.screen, tutor.run, *problem);
}

}  // namespace

void ReadSettings(Tutor& tutor) {
  // The inner call picks the records' function of the same name by its arguments, so it does not
  // recurse. The other wrappers here work the same way.
  EndOn(tutor, ReadSettings(tutor.settings, tutor.host.paths));
}

void LoadCatalogue(Tutor& tutor) {
  EndOn(tutor, LoadCatalogue(tutor.catalogue, tutor.settings.ProgramDir.view(), tutor.host.paths));
}

void LoadProgress(Tutor& tutor) {
  // A student's first run with user files in the home form makes their own
  // directory and starts them as a new student; they are told so once.
  const HomeStart home = StartInHomeUserDir(tutor.settings.UserFileDir.view(),
                                            tutor.settings.ProgramDir.view(), tutor.host.paths);
  if (home.problem) {
    // Stops before the progress file is read or its lock taken.
    FatalEnd(tutor.screen, tutor.run, *home.problem);
    return;
  }
  EndOn(tutor, LoadProgress(tutor.progress, tutor.progress_lock, tutor.settings.UserFileDir.view(),
                            tutor.host.paths));
  if (home.started && !tutor.run.QuitRequested)
    MessageBox(tutor.screen, tutor.run, HomeStartNotice(home));
}

void LoadUnknown(Tutor& tutor) {
  EndOn(tutor, LoadUnknown(tutor.unknown, tutor.progress.AssignedUnknowns.view(),
                           tutor.settings.ProgramDir.view(), tutor.host.paths));
}

void AppendCompletionRecord(Tutor& tutor) {
  UserProgress& p = tutor.progress;
  const std::int16_t minutes_before = p.MinutesUsed;
  AddElapsedMinutes(tutor);
  // The minutes are added first so the record includes them: with 40 used and 5 elapsed it is
  // formatted from 45, and a failed append returns the count to 40. The first accepted name is
  // logged, whichever one the student typed.
  const std::string record =
      FormatCompletionRecord(p, tutor.unknown.AcceptedName[1].view(), DateText(tutor));
  const FileProblem problem =
      AppendToCompletionLog(record, tutor.settings.UserFileDir.view(), tutor.host.paths);
  if (problem) p.MinutesUsed = minutes_before;  // nothing was logged
  EndOn(tutor, problem);
}

void ClearCompletionLog(Tutor& tutor) {
  EndOn(tutor, EmptyCompletionLog(tutor.settings.UserFileDir.view(), tutor.host.paths));
}

// The answer is true whenever the progress reached the disk, in user.txt or in a file beside it,
// and false only when the write failed.
bool SaveProgressAndQuit(Tutor& tutor, Goodbye goodbye) {
  UserProgress& p = tutor.progress;
  const std::int16_t minutes_before = p.MinutesUsed;
  AddElapsedMinutes(tutor);
  const ProgressWrite write = WriteProgress(p, tutor.settings.UserFileDir.view(), tutor.host.paths,
                                            tutor.progress_lock, FileStamp(tutor.host.clock.Now()));
  if (write.outcome == ProgressWrite::Outcome::kKeptBeside) {
    // This counts as saved, so the added minutes stay. The note is kept in the run because without
    // a goodbye nothing is shown, and RunTutorSession copies it into its outcome.
    tutor.run.SaveNote = KeptBesideMessage(tutor.settings.UserFileDir.view(), write.kept_name);
    if (goodbye == Goodbye::kShow) FatalEnd(tutor.screen, tutor.run, tutor.run.SaveNote);
    tutor.run.QuitRequested = true;
    return true;
  }
  if (write.outcome == ProgressWrite::Outcome::kFailed) {
    // The old file is left whole; so is the count of minutes, as nothing was saved.
    p.MinutesUsed = minutes_before;
    if (goodbye == Goodbye::kShow)
      FatalEnd(tutor.screen, tutor.run, "Unable to write user.txt file to disk.");
    tutor.run.QuitRequested = true;
    return false;
  }
  // Set before the goodbye box waits for input: if the session closes during that wait,
  // RunTutorSession finds the flag set and does not save a second time.
  tutor.run.QuitRequested = true;
  if (goodbye == Goodbye::kNone) return true;
  if (tutor.run.MousePresent) {
    // A button still held from choosing the quit item is let go first, so the same press does not
    // also answer the box.
    tutor.screen.mouse.WaitMouseRelease();
    tutor.screen.mouse.HideMousePointer();
  }
  MessageBox(tutor.screen, tutor.run, GoodbyeText(p));
  return true;
}

void StartRunClock(Tutor& tutor) {
  // Needs the progress already loaded, and sets the starting point that AddElapsedMinutes later
  // measures from.
  StartRunClock(tutor.progress, tutor.run_clock, tutor.host.clock.Now());
}

void AddElapsedMinutes(Tutor& tutor) {
  AddElapsedMinutes(tutor.progress, tutor.run_clock, tutor.host.clock.Now());
}

std::string DateText(Tutor& tutor) {
  return DateText(tutor.host.clock.Now());
}

void ResetUnknownProgress(Tutor& tutor) {
  ResetUnknownProgress(tutor.progress);
}

}  // namespace vantolis
