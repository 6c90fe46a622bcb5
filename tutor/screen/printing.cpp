#include "tutor/screen/printing.h"

#include "tutor/screen/screen.h"

namespace vantolis {

void BindTextPrinter(Screen& screen, Lpt port) {
  screen.printers.text.Bind(PortNumber(port));
}

void SelectTextPrinterPort(Screen& screen, Lpt port) {
  screen.printers.text.Point(PortNumber(port));
}

bool TextPrinterReady(Screen& screen, Lpt port) {
  return TextPrinterReady(screen.printers.ports, PortNumber(port));
}

PrintOutcome PrintScreen(Screen& screen, Lpt port, GraphicsPrinter printer_type) {
  const PrintOutcome outcome =
      DumpPicture(screen.printers.dump, screen.graphics.image(), port, printer_type);
  // A dump the printer stopped taking, or a job the spooler refused, is
  // reported like a printer that was not ready: the student can fix it and
  // print again.
  if (outcome != PrintOutcome::kPrinted) PrinterProblemBox(screen);
  return outcome;
}

PrintOutcome PrintScreen(Screen& screen, const Settings& settings) {
  return PrintScreen(screen, settings.PrinterPort, settings.GraphicsPrinter);
}

void PrinterProblemBox(Screen& screen) {
  DrawPrinterProblemBox(screen.graphics);
  // The prompt goes on waiting under the box, which stays until the picture
  // is left.
  screen.display.Present();
}

}  // namespace vantolis
