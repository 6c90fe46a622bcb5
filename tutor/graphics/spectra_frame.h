#pragma once
// What the four plots share: the axis ticks, the frame around each picture,
// and the trace drawing with its rule for points the data lines do not hold.

#include <optional>
#include <string_view>

namespace vantolis {

class GraphicsSurface;

// A tick 5 pixels down from (x, y) and the label with its reference point 15
// pixels below (x, y), placed by the alignment in force.
void AxisTick(GraphicsSurface& surface, int x, int y, std::string_view label);

// The frame of a plot in white and its title centred at (319, 10) in the
// size-4 triplex font in light cyan; leaves the alignment centre / centre.
void DrawFrameAndTitle(GraphicsSurface& surface, int left, int top, int right, int bottom,
                       std::string_view title);

// Draws a trace point by point from the pen: each point that exists is
// joined to the one before it; a missing point (past a line's end) leaves a
// gap, and the next point that exists starts a new piece.
class TracePen {
 public:
  explicit TracePen(GraphicsSurface& surface, bool joined_to_pen)
      : surface_(surface), joined_(joined_to_pen) {}
  void To(int x, std::optional<int> y);

 private:
  GraphicsSurface& surface_;
  bool joined_;
};

}  // namespace vantolis
