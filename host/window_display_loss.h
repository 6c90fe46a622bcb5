#pragma once
// The X server going away (it ended, a remote session dropped) under the
// window. Xlib's own answer is to end the process on the spot, which would
// lose a student's work; instead the loss is noted, and on the thread that
// opened the window `on_lost` is called, which throws the session's closing
// out of Xlib and SDL, so that the session closes in order as SIGTERM closes
// it. Kept apart from the presenter: the X headers' macros (KeyPress, None)
// would clash with the program's names.

struct SDL_Window;

namespace vantolis {

// Watches the X display of `window`; other video drivers (Wayland) close the
// session through their own events, and nothing is done for them. Call on
// the thread that runs the session. A protocol error (a request about a
// window already gone) no longer ends the process either.
void WatchForDisplayLoss(SDL_Window* window, void (*on_lost)());

// The display went away: nothing may be asked of SDL any more.
[[nodiscard]] bool DisplayLost();

}  // namespace vantolis
