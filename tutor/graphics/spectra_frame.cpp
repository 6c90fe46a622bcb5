/*
 * Drawing helpers that work through the surface's pen, colour, font and alignment, so each call
 * leaves its last settings in force for the caller's next drawing.
 */
#include "tutor/graphics/spectra_frame.h"

#include "tutor/graphics/graphics_surface.h"

namespace vantolis {

void AxisTick(GraphicsSurface& surface, int x, int y, std::string_view label) {
  surface.MoveTo(x, y);
  surface.LineTo(x, y + 5);
  surface.MoveTo(x, y + 15);
  surface.DrawText(label);
}

void DrawFrameAndTitle(GraphicsSurface& surface, int left, int top, int right, int bottom,
                       std::string_view title) {
  surface.SetDrawColour(15);
  surface.DrawRectangle(left, top, right, bottom);
  surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  surface.SetDrawColour(11);
  // Colour 11 and the size-4 font stay selected after this, as the alignment does.
  surface.DrawTextAt(319, 10, title);
}

void TracePen::To(int x, std::optional<int> y) {
  if (!y) {
    joined_ = false;
    return;
  }
  if (joined_) {
    surface_.LineTo(x, *y);
  } else {
    surface_.MoveTo(x, *y);
    // A line to the pen's own position marks the first point of a piece, so a point with gaps on
    // both sides is still drawn.
    surface_.LineTo(x, *y);
    joined_ = true;
  }
}

}  // namespace vantolis
