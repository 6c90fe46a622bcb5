/*
 * Runs the main sequence and turns both ways it can end, a returned exit code or a SessionClosed
 * exception, into one SessionOutcome. After a close it saves the work of a student busy with an
 * unknown, then restores the starting directory.
 */
#include "tutor/session/closed_session.h"

#include <unistd.h>

#include "tutor/session/main_sequence.h"
#include "tutor/session/run_files.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

std::vector<std::string> NonBlankLines(const TextScreen& screen) {
  std::vector<std::string> lines;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string line = screen.RowText(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Leading spaces are kept; a row of spaces alone trims to nothing and is dropped.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

SessionOutcome RunTutorSession(Tutor& tutor) {
  SessionOutcome outcome;
  try {
    outcome.exit_code = RunMainSequence(tutor);
    if (outcome.exit_code != 0) outcome.screen_lines = NonBlankLines(tutor.screen.console.screen());
    return outcome;
  } catch (const SessionClosed&) {
    outcome.closed = true;
  }
  RunState& run = tutor.run;
  // WorkingOnUnknown is still set here if the exception came out of MainLoop, because the
  // statement that clears it was skipped.
  if (run.WorkingOnUnknown && !run.QuitRequested) {
    try {
      outcome.save_failed = !SaveProgressAndQuit(tutor, Goodbye::kNone);
    } catch (const SessionClosed&) {
      outcome.save_failed = true;  // it waited for input after all: nothing more can be shown
    }
  }
  outcome.save_note = run.SaveNote;
  // The exception also bypassed the main sequence's Shutdown, which would have done this.
  if (!run.SavedDirectory.empty()) (void)::chdir(run.SavedDirectory.c_str());
  return outcome;
}

SessionOutcome RunTutorSession(TutorHost& host, const std::string& program_dir,
                               const std::string& saved_directory) {
  Tutor tutor(host);
  tutor.settings.ProgramDir = program_dir;
  tutor.run.SavedDirectory = saved_directory;
  return RunTutorSession(tutor);
}

}  // namespace vantolis
