#pragma once
// The four spectrum plots. Each draws one full graphics screen from the
// unknown's data lines (one character per point, peak or label), ends in the
// prompt under the picture and returns with the display back in text mode
// (blank: the caller redraws it). help_shown comes back true when the student
// pressed F2 under the plot.
//
// The Draw...Picture functions draw only the picture, on a surface that is in
// graphics mode, without the prompt: for tests, benchmarks and printing.

#include <string_view>

#include "tutor/graphics/plot_prompt.h"

namespace vantolis {

struct Tutor;
class GraphicsSurface;

// Proton NMR at 60 MHz: lines 1 to 3 hold the 626 values of the main trace
// (line 3 from position 117 the integral labels), line 4 the offset trace and
// its side, or nothing.
void DrawPmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                     std::string_view line2, std::string_view line3, std::string_view line4,
                     const PromptOptions& prompt, bool& help_shown);
// Mass: pairs of characters, the m/z value and the peak height.
void DrawMassSpectrum(Tutor& tutor, std::string_view caption, std::string_view mass_data,
                      const PromptOptions& prompt, bool& help_shown);
// Infrared: lines 1 and 2 hold the 505 values of the trace.
void DrawIrSpectrum(Tutor& tutor, std::string_view caption, std::string_view line1,
                    std::string_view line2, const PromptOptions& prompt, bool& help_shown);
// Carbon-13, proton decoupled: groups of three characters, the shift, the
// peak height and the multiplicity letter.
void DrawCnmrSpectrum(Tutor& tutor, std::string_view caption, std::string_view carbon_data,
                      const PromptOptions& prompt, bool& help_shown);

void DrawPmrPicture(GraphicsSurface& surface, std::string_view caption, std::string_view line1,
                    std::string_view line2, std::string_view line3, std::string_view line4);
void DrawMassPicture(GraphicsSurface& surface, std::string_view caption,
                     std::string_view mass_data);
void DrawIrPicture(GraphicsSurface& surface, std::string_view caption, std::string_view line1,
                   std::string_view line2);
void DrawCnmrPicture(GraphicsSurface& surface, std::string_view caption,
                     std::string_view carbon_data);

}  // namespace vantolis
