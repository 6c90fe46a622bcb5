#pragma once
// The presenter for a text terminal (ncursesw): the 80 x 25 screen in colour,
// code page 437 through Unicode, keys and mouse reports decoded to PC codes,
// pictures as real pixels (the graphics protocol, sixel) or as Braille dots or
// half blocks with their texts as characters, the bell for the speaker. The
// terminal is given back as it was found on every way out.

#include <memory>
#include <string>

#include "common/console_presenter.h"
#include "host/host_config.h"

namespace vantolis {

// Takes over the terminal on standard input and output. Gives nothing, with
// the reason in `error`, when they are not a usable terminal. `pictures`
// forces how pictures are shown (host.ini's pictures=).
std::unique_ptr<ConsolePresenter> OpenTerminalPresenter(
    std::string& error, PictureChoice pictures = PictureChoice::kAuto);

}  // namespace vantolis
