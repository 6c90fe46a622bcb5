/*
 * Puts a prompt box over the foot of a finished picture and holds the picture until the user moves
 * on. The printer is tested once, and that result decides both the wording and whether P prints,
 * so the two always agree on a plot. The wait then repeats: show the picture, poll, and act on a
 * key or button. F2 on a plot and a possible print keep it going; other keys, or a button where
 * there is a mouse, end it.
 */
#include "tutor/screen/plot_prompt.h"

#include "common/pc_keys.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/printers.h"
#include "tutor/graphics/screen_dump.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/printing.h"
#include "tutor/screen/screen.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kF2Scan = Code(ScanCode::kF2);

// Whether the prompt may offer printing; worked out once, when the prompt is
// drawn, so a printer that becomes ready later is not offered.
bool CanPrint(Screen& screen, const PromptOptions& options) {
  // The settings are tested first, so the printer is asked for its state only when a port and a
  // printer type are configured.
  return options.printer_port != Lpt::kNone && options.printer_type != GraphicsPrinter::kNone &&
         TextPrinterReady(screen, options.printer_port);
}

}  // namespace

PromptOptions PromptOptionsFor(const RunState& run, const Settings& settings,
                               std::string_view help_text) {
  return PromptOptions{std::string(help_text), run.MousePresent, settings.PrinterPort,
                       settings.GraphicsPrinter};
}

std::string PromptText(bool welcome_mode, bool mouse_present, bool can_print) {
  std::string text;
  if (welcome_mode) {
    text = "Press a key ";
  } else {
    text = "Use F2 for help";
    if (can_print) text += ", P to print,";
    text += " or other key ";
  }
  // With a printer and a mouse, a plot gets "Use F2 for help, P to print, or other key or click
  // mouse to continue". This is the longest form, at 68 characters.
  if (mouse_present) text += "or click mouse ";
  text += "to continue";
  return text;
}

bool PlotPrompt(Screen& screen, const PromptOptions& options) {
  bool help_shown = false;
  GraphicsSurface& surface = screen.graphics;
  const bool can_print = CanPrint(screen, options);
  const std::string prompt = PromptText(screen.WelcomeMode, options.mouse_present, can_print);
  const int n = static_cast<int>(prompt.size());

  // Selects the whole screen, so that the positions below are plain screen pixels whatever
  // viewport the picture used.
  surface.SetViewport(0, 0, GraphicsSurface::ScreenMaxX(), GraphicsSurface::ScreenMaxY(),
                      Clip::kOn);
  surface.SetDrawColour(1);
  // The box grows with the text, at 8 pixels a character and 4 to each side of the middle. With n
  // = 68 it runs from x = 38 to 593, and the text from 45 to 588.
  surface.DrawRectangle(310 - 4 * n, 332, 321 + 4 * n, 346);
  surface.SetSolidFill(1);
  // The last argument is the border colour and must equal the outline colour above, or the fill
  // would not stop at the box.
  surface.FloodFill(311, 335, 1);

  surface.SetDrawColour(12);
  surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  surface.MoveTo(317 - 4 * n, 340);
  surface.DrawText(prompt);

  Console& console = screen.console;
  for (InputLook look = InputLook::kAtOnce;; look = InputLook::kAfterWait) {
    // Must come before the poll, which may block: it brings up the box on the first pass and the
    // help line after F2.
    screen.display.Present();
    const PolledInput input = screen.pump.Poll(console, look);
    // The button is tested before the key, so a key that arrived at the same time stays unread.
    if (options.mouse_present && input.pointer.buttons != 0) return help_shown;
    if (!input.key_waiting) continue;
    const std::uint8_t key = console.ReadKeyCode();
    if (key == 0) {
      const std::uint8_t scan = console.ReadKeyCode();
      // The scan code has been consumed by now, so any extended key other than F2 ends the prompt
      // without leaving half a key behind.
      if (scan != kF2Scan || screen.WelcomeMode) return help_shown;
      // The help line is left-aligned 8 x 8 text, even after a printer
      // problem box has changed the font and alignment.
      surface.SetDrawColour(11);
      surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
      surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
      surface.MoveTo(1, 316);
      surface.DrawText(options.help_text);
      help_shown = true;
    } else if ((key == 'P' || key == 'p') && can_print) {
      (void)PrintScreen(screen, options.printer_port, options.printer_type);
    } else {
      return help_shown;
    }
  }
}

}  // namespace vantolis
