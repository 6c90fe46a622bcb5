/*
 * Paints the welcome screen from top to bottom in one pass: greeting, large heading, two lines of
 * mixed colours, version line. Font, colour and pen position are state of the surface, so each
 * block sets what differs from the block before it, and moving a block changes how the later ones
 * look.
 */
#include "tutor/graphics/welcome_picture.h"

#include <string>

#include "tutor/graphics/graphics_surface.h"

namespace vantolis {
namespace {

struct Piece {
  std::string_view text;
  int colour;
};

// The pen is placed once and each piece starts where the one before it ended, so the blanks
// between words must be part of the pieces.
void DrawPieces(GraphicsSurface& surface, int x, int y, std::initializer_list<Piece> pieces) {
  surface.MoveTo(x, y);
  for (const Piece& piece : pieces) {
    surface.SetDrawColour(piece.colour);
    surface.DrawText(piece.text);
  }
}

}  // namespace

void DrawWelcomePicture(GraphicsSurface& surface, std::string_view name,
                        std::string_view version_line) {
  surface.SetViewport(0, 0, GraphicsSurface::ScreenMaxX(), GraphicsSurface::ScreenMaxY(),
                      Clip::kOn);
  surface.SetBackgroundColour(0);
  surface.SetDrawColour(15);
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 2);

  surface.MoveTo(15, 10);
  surface.DrawText("Welcome ");
  if (name.empty()) {
    surface.DrawText("to");
  } else {
    surface.DrawText("back ");
    surface.DrawText(name);
    surface.DrawText(" to");
  }

  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 10);
  surface.SetDrawColour(11);
  surface.MoveTo(15, 40);
  surface.DrawText("VANTOLIS");

  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 2);
  DrawPieces(surface, 75, 190,
             {{"A program from ", 15}, {"Vantolis Labs", 11}, {" designed to help", 15}});
  DrawPieces(surface, 75, 215,
             {{"you learn about ", 15}, {"qualitative", 11}, {" ", 15}, {"organic analysis", 11}});

  surface.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 1);
  // Needed because the last piece above left colour 11 selected.
  surface.SetDrawColour(15);
  surface.MoveTo(145, 260);
  surface.DrawText(version_line);
}

}  // namespace vantolis
