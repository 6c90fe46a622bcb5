#include "tutor/screen/print_obtained.h"

#include <string>

#include "common/number_rule.h"
#include "tutor/graphics/printers.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/printing.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/tutor.h"
#include "tutor/screen/user_commands.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kFormFeed = 12;

// "This unknown is a ...", with the unknown's number and the student's name
// when they are to be shown.
std::string Heading(const Tutor& tutor) {
  std::string heading = "This unknown is a " + tutor.unknown.Description.str();
  if (tutor.settings.ShowUnknownIds) {
    const std::string_view assigned = tutor.progress.AssignedUnknowns.view();
    heading += ", number " + std::to_string(ParseNumber(assigned.substr(0, 2)));
  }
  if (!tutor.progress.StudentName.empty()) heading += ", for " + tutor.progress.StudentName.str();
  return heading;
}

void PrintLine(TextPrinter& printer, std::string_view text) {
  printer.WriteText(text);
  printer.EndLine();
}

void PrintData(Tutor& tutor) {
  TextPrinter& printer = tutor.printers.text;
  const Catalogue& catalogue = tutor.catalogue;
  const UserProgress& progress = tutor.progress;
  const UnknownData& unknown = tutor.unknown;

  PrintLine(printer, Heading(tutor));
  printer.EndLine();
  for (int item = 1; item <= kUnknownResultItems; ++item) {
    if (!progress.Obtained[item]) continue;
    PrintLine(printer, "*" + catalogue.ItemTitle[item].str() + "*");
    if (IsSpectrumItem(item)) {
      PrintLine(printer, tutor.settings.GraphicsPrinter == GraphicsPrinter::kNone
                             ? "Display of this spectrum is not available here."
                             : "Not available here, you may print the spectrum while viewing it.");
    } else {
      PrintLine(printer, unknown.ResultText[item].view());
    }
    printer.EndLine();
  }
  const std::string_view derivatives = unknown.Derivatives.view();
  const int count = ItemListCount(derivatives);
  for (int k = 1; k <= count; ++k) {
    const int item = ItemListNumber(derivatives, k);
    if (!progress.Obtained[item]) continue;
    PrintLine(printer, "*" + catalogue.ItemTitle[item].str() + " Derivative*");
    PrintLine(printer, unknown.DerivativeResult[k].view());
    printer.EndLine();
  }
  printer.WriteChar(kFormFeed);
  printer.EndLine();
  printer.EndJob();
}

}  // namespace

void PrintObtained(Tutor& tutor) {
  if (!TextPrinterReady(tutor, PortNumber(tutor.settings.PrinterPort))) {
    MessageBox(tutor, "Can not find printer.");
  } else if (!HasDataToShow(tutor)) {
    MessageBox(tutor, "No data about the unknown has yet been obtained to print.");
  } else {
    PrintData(tutor);
  }
  if (tutor.run.MousePresent) {
    tutor.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    tutor.mouse.ShowMousePointer();
  }
}

}  // namespace vantolis
