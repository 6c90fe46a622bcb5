#include "tutor/graphics/spectra_frame.h"

#include "tutor/graphics/graphics_surface.h"
#include "tutor/tutor.h"

namespace vantolis {

void RunPlot(Tutor& tutor, const PromptOptions& prompt, bool& help_shown,
             const std::function<void(GraphicsSurface&)>& draw) {
  tutor.WelcomeMode = false;
  tutor.graphics.EnterGraphicsMode(kEgaHighMode);
  draw(tutor.graphics);
  PlotPrompt(tutor, prompt, help_shown);
  tutor.graphics.ReturnToTextMode();
}

void TracePen::To(int x, std::optional<int> y) {
  if (!y) {
    joined_ = false;
    return;
  }
  if (joined_) {
    surface_.LineTo(x, *y);
  } else {
    surface_.MoveTo(x, *y);
    surface_.LineTo(x, *y);
    joined_ = true;
  }
}

}  // namespace vantolis
