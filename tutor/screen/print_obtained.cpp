/*
 * Writes the student's gathered results to the text printer as one job, or shows a message box
 * when it can't. PrintObtained decides which, then PrintData walks the results by item number and
 * after them the list of derivatives, printing just what progress.Obtained marks. The records are
 * read and left unchanged, and all three ways through end at the same step for the mouse pointer.
 */
#include "tutor/screen/print_obtained.h"

#include <string>

#include "common/number_rule.h"
#include "tutor/graphics/printers.h"
#include "tutor/rules/student_commands.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/printing.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kFormFeed = 12;

// "This unknown is a ...", with the unknown's number and the student's name
// when they are to be shown.
std::string Heading(const Settings& settings, const UnknownData& unknown,
                    const UserProgress& progress) {
  std::string heading = "This unknown is a " + unknown.Description.str();
  if (settings.ShowUnknownIds) {
    const std::string_view assigned = progress.AssignedUnknowns.view();
    // The number comes from the first two characters of AssignedUnknowns. A shorter text is no
    // error for substr, since position 0 is valid even in an empty view.
    heading += ", number " + std::to_string(ParseNumber(assigned.substr(0, 2)));
  }
  if (!progress.StudentName.empty()) heading += ", for " + progress.StudentName.str();
  return heading;
}

void PrintLine(TextPrinter& printer, std::string_view text) {
  printer.WriteText(text);
  printer.EndLine();
}

void PrintData(TextPrinter& printer, const Settings& settings, const Catalogue& catalogue,
               const UnknownData& unknown, const UserProgress& progress) {
  PrintLine(printer, Heading(settings, unknown, progress));
  printer.EndLine();
  for (int item = 1; item <= kUnknownResultItems; ++item) {
    if (!progress.Obtained[item]) continue;
    PrintLine(printer, "*" + catalogue.ItemTitle[item].str() + "*");
    // The ResultText of a spectrum is the caption of its plot (see ShowSpectrum), so a sentence
    // about the picture stands in for it here.
    if (IsSpectrumItem(item)) {
      PrintLine(printer, settings.GraphicsPrinter == GraphicsPrinter::kNone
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
    // Two numberings meet: k is the place in the list and picks DerivativeResult, item is the
    // number found there and picks Obtained and the title. With items 5 and 9 listed, k = 2 tests
    // Obtained[9] and prints DerivativeResult[2], even when item 5 was skipped.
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

void PrintObtained(Screen& screen, const RunState& run, const Settings& settings,
                   const Catalogue& catalogue, const UnknownData& unknown,
                   const UserProgress& progress) {
  // Readiness is tested first, so with no printer and no data the student hears about the printer.
  if (!TextPrinterReady(screen, settings.PrinterPort)) {
    MessageBox(screen, run, "Can not find printer.");
  } else if (!HasDataToShow(settings, unknown, progress)) {
    MessageBox(screen, run, "No data about the unknown has yet been obtained to print.");
  } else {
    PrintData(screen.printers.text, settings, catalogue, unknown, progress);
  }
  if (run.MousePresent) {
    screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    screen.mouse.ShowMousePointer();
  }
}

}  // namespace vantolis
