/*
 * Shows a spectrum on the whole screen and answers whether its help was displayed. The four Draw
 * functions differ in the picture function and data they wrap in a lambda; RunPlot holds the
 * sequence they share, so a mode change or prompt is handled in one place.
 */
#include "tutor/screen/spectrum_plots.h"

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/screen.h"

namespace vantolis {

bool RunPlot(Screen& screen, const PromptOptions& prompt,
             const std::function<void(GraphicsSurface&)>& draw) {
  // Must precede PlotPrompt, which would otherwise still word its prompt for the welcome screen.
  screen.WelcomeMode = false;
  screen.display.EnterGraphicsMode(kEgaHighMode);
  draw(screen.graphics);
  // Kept in a local because text mode has to be restored before the answer is returned.
  const bool help_shown = PlotPrompt(screen, prompt);
  screen.display.ReturnToTextMode();
  return help_shown;
}

bool DrawPmrSpectrum(Screen& screen, std::string_view caption, std::string_view line1,
                     std::string_view line2, std::string_view line3, std::string_view line4,
                     const PromptOptions& prompt) {
  // Capturing by reference works because RunPlot calls the lambda before it returns and does not
  // keep it.
  return RunPlot(screen, prompt, [&](GraphicsSurface& surface) {
    DrawPmrPicture(surface, caption, line1, line2, line3, line4);
  });
}

bool DrawMassSpectrum(Screen& screen, std::string_view caption, std::string_view mass_data,
                      const PromptOptions& prompt) {
  return RunPlot(screen, prompt,
                 [&](GraphicsSurface& surface) { DrawMassPicture(surface, caption, mass_data); });
}

bool DrawIrSpectrum(Screen& screen, std::string_view caption, std::string_view line1,
                    std::string_view line2, const PromptOptions& prompt) {
  return RunPlot(screen, prompt,
                 [&](GraphicsSurface& surface) { DrawIrPicture(surface, caption, line1, line2); });
}

bool DrawCnmrSpectrum(Screen& screen, std::string_view caption, std::string_view carbon_data,
                      const PromptOptions& prompt) {
  return RunPlot(screen, prompt,
                 [&](GraphicsSurface& surface) { DrawCnmrPicture(surface, caption, carbon_data); });
}

}  // namespace vantolis
