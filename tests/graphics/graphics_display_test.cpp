// The display between the console's text screen and the painter's picture:
// which one shows, when the picture is shown, and the graphics system's
// registration and status.

#include "tutor/screen/graphics_display.h"

#include <gtest/gtest.h>

#include "tests/graphics/graphics_fixture.h"

namespace vantolis::testing_graphics {
namespace {

TEST(GraphicsDisplay, PicturesAndTextTakeTurnsOnTheDisplay) {
  DisplayRig rig;
  rig.console.WriteText("behind the picture");
  rig.surface.DrawLine(0, 0, 9, 0);
  EXPECT_EQ(rig.presenter.pictures_shown(), 0);  // shown only when presented
  rig.display.Present();
  rig.display.Present();  // unchanged: not shown again
  EXPECT_EQ(rig.presenter.pictures_shown(), 1);
  EXPECT_EQ(rig.presenter.mode(), DisplayMode::kGraphics);
  EXPECT_EQ(rig.presenter.last_picture().At(9, 0), 15);
  rig.surface.DrawLine(0, 1, 9, 1);  // changed: shown again
  rig.display.Present();
  EXPECT_EQ(rig.presenter.pictures_shown(), 2);
  rig.presenter.Key('x');
  EXPECT_TRUE(rig.console.KeyWaiting());  // a wait under a picture keeps the picture
  EXPECT_EQ(rig.console.ReadKeyCode(), 'x');
  EXPECT_EQ(rig.presenter.mode(), DisplayMode::kGraphics);

  rig.display.ReturnToTextMode();
  EXPECT_EQ(rig.presenter.mode(), DisplayMode::kText);
  EXPECT_EQ(rig.console.screen().RowText(1), std::string(80, ' '));  // back blank
  rig.surface.DrawLine(0, 2, 9, 2);
  rig.display.Present();  // the text screen stays
  EXPECT_EQ(rig.presenter.pictures_shown(), 2);
  EXPECT_EQ(rig.presenter.mode(), DisplayMode::kText);

  // A new picture starts black with the settings reset and its texts
  // forgotten, and is shown even when nothing is drawn on it.
  rig.surface.SetViewport(10, 10, 20, 20, Clip::kOff);
  rig.surface.DrawTextAt(0, 0, "old");
  rig.display.EnterGraphicsMode(kEgaHighMode);
  EXPECT_EQ(rig.At(9, 0), 0);
  EXPECT_EQ(rig.surface.GetViewport().x1, 0);
  EXPECT_EQ(rig.surface.GetViewport().clip, Clip::kOn);
  EXPECT_EQ(rig.surface.DrawColour(), 15);
  EXPECT_TRUE(rig.surface.image().text_runs.empty());
  rig.display.Present();
  EXPECT_EQ(rig.presenter.pictures_shown(), 3);
  EXPECT_EQ(rig.presenter.last_picture().At(9, 0), 0);
}

TEST(GraphicsDisplay, ClosingSetsTheTextModeInForceBeforeItOpened) {
  BareDisplay bare;
  Console& console = bare.console;
  GraphicsDisplay& display = bare.display;
  console.SetTextMode(1);
  ASSERT_GE(display.RegisterLinkedDriver(), 0);
  display.OpenGraphics(kEgaDriver, kEgaHighMode);
  console.SetTextMode(3);
  display.CloseGraphicsSystem();
  EXPECT_FALSE(display.IsOpen());
  EXPECT_EQ(console.TextMode(), 1);
  EXPECT_EQ(bare.presenter.mode(), DisplayMode::kText);

  display.EnterGraphicsMode(kEgaHighMode);  // closed: nothing happens but the status
  EXPECT_FALSE(display.PictureShowing());
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsNotOpen);
  EXPECT_EQ(GraphicsDisplay::GraphicsErrorText(kGraphicsNotOpen), "Graphics not opened");
}

TEST(GraphicsDisplay, TheTriplexFontIsWithheldUntilRegistered) {
  BareDisplay bare;
  GraphicsSurface& surface = bare.surface;
  GraphicsDisplay& display = bare.display;
  ASSERT_GE(display.RegisterLinkedDriver(), 0);
  display.OpenGraphics(kEgaDriver, kEgaHighMode);
  GraphicsSurface bitmap;
  bitmap.SelectFont(Font::kBitmap8x8, TextDirection::kHorizontal, 4);
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  EXPECT_EQ(surface.TextWidth("Spectrum"), bitmap.TextWidth("Spectrum"));  // 8 x 8 instead
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsNoFont);
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsOk);

  EXPECT_EQ(display.RegisterLinkedFont(), static_cast<int>(Font::kTriplex));
  surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  EXPECT_NE(surface.TextWidth("Spectrum"), bitmap.TextWidth("Spectrum"));
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsOk);
}

}  // namespace
}  // namespace vantolis::testing_graphics
