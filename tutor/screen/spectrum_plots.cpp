#include "tutor/screen/spectrum_plots.h"

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

void RunPlot(Tutor& tutor, const PromptOptions& prompt, bool& help_shown,
             const std::function<void(GraphicsSurface&)>& draw) {
  tutor.WelcomeMode = false;
  tutor.graphics.EnterGraphicsMode(kEgaHighMode);
  draw(tutor.graphics);
  PlotPrompt(tutor, prompt, help_shown);
  tutor.graphics.ReturnToTextMode();
}

void DrawPmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                     std::string_view line2, std::string_view line3, std::string_view line4,
                     const PromptOptions& prompt, bool& help_shown) {
  RunPlot(tutor, prompt, help_shown, [&](GraphicsSurface& surface) {
    DrawPmrPicture(surface, caption, line1, line2, line3, line4);
  });
}

void DrawMassSpectrum(Tutor& tutor, std::string_view caption, std::string_view mass_data,
                      const PromptOptions& prompt, bool& help_shown) {
  RunPlot(tutor, prompt, help_shown,
          [&](GraphicsSurface& surface) { DrawMassPicture(surface, caption, mass_data); });
}

void DrawIrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                    std::string_view line2, const PromptOptions& prompt, bool& help_shown) {
  RunPlot(tutor, prompt, help_shown,
          [&](GraphicsSurface& surface) { DrawIrPicture(surface, caption, line1, line2); });
}

void DrawCnmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view carbon_data,
                      const PromptOptions& prompt, bool& help_shown) {
  RunPlot(tutor, prompt, help_shown,
          [&](GraphicsSurface& surface) { DrawCnmrPicture(surface, caption, carbon_data); });
}

}  // namespace vantolis
