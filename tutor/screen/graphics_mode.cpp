#include "tutor/screen/graphics_mode.h"

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/welcome_picture.h"
#include "tutor/screen/plot_prompt.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

bool RegisterGraphics(Tutor& tutor) {
  if (tutor.graphics.RegisterLinkedDriver() < 0) {
    tutor.console.WriteText("Egavga driver registration error");
    tutor.console.EndLine();
    return false;
  }
  if (tutor.graphics.RegisterLinkedFont() < 0) {
    tutor.console.WriteText("Triplex font registration error");
    tutor.console.EndLine();
    return false;
  }
  return true;
}

bool StartGraphics(Tutor& tutor) {
  tutor.graphics.OpenGraphics(kEgaDriver, kEgaHighMode);
  const int code = tutor.graphics.GraphicsStatus();
  if (code != kGraphicsOk) {
    tutor.console.WriteText("Graphics error: ");
    tutor.console.WriteText(GraphicsSurface::GraphicsErrorText(code));
    tutor.console.EndLine();
    return false;
  }
  tutor.graphics.ReturnToTextMode();
  return true;
}

void EndGraphics(Tutor& tutor) {
  tutor.graphics.EnterGraphicsMode(kEgaHighMode);
  tutor.graphics.CloseGraphicsSystem();
}

void WelcomeScreen(Tutor& tutor, std::string_view name, std::string_view version_line,
                   bool mouse_present, Lpt printer_port, GraphicsPrinter printer_type) {
  GraphicsSurface& surface = tutor.graphics;
  tutor.WelcomeMode = true;
  surface.EnterGraphicsMode(kEgaHighMode);
  DrawWelcomePicture(surface, name, version_line);
  // The welcome screen has no help line to show.
  (void)PlotPrompt(tutor, PromptOptions{"", mouse_present, printer_port, printer_type});
  surface.ReturnToTextMode();
}

}  // namespace vantolis
