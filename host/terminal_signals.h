#pragma once
// The signals that end or disturb a session, for both presenters. Handlers
// only set flags and wake a waiting presenter through a pipe, so that the
// session closes in order (progress saved where a student is at work):
// SIGINT (a student's Ctrl-C), SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGPIPE and
// SIGXFSZ. Where the process must end now, a second such signal while the
// first is still being handled and crashes (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT, SIGQUIT), the handler gives the terminal back first, with
// async-signal-safe calls only, and then dies of the same signal as the
// default action would.

#include <string_view>

struct termios;

namespace vantolis {

// Installs the handlers (once per process; later calls do nothing). Must run
// before curses starts, so that curses leaves these signals to us.
void InstallSessionSignals();

// What the handlers restore before the process dies: `reset_bytes` (at most
// 255) written to `fd`, then the terminal modes `modes` set on it. Also run
// at exit(). ClearTerminalRestore forgets it once the terminal is given back.
void SetTerminalRestore(int fd, const termios& modes, std::string_view reset_bytes);
void ClearTerminalRestore();
// Does the restore now, if one is set (idempotent; async-signal-safe).
void RestoreTerminalNow();

// A descriptor that becomes readable when a signal arrived; poll it beside
// the input. DrainSignalWake empties it.
[[nodiscard]] int SignalWakeFd();
void DrainSignalWake();

// A signal that closes the session arrived (stays set).
[[nodiscard]] bool CloseSignalled();
// The terminal changed size since the last call (SIGWINCH).
[[nodiscard]] bool TakeResizeSignal();

}  // namespace vantolis
