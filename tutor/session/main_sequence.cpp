#include "tutor/session/main_sequence.h"

#include <unistd.h>

#include "tutor/graphics/printers.h"
#include "tutor/screen/graphics_mode.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/mouse.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/printing.h"
#include "tutor/screen/student_screens.h"
#include "tutor/session/main_loop.h"
#include "tutor/session/run_files.h"
#include "tutor/session/student_flow.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

// Shutdown: the normal cursor, graphics closed, the saved text mode and the
// directory that was current at start made current again.
void Shutdown(Tutor& tutor) {
  NormalCursor(tutor.screen);
  EndGraphics(tutor.screen);
  tutor.screen.console.SetTextMode(tutor.run.SavedTextMode);
  if (!tutor.run.SavedDirectory.empty()) (void)::chdir(tutor.run.SavedDirectory.c_str());
}

}  // namespace

int RunMainSequence(Tutor& tutor) {
  RunState& run = tutor.run;
  tutor.screen.mouse.DetectMouseDriver();
  BindTextPrinter(tutor.screen, Lpt::kLpt1);
  run.QuitRequested = false;
  run.SavedTextMode = static_cast<std::uint8_t>(tutor.screen.console.TextMode());
  tutor.screen.console.SetTextMode(3);

  ReadSettings(tutor);
  if (run.QuitRequested) return 0;

  // Graphics preparation: a failure leaves its message on the text screen and
  // ends the run with exit code 1.
  if (!RegisterGraphics(tutor.screen) || !StartGraphics(tutor.screen)) {
    tutor.screen.console.Present();
    return 1;
  }
  // The progress file is read even when the catalogue failed, so that both
  // messages are seen in turn.
  LoadCatalogue(tutor);
  LoadProgress(tutor);
  if (tutor.settings.PrinterPort != Lpt::kNone) {
    SelectTextPrinterPort(tutor.screen, tutor.settings.PrinterPort);
  }
  if (run.QuitRequested) return 0;

  tutor.screen.mouse.DetectMouse(run);
  StartRunClock(tutor);
  WelcomeScreen(tutor.screen, tutor.progress.StudentName.view(), kVersionLine, run.MousePresent,
                tutor.settings.PrinterPort, tutor.settings.GraphicsPrinter);
  // The click that closed the welcome screen must not reach the next one.
  if (run.MousePresent) tutor.screen.mouse.WaitMouseRelease();
  HideCursor(tutor.screen);
  IntroduceNewStudent(tutor.screen, tutor.progress);
  // Declining the offer, or nothing left to offer, saves and ends the run.
  if (tutor.progress.AssignedUnknowns.empty()) OfferMoreUnknowns(tutor);
  if (!tutor.progress.AssignedUnknowns.empty()) {
    LoadUnknown(tutor);
    if (!run.QuitRequested) {
      ShowUnknownStatus(tutor.screen, tutor.run, tutor.settings, tutor.unknown, tutor.progress);
      run.FirstPass = true;
      run.WorkingOnUnknown = true;
      MainLoop(tutor);
      run.WorkingOnUnknown = false;
    }
  }

  Shutdown(tutor);
  return 0;
}

}  // namespace vantolis
