#include "tutor/startup/main_sequence.h"

#include <unistd.h>

#include "tutor/tutor.h"

namespace vantolis {
namespace {

// Shutdown: the normal cursor, graphics closed, the saved text mode and the
// directory that was current at start made current again.
void Shutdown(Tutor& tutor) {
  tutor.console.SetCursorShape(CursorShape::kNormal);
  tutor.console.SetTextMode(tutor.run.SavedTextMode);
  if (!tutor.run.SavedDirectory.empty()) (void)::chdir(tutor.run.SavedDirectory.c_str());
}

}  // namespace

int RunMainSequence(Tutor& tutor) {
  RunState& run = tutor.run;
  run.QuitRequested = false;
  run.SavedTextMode = static_cast<std::uint8_t>(tutor.console.TextMode());
  tutor.console.SetTextMode(3);

  ReadSettings(tutor);
  if (run.QuitRequested) return 0;

  Shutdown(tutor);
  return 0;
}

}  // namespace vantolis
