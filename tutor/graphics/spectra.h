#pragma once
// The four spectrum pictures. Each draws one full graphics screen from the
// unknown's data lines (one character per point, peak or label) on a surface
// that is in graphics mode, without the prompt under it.

#include <string_view>

namespace vantolis {

class GraphicsSurface;

// Proton NMR at 60 MHz: lines 1 to 3 hold the 626 values of the main trace
// (line 3 from position 117 the integral labels), line 4 the offset trace and
// its side, or nothing.
void DrawPmrPicture(GraphicsSurface& surface, std::string_view caption, std::string_view line1,
                    std::string_view line2, std::string_view line3, std::string_view line4);
// Mass: pairs of characters, the m/z value and the peak height.
void DrawMassPicture(GraphicsSurface& surface, std::string_view caption,
                     std::string_view mass_data);
// Infrared: lines 1 and 2 hold the 505 values of the trace.
void DrawIrPicture(GraphicsSurface& surface, std::string_view caption, std::string_view line1,
                   std::string_view line2);
// Carbon-13, proton decoupled: groups of three characters, the shift, the
// peak height and the multiplicity letter.
void DrawCnmrPicture(GraphicsSurface& surface, std::string_view caption,
                     std::string_view carbon_data);

}  // namespace vantolis
