#pragma once
// The screen's own devices, which every dialogue draws on or reads: the text
// console, the one input pump, the mouse, the painter and the display that
// shows its picture or the console, and the two printer channels. One Screen
// lives for the whole run; the dialogues take it beside the few records they
// read or change, never the whole run.

#include "common/console.h"
#include "common/console_presenter.h"
#include "common/printer_port.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/printers.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/input_pump.h"
#include "tutor/screen/mouse.h"

namespace vantolis {

struct Screen {
  Screen(ConsolePresenter& presenter, PrinterPorts& printer_ports)
      : console(presenter),
        pump(presenter, &console),
        mouse(pump),
        display(console, graphics),
        printers(printer_ports) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Console console;
  InputPump pump;
  Mouse mouse;
  // The painter, and the display that shows its picture or the console.
  GraphicsSurface graphics;
  GraphicsDisplay display;
  Printers printers;
  // The welcome screen's prompt is showing: the prompt under a picture reads
  // it for its wording and whether F2 acts. Cleared by every spectrum plot.
  bool WelcomeMode = false;
};

}  // namespace vantolis
