#include "host/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace vantolis {
namespace {

// Everything the handlers touch is plain static data.
volatile std::sig_atomic_t g_close = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_restore_set = 0;
int g_wake_pipe[2] = {-1, -1};
int g_restore_fd = -1;
termios g_restore_modes{};
char g_reset_bytes[256];
std::size_t g_reset_length = 0;

void Wake() {
  if (g_wake_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_wake_pipe[1], &byte, 1);
  }
}

// Gives the terminal back and dies of `sig` as its default action would.
[[noreturn]] void RestoreAndDie(int sig) {
  RestoreTerminalNow();
  std::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(sig);
  _exit(128 + sig);
}

void OnEndSignal(int sig) {
  // A second closing signal while the first is still being handled: the
  // program did not wait for input in time (or the student pressed Ctrl-C
  // twice), so it ends now.
  if (g_close != 0) RestoreAndDie(sig);
  g_close = 1;
  Wake();
}

void OnResize(int) {
  g_resize = 1;
  Wake();
}

void OnCrash(int sig) {
  RestoreAndDie(sig);
}

void Handle(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallSessionSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  if (::pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_wake_pipe[0] = g_wake_pipe[1] = -1;
  // SIGPIPE and SIGXFSZ also close the session: a write then fails with
  // EPIPE or EFBIG and is reported like any failed write, instead of the
  // process dying with the student's work unsaved.
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGPIPE, SIGXFSZ}) {
    Handle(sig, OnEndSignal, SA_RESTART);
  }
  Handle(SIGWINCH, OnResize, SA_RESTART);
  for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT}) {
    Handle(sig, OnCrash, SA_RESETHAND | SA_NODEFER);
  }
  std::atexit(RestoreTerminalNow);
}

void SetTerminalRestore(int fd, const termios& modes, std::string_view reset_bytes) {
  g_restore_set = 0;
  g_restore_fd = fd;
  g_restore_modes = modes;
  g_reset_length = std::min(reset_bytes.size(), sizeof g_reset_bytes);
  std::memcpy(g_reset_bytes, reset_bytes.data(), g_reset_length);
  g_restore_set = 1;
}

void ClearTerminalRestore() {
  g_restore_set = 0;
}

void RestoreTerminalNow() {
  if (g_restore_set == 0) return;
  g_restore_set = 0;
  std::size_t done = 0;
  while (done < g_reset_length) {
    const ssize_t n = ::write(g_restore_fd, g_reset_bytes + done, g_reset_length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::tcsetattr(g_restore_fd, TCSAFLUSH, &g_restore_modes);
}

int SignalWakeFd() {
  return g_wake_pipe[0];
}

void DrainSignalWake() {
  char buffer[64];
  if (g_wake_pipe[0] < 0) return;
  while (::read(g_wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

bool CloseSignalled() {
  return g_close != 0;
}

bool TakeResizeSignal() {
  const bool resized = g_resize != 0;
  g_resize = 0;
  return resized;
}

}  // namespace vantolis
