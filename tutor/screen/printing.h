#pragma once
// The run's printers as the screens use them: the text printer bound at
// start-up and pointed at the configured port, its readiness, and the screen
// dump of the picture on show, with the "printer problem" box when it fails.

#include <string_view>

#include "tutor/graphics/screen_dump.h"
#include "tutor/records/settings.h"

namespace vantolis {

struct Screen;

// Sets TextPrinter up empty on the port; start-up does it with LPT1 before
// anything else.
void BindTextPrinter(Screen& screen, Lpt port);
// Points TextPrinter at the configured port.
void SelectTextPrinterPort(Screen& screen, Lpt port);

// Never ready on no port.
[[nodiscard]] bool TextPrinterReady(Screen& screen, Lpt port);

// Prints the graphics screen on the port in the language of the printer type
// (see DumpPicture). A printer that is not ready, or that fails in the
// middle of the dump, gets the "printer problem" box over the picture.
PrintOutcome PrintScreen(Screen& screen, Lpt port, GraphicsPrinter printer_type);
// The same with the configured PrinterPort and GraphicsPrinter.
PrintOutcome PrintScreen(Screen& screen, const Settings& settings);

// The blue "printer problem" box over the current picture, shown at once.
void PrinterProblemBox(Screen& screen);

}  // namespace vantolis
