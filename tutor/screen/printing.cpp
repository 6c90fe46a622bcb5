#include "tutor/screen/printing.h"

#include "tutor/screen/tutor.h"

namespace vantolis {

void BindTextPrinter(Tutor& tutor, int port) {
  tutor.printers.text.Bind(port);
}

void SelectTextPrinterPort(Tutor& tutor, int port) {
  tutor.printers.text.Point(port);
}

bool TextPrinterReady(Tutor& tutor, int port) {
  return TextPrinterReady(tutor.printers.ports, port);
}

PrintOutcome PrintScreen(Tutor& tutor, Lpt port, GraphicsPrinter printer_type) {
  const PrintOutcome outcome =
      DumpPicture(tutor.printers.dump, tutor.graphics.image(), PortNumber(port), printer_type);
  // A dump the printer stopped taking, or a job the spooler refused, is
  // reported like a printer that was not ready: the student can fix it and
  // print again.
  if (outcome != PrintOutcome::kPrinted) PrinterProblemBox(tutor);
  return outcome;
}

PrintOutcome PrintScreen(Tutor& tutor) {
  return PrintScreen(tutor, tutor.settings.PrinterPort, tutor.settings.GraphicsPrinter);
}

void PrinterProblemBox(Tutor& tutor) {
  DrawPrinterProblemBox(tutor.graphics);
  // The prompt goes on waiting under the box, which stays until the picture
  // is left.
  tutor.display.Present();
}

}  // namespace vantolis
