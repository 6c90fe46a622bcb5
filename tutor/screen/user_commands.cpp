/*
 * Puts up the paged review of obtained results and the prompt for a new given name. The review
 * walks the result items, then the unknown's derivative list, and counts written lines so that a
 * full page waits for a key before the window is cleared. It changes no progress itself: marks
 * earned by explanations are gathered and returned for the caller to apply. Both commands hide the
 * mouse pointer first, if there is a mouse, and finish by clearing to black and putting the
 * pointer back at its home place.
 */
#include "tutor/screen/user_commands.h"

#include <string>

#include "tutor/graphics/printers.h"
#include "tutor/rules/student_commands.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/printing.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/student_screens.h"

namespace vantolis {
namespace {

// A page is full after 15 lines of tests or 14 with a derivative.
constexpr int kTestPageLines = 15;
constexpr int kDerivativePageLines = 14;

// A spectrum is a picture with no result text to quote, so the review writes one of these two
// lines in its place.
constexpr char kSpectrumPrintableText[] =
    "Not available here, you may print the spectrum while viewing it.";
constexpr char kSpectrumNotShownText[] = "Display of this spectrum is not available here.";

// Whether a spectrum can be printed from its view now.
bool SpectrumPrintable(Screen& screen, const Settings& settings) {
  // Both conditions must hold: a graphics printer chosen in the settings and an answering printer
  // port. Without a graphics printer the port is not asked at all.
  return settings.GraphicsPrinter != GraphicsPrinter::kNone &&
         TextPrinterReady(screen, settings.PrinterPort);
}

void PlacePointerHome(Screen& screen, const RunState& run) {
  if (!run.MousePresent) return;
  screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
  screen.mouse.ShowMousePointer();
}

// The review's window, blue, for the next page; answers the lines written on
// it, none.
[[nodiscard]] int NextPage(Screen& screen, const RunState& run) {
  // The key is awaited before the clear, otherwise the last page would vanish unread. The zero
  // goes straight back into the caller's line count.
  PressAnyKey(screen, run, 44, 17);
  screen.console.SetBackColour(9);
  screen.console.ClearWindow();
  return 0;
}

}  // namespace

ProgressMarks ReviewObtained(Screen& screen, const RunState& run, const UnknownWork& work,
                             Explanations explanations) {
  Console& console = screen.console;
  const Settings& settings = work.settings;
  const Catalogue& catalogue = work.catalogue;
  const UnknownData& unknown = work.unknown;
  const UserProgress& progress = work.progress;
  const bool explain = explanations == Explanations::kWith;
  ProgressMarks marks;
  if (run.MousePresent) screen.mouse.HideMousePointer();
  console.SetTextColour(11);
  console.SetBackColour(9);
  // With nothing to show, the message is the whole review and the returned marks stay empty.
  if (!HasDataToShow(settings, unknown, progress)) {
    MessageBox(screen, run, "No data about the unknown has yet been obtained to review.");
  } else {
    console.SetWindow(1, 5, kScreenColumns, 21);
    console.ClearWindow();
    // A line as wide as the window has already moved the cursor to the next
    // line; ending it again would leave a blank line and could scroll the
    // page's first lines away.
    const auto line = [&console](int colour, std::string_view text) {
      console.SetTextColour(colour);
      console.WriteText(text);
      if (text.size() != kScreenColumns) console.EndLine();
    };
    int lines = 0;
    for (int i = kFirstItem; i <= kLastResultItem; ++i) {
      if (!progress.Obtained[i]) continue;
      line(11, "  " + catalogue.ItemTitle[i].str());
      if (IsSpectrumItem(i)) {
        line(14,
             SpectrumPrintable(screen, settings) ? kSpectrumPrintableText : kSpectrumNotShownText);
      } else {
        line(14, unknown.ResultText[i].view());
      }
      if (explain) {
        RuleOutcome explanation = ReviewExplanation(work, i);
        line(15, explanation.text);
        // Marks pile up over all pages and are applied only after the review, so the progress read
        // by later items does not change under the loop.
        marks.insert(marks.end(), explanation.marks.begin(), explanation.marks.end());
        ++lines;
      }
      console.EndLine();
      // Title, result and blank line make three; an explanation adds one. Without explanations
      // five tests reach 15 and turn the page; with them four tests reach 16.
      lines += 3;
      if (lines >= kTestPageLines) lines = NextPage(screen, run);
    }
    const std::string_view derivatives = unknown.Derivatives.view();
    const int count = ItemListCount(derivatives);
    // The line count carries over from the tests, so derivatives continue on the same page: after
    // four plain tests (12 lines) one derivative makes 15 and turns it.
    for (int k = 1; k <= count; ++k) {
      // Two indexes are in play: k is the place in the unknown's list and selects
      // DerivativeResult, while d is the item number and selects Obtained and ItemTitle. Swapping
      // them would show another derivative's result.
      const int d = ItemListNumber(derivatives, k);
      if (progress.Obtained[d]) {
        line(11, "  " + catalogue.ItemTitle[d].str() + " Derivative");
        line(14, unknown.DerivativeResult[k].view());
        if (explain) {
          line(15, "  Formed since the unknown is a " + unknown.ClassText.str() + ".");
          ++lines;
        }
        console.EndLine();
        lines += 3;
      }
      if (lines >= kDerivativePageLines) lines = NextPage(screen, run);
    }
    if (explain && ReviewPointsToUnknownHelp(unknown, progress)) {
      console.SetTextColour(14);
      console.EndLine();
      line(14, "          More detailed help can be obtained by pressing F2 when at the");
      line(14, "          main menu line with none of the secondary menu boxes open.");
      lines += 2;
    }
    // A count of zero means NextPage has just waited for a key and cleared the window, so a second
    // prompt on an empty page is skipped.
    if (lines > 0) PressAnyKey(screen, run, 44, 17);
  }
  console.SetBackColour(0);
  console.ClearWindow();
  PlacePointerHome(screen, run);
  return marks;
}

void ChangeStudentName(Screen& screen, const RunState& run, UserProgress& progress) {
  Console& console = screen.console;
  if (run.MousePresent) screen.mouse.HideMousePointer();
  console.SetWindow(20, 16, 60, 21);
  console.SetTextColour(14);
  console.SetBackColour(9);
  console.ClearWindow();
  // AskForGivenName reads in whatever window is current, so the window and colours above must be
  // set and cleared first. The name changes in the progress record only; no file is written here.
  progress.StudentName = AskForGivenName(screen);
  HideCursor(screen);
  console.SetBackColour(0);
  console.ClearWindow();
  PlacePointerHome(screen, run);
}

}  // namespace vantolis
