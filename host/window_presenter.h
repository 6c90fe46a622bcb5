#pragma once
// The presenter for a desktop window (SDL2): an EGA-like 640 x 350 surface
// scaled to the window at the 4:3 shape of a PC screen, text in an 8 x 14
// code-page-437 font, the mouse in PC driver coordinates, the speaker as a
// square-wave tone. Closing the window ends the session (SessionClosed).

#include <memory>
#include <string>
#include <string_view>

#include "common/console_presenter.h"

namespace vantolis {

// Opens the window, titled `title`, through the window module (host/
// window_module.h) at `module_path`, by default the one beside the program.
// Gives nothing, with the reason in `error`, when the module cannot be
// loaded or no display can be opened.
std::unique_ptr<ConsolePresenter> OpenWindowPresenter(std::string& error,
                                                      std::string_view title = "Vantolis",
                                                      const std::string& module_path = {});

}  // namespace vantolis
