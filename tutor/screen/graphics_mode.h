#pragma once
// Preparing the graphics system at start-up, the welcome screen, and closing
// the graphics system at shutdown.

#include <string_view>

#include "tutor/records/settings.h"

namespace vantolis {

struct Screen;

// Registers the compiled-in display driver and stroked font. On failure the
// message is on the text screen and the answer is false: the run then ends
// with exit code 1.
[[nodiscard]] bool RegisterGraphics(Screen& screen);
// Opens the graphics system and returns to text mode; false (the message on
// the text screen) when it cannot be opened: the run then ends with exit code 1.
[[nodiscard]] bool StartGraphics(Screen& screen);
// Closes the graphics system for good.
void EndGraphics(Screen& screen);

// The version line of the welcome screen (at most 60 characters).
inline constexpr std::string_view kVersionLine = "Version 4.20  (c) the Vantolis developers";

// The welcome screen: greets the student by name (empty for a new student),
// shows the version line, and waits under its prompt. Returns with the
// display back in text mode and blank.
void WelcomeScreen(Screen& screen, std::string_view name, std::string_view version_line,
                   bool mouse_present, Lpt printer_port, GraphicsPrinter printer_type);

}  // namespace vantolis
