#pragma once
// The tutor's run: its records (filled at start-up, read or changed by the
// rules and the screens) and the host services it reaches. One Tutor lives
// for the whole run; tests build their own over a scripted presenter.

#include "common/clock.h"
#include "common/console.h"
#include "common/file_lock.h"
#include "common/path_mapping.h"
#include "common/printer_port.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/printers.h"
#include "tutor/records/catalogue.h"
#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"
#include "tutor/rules/unknown_work.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/input_pump.h"
#include "tutor/screen/mouse.h"

namespace vantolis {

struct TutorHost {
  ConsolePresenter& presenter;
  Clock& clock;
  RandomSource& random;
  const PathMapping& paths;
  // The directory of the executable as a host path, ending in "/".
  std::string executable_dir;
  // LPT1 and LPT2; without targets no printer is ever ready.
  PrinterPorts printer_ports{};
};

struct Tutor {
  explicit Tutor(TutorHost& h)
      : host(h), console(h.presenter), pump(h.presenter, &console), mouse(pump) {}

  TutorHost& host;
  Console console;
  InputPump pump;
  Mouse mouse;
  // The painter, and the display that shows its picture or the console.
  GraphicsSurface graphics;
  GraphicsDisplay display{console, graphics};
  Printers printers{host.printer_ports};

  Settings settings;
  RunState run;
  Catalogue catalogue;
  UserProgress progress;
  UnknownData unknown;
  RunClock run_clock;
  // The advisory lock on user.txt, held from LoadProgress to the end of the run.
  FileLock progress_lock;
  // The welcome screen's prompt is showing: the prompt under a picture reads
  // it for its wording and whether F2 acts. Cleared by every spectrum plot.
  bool WelcomeMode = false;

  // Opens nothing itself: the host path of a file named in DOS form, or
  // nothing when it names no place on this host (an unmapped drive).
  [[nodiscard]] std::optional<std::string> HostPath(std::string_view dos_path) const {
    return host.paths.ToHost(dos_path);
  }

  // What the rules read and change about the current unknown.
  [[nodiscard]] UnknownWork work() { return {settings, catalogue, unknown, progress}; }
};

}  // namespace vantolis
