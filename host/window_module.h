#pragma once
// The window presenter is a module of its own, loaded at run time only when a
// window is to be opened, so that a run in the terminal (and --help,
// --version) never loads SDL2 and the display, sound and GL libraries it
// brings. The program and the module are built together; this is the whole
// interface between them.

#include <string>

#include "common/console_presenter.h"

namespace vantolis {

// What the module takes from the program: the session's signal handling,
// which must stay one for the process.
struct WindowModuleHost {
  void (*install_session_signals)();
  bool (*close_signalled)();
  int (*signal_wake_fd)();
  void (*drain_signal_wake)();
};

// The module's file name; it lies beside the program.
inline constexpr const char* kWindowModuleName = "vantolis-window.so";
// The entry point the program looks up in the module.
inline constexpr const char* kWindowModuleEntry = "vantolis_open_window";

// Opens the window titled `title`; nothing, with the reason in `error`, when
// no display can be opened. The caller owns the presenter; the module stays
// loaded for the rest of the run.
using OpenWindowFunction = ConsolePresenter* (*)(const WindowModuleHost& host, const char* title,
                                                 std::string& error);

}  // namespace vantolis
