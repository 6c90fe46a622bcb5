// The graphics surface's drawing rules, pixel by pixel.

#include <gtest/gtest.h>

#include "tests/graphics/graphics_fixture.h"
#include "tutor/graphics/font_data.h"

namespace vantolis::testing_graphics {
namespace {

TEST(Surface, LinesDrawBothEndPointsAndLeaveThePen) {
  SurfaceRig rig;
  rig.surface.MoveTo(7, 9);
  rig.surface.SetDrawColour(4);
  rig.surface.DrawLine(10, 20, 13, 28);
  EXPECT_EQ(rig.At(10, 20), 4);
  EXPECT_EQ(rig.At(13, 28), 4);
  EXPECT_EQ(CountColour(rig.surface.image(), 4, 0, 0, 639, 349), 9);  // one pixel a row
  EXPECT_EQ(rig.surface.PenX(), 7);
  EXPECT_EQ(rig.surface.PenY(), 9);

  rig.surface.LineTo(7, 12);  // from the pen, which then moves
  EXPECT_EQ(CountColour(rig.surface.image(), 4, 7, 9, 7, 12), 4);
  EXPECT_EQ(rig.surface.PenY(), 12);
}

TEST(Surface, ViewportMovesTheOriginAndClipsOnlyWhenAsked) {
  SurfaceRig rig;
  rig.surface.SetViewport(100, 50, 199, 99, Clip::kOn);
  rig.surface.DrawLine(-20, 10, 120, 10);
  EXPECT_EQ(BoxOfColour(rig.surface.image(), 15, 0, 0, 639, 349).x1, 100);
  EXPECT_EQ(BoxOfColour(rig.surface.image(), 15, 0, 0, 639, 349).x2, 199);
  EXPECT_EQ(rig.surface.ReadPixel(0, 10), 15);  // pixels are read relative to the viewport
  EXPECT_EQ(rig.surface.ReadPixel(-1, 10), 0);

  rig.surface.SetViewport(100, 50, 199, 99, Clip::kOff);
  rig.surface.SetDrawColour(2);
  rig.surface.DrawLine(-20, 20, 120, 20);
  const Box box = BoxOfColour(rig.surface.image(), 2, 0, 0, 639, 349);
  EXPECT_EQ(box.x1, 80);
  EXPECT_EQ(box.x2, 220);
}

TEST(Surface, NothingIsDrawnOutsideTheFramebufferWhateverTheCoordinates) {
  SurfaceRig rig;
  rig.surface.SetViewport(600, 300, 639, 349, Clip::kOff);
  rig.surface.DrawLine(-2000000000, 10, 2000000000, 10);  // cut, not walked
  rig.surface.DrawLine(0, 0, 5000, 5000);
  rig.surface.DrawRectangle(-10, -10, 100, 100);
  rig.surface.DrawTextAt(30, 40, "off the edge");
  EXPECT_EQ(rig.At(639, 310), 15);
  EXPECT_EQ(rig.At(0, 310), 15);  // the long line crosses the whole screen
  EXPECT_EQ(rig.surface.ReadPixel(100, 100), 0);
}

TEST(Surface, FloodFillStopsAtTheBorderColourAndTheClip) {
  SurfaceRig rig;
  rig.surface.SetDrawColour(1);
  rig.surface.DrawRectangle(10, 10, 30, 20);
  rig.surface.SetDrawColour(4);  // an island of another colour is filled over
  rig.surface.DrawLine(15, 15, 18, 15);
  rig.surface.SetSolidFill(1);
  rig.surface.FloodFill(11, 11, 1);
  EXPECT_EQ(CountColour(rig.surface.image(), 1, 10, 10, 30, 20), 21 * 11);
  EXPECT_EQ(CountColour(rig.surface.image(), 1, 0, 0, 639, 349), 21 * 11);

  // A seed on the border fills nothing; an open region is bounded by the clip.
  rig.surface.SetSolidFill(5);
  rig.surface.FloodFill(10, 10, 1);
  EXPECT_EQ(CountColour(rig.surface.image(), 5, 0, 0, 639, 349), 0);
  rig.surface.SetViewport(300, 300, 309, 304, Clip::kOn);
  rig.surface.FloodFill(0, 0, 1);
  EXPECT_EQ(CountColour(rig.surface.image(), 5, 0, 0, 639, 349), 50);
}

TEST(Surface, ClearingLeavesNoPixelWhateverWasDrawnSinceTheLastClear) {
  SurfaceRig rig;
  const auto lit = [&rig] {
    return 640 * 350 - CountColour(rig.surface.image(), 0, 0, 0, 639, 349);
  };
  rig.surface.ClearPicture();
  rig.surface.ClearPicture();  // clear already: nothing to do, but still a change
  const std::uint64_t changes = rig.surface.Changes();
  rig.surface.DrawLine(0, 0, 639, 349);
  ASSERT_GT(lit(), 0);
  rig.surface.ClearPicture();
  EXPECT_EQ(lit(), 0);
  EXPECT_GT(rig.surface.Changes(), changes);

  rig.surface.FloodFill(5, 5, 4);  // no border anywhere: the whole screen
  ASSERT_GT(lit(), 0);
  rig.surface.ClearPicture();
  EXPECT_EQ(lit(), 0);
}

TEST(Surface, BitmapTextIsAlignedAboutItsPointAndJoinsAtThePen) {
  SurfaceRig rig;
  rig.surface.MoveTo(20, 30);
  rig.surface.DrawText("Ab");
  EXPECT_TRUE(GlyphAt(rig.surface.image(), 'A', 20, 30, 15));
  EXPECT_TRUE(GlyphAt(rig.surface.image(), 'b', 28, 30, 15));
  EXPECT_EQ(rig.surface.PenX(), 36);
  rig.surface.DrawText("c");
  EXPECT_TRUE(GlyphAt(rig.surface.image(), 'c', 36, 30, 15));

  rig.surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  rig.surface.MoveTo(200, 100);
  rig.surface.DrawText("xyz");  // 24 wide, 8 high, centred: from (188, 96)
  EXPECT_TRUE(GlyphAt(rig.surface.image(), 'x', 188, 96, 15));
  EXPECT_TRUE(GlyphAt(rig.surface.image(), 'z', 204, 96, 15));
  EXPECT_EQ(rig.surface.PenX(), 200);  // only left-aligned text moves the pen

  rig.surface.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
  rig.surface.DrawTextAt(300, 200, "\xDB");  // the full block, rows 196 to 203
  EXPECT_EQ(CountColour(rig.surface.image(), 15, 300, 196, 307, 203), 64);
  EXPECT_EQ(rig.surface.PenX(), 200);
}

TEST(Surface, VerticalTextReadsUpwardsWithTheFirstCharacterAtTheBottom) {
  SurfaceRig rig;
  rig.surface.SelectFont(Font::kBitmap8x8, TextDirection::kVertical, 1);
  rig.surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  rig.surface.DrawTextAt(50, 152, "LT");  // 8 across, 16 along: x 46..53, y 144..159
  EXPECT_EQ(BoxOfColour(rig.surface.image(), 15, 0, 0, 639, 349).y2 <= 159, true);
  EXPECT_EQ(BoxOfColour(rig.surface.image(), 15, 0, 0, 639, 349).y1 >= 144, true);
  // Glyph row r is screen column 46 + r; glyph column c of the k-th
  // character is screen row 159 - 8k - c.
  for (int k = 0; k < 2; ++k) {
    const unsigned char ch = "LT"[k];
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        const bool lit = (fonts::kBitmapFont8x8[ch][r] & (0x80 >> c)) != 0;
        EXPECT_EQ(rig.At(46 + r, 159 - 8 * k - c) == 15, lit) << k << " " << r << " " << c;
      }
    }
  }
}

TEST(Surface, TriplexSizesGrowAndTextWidthMovesThePen) {
  SurfaceRig rig;
  int last_height = 0;
  for (const int size : {2, 3, 4, 10}) {
    rig.surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, size);
    EXPECT_GT(rig.surface.TextHeight(), last_height) << size;
    last_height = rig.surface.TextHeight();
  }
  rig.surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  rig.surface.MoveTo(10, 100);
  rig.surface.DrawText("Spectrum");
  EXPECT_EQ(rig.surface.PenX(), 10 + rig.surface.TextWidth("Spectrum"));
  // Top alignment: the capital "S" reaches the reference row and not above.
  const Box box = BoxOfColour(rig.surface.image(), 15, 0, 0, 639, 349);
  EXPECT_EQ(box.y1, 100);
  EXPECT_GE(box.x1, 10);
  EXPECT_LT(box.x2, rig.surface.PenX());
}

TEST(Surface, TriplexDrawsAccentedLettersAsTheirPlainLetters) {
  SurfaceRig plain;
  SurfaceRig accented;
  for (SurfaceRig* rig : {&plain, &accented}) {
    rig->surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  }
  plain.surface.DrawTextAt(10, 10, "Zoe Francois");
  accented.surface.DrawTextAt(10, 10, "Zo\x89 Fran\x87ois");  // code page 437
  EXPECT_EQ(plain.surface.image().pixels, accented.surface.image().pixels);
}

}  // namespace
}  // namespace vantolis::testing_graphics
