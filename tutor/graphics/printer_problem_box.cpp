/*
 * Paints a two-line message box centred on x = 320, leaving its own colour, fill, font and
 * alignment selected.
 */
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/screen_dump.h"

namespace vantolis {

void DrawPrinterProblemBox(GraphicsSurface& surface) {
  surface.SetDrawColour(1);
  surface.DrawRectangle(150, 130, 490, 200);
  surface.SetSolidFill(1);
  // Must precede the inner frame: the fill stops only at colour 1 and would paint over colour 4.
  surface.FloodFill(151, 131, 1);
  surface.SetDrawColour(4);
  surface.DrawRectangle(153, 133, 487, 197);
  surface.SetDrawColour(14);
  surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 3);
  surface.DrawTextAt(320, 147, "printer problem");
  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  surface.DrawTextAt(320, 185, "fix problem, redraw screen and try again");
}

}  // namespace vantolis
