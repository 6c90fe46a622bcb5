// The mass spectrum: 3 pixels per mass unit, m/z 30 at x = 19.

#include <string>

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/graphics/spectra_frame.h"
#include "tutor/graphics/spectrum_data.h"

namespace vantolis {

void DrawMassPicture(GraphicsSurface& surface, std::string_view caption,
                     std::string_view mass_data) {
  DrawFrameAndTitle(surface, 6, 40, 632, 255, "Mass Spectrum");

  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  surface.SetDrawColour(15);
  for (int m = 30; m <= 230; m += 10) AxisTick(surface, 19 + 3 * (m - 30), 255, std::to_string(m));

  surface.DrawTextAt(300, 282, "m/z");
  surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  surface.SetDrawColour(11);
  surface.DrawTextAt(4, 295, caption);

  // Bars stand on screen row 254; nothing is clipped, so an m/z off the axis
  // is drawn where it lands (and never outside the framebuffer).
  surface.SetViewport(19, 40, 619, 255, Clip::kOff);
  surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  for (std::size_t k = 0; k + 1 < mass_data.size(); k += 2) {
    const int m = static_cast<unsigned char>(mass_data[k]);
    const int h = DataValue(mass_data[k + 1]);
    const int x = 3 * (m - 30);
    surface.SetDrawColour(11);
    surface.DrawLine(x, 215 - h, x, 214);
    if (h > 30) {
      surface.MoveTo(x, 210 - h);
      surface.SetDrawColour(12);
      surface.DrawText(std::to_string(m));
    }
  }
}

}  // namespace vantolis
