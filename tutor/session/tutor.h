#pragma once
// The tutor's run: the host services it reaches, the screen's devices, and
// the run's records (filled at start-up, read or changed by the rules and
// the screens). One Tutor lives for the whole run, and only the session sees
// it whole: each screen takes the Screen and the records it needs. Tests
// build their own over a scripted presenter.

#include "common/clock.h"
#include "common/file_lock.h"
#include "common/path_mapping.h"
#include "common/printer_port.h"
#include "tutor/records/catalogue.h"
#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"
#include "tutor/rules/unknown_work.h"
#include "tutor/screen/screen.h"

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
  explicit Tutor(TutorHost& h) : host(h), screen(h.presenter, h.printer_ports) {}

  TutorHost& host;
  Screen screen;

  Settings settings;
  RunState run;
  Catalogue catalogue;
  UserProgress progress;
  UnknownData unknown;
  RunClock run_clock;
  // The advisory lock on user.txt, held from LoadProgress to the end of the run.
  FileLock progress_lock;

  // Opens nothing itself: the host path of a file named in DOS form, or
  // nothing when it names no place on this host (an unmapped drive).
  [[nodiscard]] std::optional<std::string> HostPath(std::string_view dos_path) const {
    return host.paths.ToHost(dos_path);
  }

  // What the rules read and change about the current unknown.
  [[nodiscard]] UnknownWork work() { return {settings, catalogue, unknown, progress}; }
};

}  // namespace vantolis
