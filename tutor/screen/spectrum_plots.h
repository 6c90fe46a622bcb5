#pragma once
// The four spectrum plots as the student sees them: the picture, the prompt
// under it, and back to text mode (blank: the caller redraws it). Each
// answers whether the student pressed F2 under the plot for its help line.

#include <functional>
#include <string_view>

#include "tutor/screen/plot_prompt.h"

namespace vantolis {

struct Screen;
class GraphicsSurface;

// WelcomeMode off, a fresh picture, the plot's own drawing, the prompt, and
// back to text mode.
[[nodiscard]] bool RunPlot(Screen& screen, const PromptOptions& prompt,
                           const std::function<void(GraphicsSurface&)>& draw);

[[nodiscard]] bool DrawPmrSpectrum(Screen& screen, std::string_view caption, std::string_view line1,
                                   std::string_view line2, std::string_view line3,
                                   std::string_view line4, const PromptOptions& prompt);
[[nodiscard]] bool DrawMassSpectrum(Screen& screen, std::string_view caption,
                                    std::string_view mass_data, const PromptOptions& prompt);
[[nodiscard]] bool DrawIrSpectrum(Screen& screen, std::string_view caption, std::string_view line1,
                                  std::string_view line2, const PromptOptions& prompt);
[[nodiscard]] bool DrawCnmrSpectrum(Screen& screen, std::string_view caption,
                                    std::string_view carbon_data, const PromptOptions& prompt);

}  // namespace vantolis
