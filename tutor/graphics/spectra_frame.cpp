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

void DrawFrameAndTitle(GraphicsSurface& surface, int left, int top, int right, int bottom,
                       std::string_view title) {
  surface.SetDrawColour(15);
  surface.DrawRectangle(left, top, right, bottom);
  surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  surface.SetDrawColour(11);
  surface.DrawTextAt(319, 10, title);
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
