#include "tutor/screen/spectrum_plots.h"

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

bool RunPlot(Tutor& tutor, const PromptOptions& prompt,
             const std::function<void(GraphicsSurface&)>& draw) {
  tutor.WelcomeMode = false;
  tutor.display.EnterGraphicsMode(kEgaHighMode);
  draw(tutor.graphics);
  const bool help_shown = PlotPrompt(tutor, prompt);
  tutor.display.ReturnToTextMode();
  return help_shown;
}

bool DrawPmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                     std::string_view line2, std::string_view line3, std::string_view line4,
                     const PromptOptions& prompt) {
  return RunPlot(tutor, prompt, [&](GraphicsSurface& surface) {
    DrawPmrPicture(surface, caption, line1, line2, line3, line4);
  });
}

bool DrawMassSpectrum(Tutor& tutor, std::string_view caption, std::string_view mass_data,
                      const PromptOptions& prompt) {
  return RunPlot(tutor, prompt,
                 [&](GraphicsSurface& surface) { DrawMassPicture(surface, caption, mass_data); });
}

bool DrawIrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                    std::string_view line2, const PromptOptions& prompt) {
  return RunPlot(tutor, prompt,
                 [&](GraphicsSurface& surface) { DrawIrPicture(surface, caption, line1, line2); });
}

bool DrawCnmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view carbon_data,
                      const PromptOptions& prompt) {
  return RunPlot(tutor, prompt,
                 [&](GraphicsSurface& surface) { DrawCnmrPicture(surface, caption, carbon_data); });
}

}  // namespace vantolis
