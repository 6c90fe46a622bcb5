#pragma once
// The four spectrum plots as the student sees them: the picture, the prompt
// under it, and back to text mode (blank: the caller redraws it). help_shown
// comes back true when the student pressed F2 under the plot.

#include <functional>
#include <string_view>

#include "tutor/screen/plot_prompt.h"

namespace vantolis {

struct Tutor;
class GraphicsSurface;

// WelcomeMode off, a fresh picture, the plot's own drawing, the prompt, and
// back to text mode.
void RunPlot(Tutor& tutor, const PromptOptions& prompt, bool& help_shown,
             const std::function<void(GraphicsSurface&)>& draw);

void DrawPmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                     std::string_view line2, std::string_view line3, std::string_view line4,
                     const PromptOptions& prompt, bool& help_shown);
void DrawMassSpectrum(Tutor& tutor, std::string_view caption, std::string_view mass_data,
                      const PromptOptions& prompt, bool& help_shown);
void DrawIrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                    std::string_view line2, const PromptOptions& prompt, bool& help_shown);
void DrawCnmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view carbon_data,
                      const PromptOptions& prompt, bool& help_shown);

}  // namespace vantolis
