// The infrared spectrum: 4000 to 400 per centimetre, the scale doubling at 2000.

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/graphics/spectra_frame.h"
#include "tutor/graphics/spectrum_data.h"

namespace vantolis {
namespace {

struct Tick {
  int x;
  const char* label;
};

}  // namespace

void DrawIrPicture(GraphicsSurface& surface, std::string_view caption, std::string_view line1,
                   std::string_view line2) {
  DrawFrameAndTitle(surface, 61, 45, 577, 255, "Infrared Spectrum");

  surface.SetDrawColour(15);
  surface.SelectFont(Font::kBitmap8x8, TextDirection::kVertical, 1);
  surface.DrawTextAt(50, 152, "0    Transmittance    100");

  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  for (const Tick tick : {Tick{66, "4000"}, Tick{115, "3500"}, Tick{164, "3000"}, Tick{212, "2500"},
                          Tick{261, "2000"}, Tick{300, "1800"}, Tick{339, "1600"},
                          Tick{378, "1400"}, Tick{417, "1200"}, Tick{456, "1000"}, Tick{495, "800"},
                          Tick{534, "600"}, Tick{573, "400"}}) {
    AxisTick(surface, tick.x, 255, tick.label);
  }

  surface.DrawTextAt(300, 282, "wavenumbers");
  surface.SetDrawColour(11);
  surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  surface.DrawTextAt(60, 295, caption);

  // The trace starts with a line from the area's top-left corner; v = 0 is
  // 100 % transmittance, v = 200 none. The area does not clip.
  surface.SetViewport(66, 50, 572, 250, Clip::kOff);
  surface.SetDrawColour(11);
  surface.MoveTo(0, 0);
  TracePen trace(surface, true);
  for (int i = 1; i <= 255; ++i) trace.To(i, DataValueAt(line1, i));
  for (int i = 1; i <= 250; ++i) trace.To(255 + i, DataValueAt(line2, i));
}

}  // namespace vantolis
