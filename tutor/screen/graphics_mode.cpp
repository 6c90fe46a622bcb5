#include "tutor/screen/graphics_mode.h"

#include "tutor/graphics/welcome_picture.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/plot_prompt.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

bool RegisterGraphics(Tutor& tutor) {
  if (tutor.display.RegisterLinkedDriver() < 0) {
    tutor.console.WriteText("Egavga driver registration error");
    tutor.console.EndLine();
    return false;
  }
  if (tutor.display.RegisterLinkedFont() < 0) {
    tutor.console.WriteText("Triplex font registration error");
    tutor.console.EndLine();
    return false;
  }
  return true;
}

bool StartGraphics(Tutor& tutor) {
  tutor.display.OpenGraphics(kEgaDriver, kEgaHighMode);
  const int code = tutor.display.GraphicsStatus();
  if (code != kGraphicsOk) {
    tutor.console.WriteText("Graphics error: ");
    tutor.console.WriteText(GraphicsDisplay::GraphicsErrorText(code));
    tutor.console.EndLine();
    return false;
  }
  tutor.display.ReturnToTextMode();
  return true;
}

void EndGraphics(Tutor& tutor) {
  tutor.display.EnterGraphicsMode(kEgaHighMode);
  tutor.display.CloseGraphicsSystem();
}

void WelcomeScreen(Tutor& tutor, std::string_view name, std::string_view version_line,
                   bool mouse_present, Lpt printer_port, GraphicsPrinter printer_type) {
  tutor.WelcomeMode = true;
  tutor.display.EnterGraphicsMode(kEgaHighMode);
  DrawWelcomePicture(tutor.graphics, name, version_line);
  // The welcome screen has no help line to show.
  (void)PlotPrompt(tutor, PromptOptions{"", mouse_present, printer_port, printer_type});
  tutor.display.ReturnToTextMode();
}

}  // namespace vantolis
