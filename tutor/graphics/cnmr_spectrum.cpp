// The proton-decoupled carbon-13 NMR spectrum: 3 pixels per ppm, 0 ppm at
// x = 635. Drawn in screen coordinates.

#include <string>

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/graphics/spectra_frame.h"
#include "tutor/graphics/spectrum_data.h"

namespace vantolis {

// Draws over whatever the surface already shows, so the caller clears the picture first, as
// unkrender does. Frame, headings and axis are fixed; only the caption and the signals come from
// the arguments.
void DrawCnmrPicture(GraphicsSurface& surface, std::string_view caption,
                     std::string_view carbon_data) {
  surface.SetDrawColour(15);
  surface.DrawRectangle(0, 70, 639, 255);

  surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  surface.SetDrawColour(11);
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  surface.DrawTextAt(30, 10, "Carbon Nmr Spectrum");
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 3);
  surface.DrawTextAt(400, 14, "(Proton Decoupled)");

  surface.SetDrawColour(15);
  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  surface.DrawTextAt(62, 48, "In the partially proton decoupled spectrum the signals become:-");
  surface.DrawTextAt(62, 60, "q = quartet   t = triplet   d = doublet   s = singlet");

  // The first label, 210 ppm, falls at x = 635 - 630 = 5, just inside the left edge of the frame.
  for (int ppm = 210; ppm >= 10; ppm -= 10) {
    AxisTick(surface, 635 - 3 * ppm, 255, std::to_string(ppm));
  }
  surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  AxisTick(surface, 635, 255, "0");

  surface.DrawTextAt(319, 282, "ppm");
  surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  surface.SetDrawColour(11);
  surface.DrawTextAt(4, 295, caption);

  surface.SetDrawColour(11);
  surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  surface.DrawLine(3, 240, 636, 240);
  surface.DrawLine(635, 240, 635, 233);

  // Each signal takes three characters: shift, height and multiplicity letter. Comparing k + 2
  // with the size avoids an unsigned subtraction that would wrap on empty data, and drops an
  // incomplete tail: seven characters give two signals.
  for (std::size_t k = 0; k + 2 < carbon_data.size(); k += 3) {
    const int s = DataValue(carbon_data[k]);
    const int h = DataValue(carbon_data[k + 1]);
    const int x = 635 - 3 * s;
    surface.SetDrawColour(11);
    // Screen y grows downwards, so a height of 100 puts the top at y = 140 and the letter at 130,
    // ten pixels above it.
    surface.DrawLine(x, 240 - h, x, 240);
    surface.SetDrawColour(12);
    surface.MoveTo(x, 230 - h);
    surface.DrawText(carbon_data.substr(k + 2, 1));
  }
}

}  // namespace vantolis
