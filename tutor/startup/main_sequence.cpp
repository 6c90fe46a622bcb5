#include "tutor/startup/main_sequence.h"

#include <unistd.h>

#include "tutor/tutor.h"

namespace vantolis {
namespace {

// Shutdown: the normal cursor, graphics closed, the saved text mode and the
// directory that was current at start made current again.
void Shutdown(Tutor& tutor) {
  tutor.console.SetCursorShape(CursorShape::kNormal);
  // EndGraphics(tutor);                       -- graphics
  tutor.console.SetTextMode(tutor.run.SavedTextMode);
  if (!tutor.run.SavedDirectory.empty()) (void)::chdir(tutor.run.SavedDirectory.c_str());
}

}  // namespace

int RunMainSequence(Tutor& tutor) {
  RunState& run = tutor.run;
  // Before step 1: DetectMouseDriver(tutor); BindTextPrinter(tutor);   -- mouse, printing
  run.QuitRequested = false;
  run.SavedTextMode = static_cast<std::uint8_t>(tutor.console.TextMode());
  tutor.console.SetTextMode(3);

  ReadSettings(tutor);
  if (run.QuitRequested) return 0;

  // Graphics preparation (exit code 1 on failure): RegisterGraphics, StartGraphics.
  // LoadCatalogue(tutor);                     -- catalogue
  // LoadProgress(tutor);                      -- progress file
  // if (PrinterPort is 1 or 2) SelectTextPrinterPort(tutor);    -- printing
  if (run.QuitRequested) return 0;

  // DetectMouse(tutor);                       -- mouse
  // StartRunClock(tutor);                     -- progress file
  // WelcomeScreen(tutor); WaitMouseRelease    -- graphics, mouse
  tutor.console.SetCursorShape(CursorShape::kHidden);
  // IntroduceNewStudent(tutor);               -- student flow
  // if AssignedUnknowns empty: OfferMoreUnknowns(tutor);
  // if AssignedUnknowns not empty: LoadUnknown; unless quit: ShowUnknownStatus,
  //   FirstPass := true, MainLoop(tutor).

  Shutdown(tutor);
  return 0;
}

}  // namespace vantolis
