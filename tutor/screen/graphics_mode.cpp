/*
 * Brings the graphics system up and down around a program that otherwise runs in text mode.
 * RegisterGraphics comes first, then StartGraphics opens the system once; after that a picture is
 * framed by entering graphics mode and returning to text mode, and EndGraphics comes last.
 * Failures are reported on the text console and as a false result.
 */
#include "tutor/screen/graphics_mode.h"

#include "tutor/graphics/welcome_picture.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/plot_prompt.h"
#include "tutor/screen/screen.h"

namespace vantolis {

bool RegisterGraphics(Screen& screen) {
  if (screen.display.RegisterLinkedDriver() < 0) {
    screen.console.WriteText("Egavga driver registration error");
    screen.console.EndLine();
    return false;
  }
  if (screen.display.RegisterLinkedFont() < 0) {
    screen.console.WriteText("Triplex font registration error");
    screen.console.EndLine();
    return false;
  }
  return true;
}

bool StartGraphics(Screen& screen) {
  screen.display.OpenGraphics(kEgaDriver, kEgaHighMode);
  // The status is read straight after opening and kept in a local, so the test and the message use
  // the same code.
  const int code = screen.display.GraphicsStatus();
  if (code != kGraphicsOk) {
    screen.console.WriteText("Graphics error: ");
    screen.console.WriteText(GraphicsDisplay::GraphicsErrorText(code));
    screen.console.EndLine();
    return false;
  }
  screen.display.ReturnToTextMode();
  return true;
}

void EndGraphics(Screen& screen) {
  screen.display.EnterGraphicsMode(kEgaHighMode);
  screen.display.CloseGraphicsSystem();
}

void WelcomeScreen(Screen& screen, std::string_view name, std::string_view version_line,
                   bool mouse_present, Lpt printer_port, GraphicsPrinter printer_type) {
  // PlotPrompt reads this flag for its wording and to let F2 end the wait, so it must be set
  // before that call.
  screen.WelcomeMode = true;
  screen.display.EnterGraphicsMode(kEgaHighMode);
  DrawWelcomePicture(screen.graphics, name, version_line);
  // The welcome screen has no help line to show.
  (void)PlotPrompt(screen, PromptOptions{"", mouse_present, printer_port, printer_type});
  screen.display.ReturnToTextMode();
}

}  // namespace vantolis
