#include "host/window_display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <thread>

namespace vantolis {
namespace {

std::atomic<bool> g_lost{false};
void (*g_on_lost)() = nullptr;
std::thread::id g_session_thread;

// Xlib calls this when a connection breaks, and ends the process after it
// returns. On the session's thread it does not return: `on_lost` throws the
// session's closing out through Xlib and SDL (both are built with unwind
// tables), so no further call reaches the dead connection. Any other thread
// (SDL's own wake-ups) can only note the loss.
int OnIoError(Display*) {
  g_lost = true;
  if (g_on_lost != nullptr && std::this_thread::get_id() == g_session_thread) g_on_lost();
  return 0;
}

// Where Xlib would end the process for the window's own connection.
void InsteadOfExit(Display*, void*) {
  g_lost = true;
}

// A request that the server refuses (SDL's wake-up sent to a window that has
// just been destroyed, as the run ends) is no reason to end the process,
// which is Xlib's default answer: the run goes on, or ends, in order.
int OnProtocolError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

void WatchForDisplayLoss(SDL_Window* window, void (*on_lost)()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  g_on_lost = on_lost;
  g_session_thread = std::this_thread::get_id();
  XSetIOErrorHandler(OnIoError);
  XSetErrorHandler(OnProtocolError);
  XSetIOErrorExitHandler(info.info.x11.display, InsteadOfExit, nullptr);
}

bool DisplayLost() {
  return g_lost;
}

}  // namespace vantolis
