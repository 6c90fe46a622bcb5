// The proton NMR spectrum at 60 MHz: 72 pixels per ppm, 0 ppm at x = 619.

#include <string>

#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/graphics/spectra_frame.h"
#include "tutor/graphics/spectrum_data.h"

namespace vantolis {
namespace {

constexpr int kMainPoints = 626;
constexpr int kLine3TracePart = 116;  // line 3 positions after it hold integral labels
constexpr int kOffsetLift_px = 60;

struct Tick {
  int x;
  const char* label;
};

// The main trace's value for point i (1..626): lines 1 and 2 give 255 points
// each, line 3 the rest.
std::optional<int> MainPoint(std::string_view line1, std::string_view line2, std::string_view line3,
                             int i) {
  if (i <= 255) return DataValueAt(line1, i);
  if (i <= 510) return DataValueAt(line2, i - 255);
  return DataValueAt(line3, i - 510);
}

}  // namespace

void DrawPmrPicture(GraphicsSurface& surface, std::string_view caption, std::string_view line1,
                    std::string_view line2, std::string_view line3, std::string_view line4) {
  DrawFrameAndTitle(surface, 4, 40, 636, 255, "Pmr Spectrum (60 MHz)");

  surface.SetDrawColour(15);
  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  for (const Tick tick :
       {Tick{43, "8"}, Tick{115, "7"}, Tick{187, "6"}, Tick{259, "5"}, Tick{331, "4"},
        Tick{403, "3"}, Tick{474, "2"}, Tick{547, "1"}, Tick{619, "0"}}) {
    AxisTick(surface, tick.x, 255, tick.label);
  }

  // The offset inset shows 11 to 8 ppm above the trace, on the left when
  // line 4 has "L" at position 181 and on the right otherwise (also when the
  // line is too short to say).
  const bool inset = !line4.empty();
  const int off = line4.size() >= 181 && line4[180] == 'L' ? 0 : 396;
  if (inset) {
    surface.DrawLine(off + 7, 195, off + 223, 195);
    for (const Tick tick :
         {Tick{off + 7, "11"}, Tick{off + 79, "10"}, Tick{off + 151, "9"}, Tick{off + 223, "8"}}) {
      AxisTick(surface, tick.x, 195, tick.label);
    }
  }

  surface.DrawTextAt(300, 282, "ppm");
  surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  surface.SetDrawColour(11);
  surface.DrawTextAt(4, 295, caption);

  surface.SetViewport(7, 52, 633, 252, Clip::kOn);
  surface.SetDrawColour(11);
  TracePen main_trace(surface, false);
  for (int i = 1; i <= kMainPoints; ++i) main_trace.To(i, MainPoint(line1, line2, line3, i));

  if (inset) {
    auto lifted = [](std::optional<int> v) {
      return v ? std::optional<int>(*v - kOffsetLift_px) : std::nullopt;
    };
    TracePen offset_trace(surface, false);
    for (int i = 1; i <= 180; ++i) offset_trace.To(off + i - 1, lifted(DataValueAt(line4, i)));
    for (int i = 1; i <= 36; ++i) offset_trace.To(off + 179 + i, lifted(DataValueAt(line1, i)));
  }

  surface.SetViewport(7, 48, 633, 252, Clip::kOn);
  surface.SetDrawColour(12);
  const int n = static_cast<int>(line3.size());
  if (n > kLine3TracePart) {
    for (int k = 0; k < (n - kLine3TracePart) / 3; ++k) {
      const int at = kLine3TracePart + 1 + 3 * k;
      const int a = *DataValueAt(line3, at);
      const int b = *DataValueAt(line3, at + 1);
      const int c = *DataValueAt(line3, at + 2);
      surface.DrawTextAt(3 * a, b, std::to_string(c));
    }
  }
}

}  // namespace vantolis
