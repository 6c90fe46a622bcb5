/*
 * Registers the linked driver and font, then opens graphics once as a trial and drops back to text
 * mode. A failure is written to the console and returned as false.
 */
#include "tutor/graphics/graphics_mode.h"

#include "tutor/graphics/graphics_surface.h"
#include "tutor/tutor.h"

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
  // Only the mode changes here. Closing is left to EndGraphics, which enters graphics mode again
  // first.
  tutor.graphics.ReturnToTextMode();
  return true;
}

void EndGraphics(Tutor& tutor) {
  tutor.graphics.EnterGraphicsMode(kEgaHighMode);
  tutor.graphics.CloseGraphicsSystem();
}

}  // namespace vantolis
