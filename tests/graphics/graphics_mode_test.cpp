// Preparing and closing the graphics system, and the welcome screen's words.

#include "tutor/screen/graphics_mode.h"

#include <gtest/gtest.h>

#include "tests/graphics/graphics_fixture.h"
#include "tests/support/plain_paths.h"

namespace vantolis::testing_graphics {
namespace {

// Runs the whole tutor against a scripted presenter, a fixed clock and a fixed random source, and
// reads the results back from the console rows, the display state and the last picture shown.
// Start-up cases need the driver registered before graphics are started, and input must be queued
// before a screen that waits for it. Members are initialised in the order declared, so the host
// must follow the three parts it is built from and come before the tutor.
struct BareTutor {
  ScriptedPresenter presenter;
  FixedClock clock;
  FixedRandom random;
  TutorHost host{presenter, clock, random, testing_support::PlainPaths(), "/nonexistent/"};
  Tutor tutor{host};
};

TEST(GraphicsMode, StartUpOpensGraphicsAndComesBackToABlankTextScreen) {
  BareTutor t;
  t.tutor.screen.console.WriteText("before");
  ASSERT_TRUE(RegisterGraphics(t.tutor.screen));
  ASSERT_TRUE(StartGraphics(t.tutor.screen));
  EXPECT_TRUE(t.tutor.screen.display.IsOpen());
  EXPECT_FALSE(t.tutor.screen.display.PictureShowing());
  EXPECT_EQ(t.presenter.pictures_shown(), 0);  // no picture flashes at start-up
  EXPECT_EQ(t.tutor.screen.console.display_mode(), DisplayMode::kText);
  // "before" was written to this row ahead of start-up, so 80 spaces show that coming back to text
  // wiped it.
  EXPECT_EQ(t.tutor.screen.console.screen().RowText(1), std::string(80, ' '));

  EndGraphics(t.tutor.screen);
  EXPECT_FALSE(t.tutor.screen.display.IsOpen());
  EXPECT_EQ(t.tutor.screen.console.display_mode(), DisplayMode::kText);
}

TEST(GraphicsMode, AGraphicsSystemThatCannotOpenIsReportedOnTheTextScreen) {
  BareTutor t;  // the driver was never registered
  EXPECT_FALSE(StartGraphics(t.tutor.screen));
  // The message with its closing space is 46 characters long; the rest of the row is left
  // unchecked.
  EXPECT_EQ(t.tutor.screen.console.screen().RowText(1).substr(0, 46),
            "Graphics error: Display driver not registered ");
  EXPECT_FALSE(t.tutor.screen.display.IsOpen());
}

TEST(GraphicsMode, OnlyEgaHighResolutionOpens) {
  BareDisplay bare;
  GraphicsDisplay& display = bare.display;
  ASSERT_GE(display.RegisterLinkedDriver(), 0);
  display.OpenGraphics(kEgaDriver, 2);
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsBadMode);
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsOk);  // the status resets when read
  display.OpenGraphics(kEgaDriver, kEgaHighMode);
  EXPECT_EQ(display.GraphicsStatus(), kGraphicsOk);
  EXPECT_TRUE(display.PictureShowing());
}

TEST(WelcomeScreen, GreetsANewStudentAndAReturningOneAsOneLine) {
  TutorRig fresh;
  TutorRig back;
  fresh.presenter.Key(' ');
  back.presenter.Key(' ');
  WelcomeScreen(fresh.tutor.screen, "", kVersionLine, false, Lpt::kNone, GraphicsPrinter::kNone);
  WelcomeScreen(back.tutor.screen, "Anna", kVersionLine, false, Lpt::kNone, GraphicsPrinter::kNone);
  // The greeting's row: "Welcome to" is as wide as the pieces say.
  GraphicsSurface& s = back.tutor.screen.graphics;
  // TextWidth measures in the font selected at the time, so the greeting's font has to be chosen
  // again before the widths below mean anything.
  s.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 2);
  const Box short_line = BoxOfColour(fresh.presenter.last_picture(), 15, 0, 0, 639, 35);
  const Box long_line = BoxOfColour(back.presenter.last_picture(), 15, 0, 0, 639, 35);
  EXPECT_EQ(short_line.x1, long_line.x1);
  EXPECT_GT(short_line.x1, 14);
  EXPECT_LT(short_line.x2, 15 + s.TextWidth("Welcome to"));
  // Text starting at x 15 with width w ends by column 14 + w, so a lit pixel beyond that belongs
  // to the "to" that follows the name.
  EXPECT_GT(long_line.x2, 15 + s.TextWidth("Welcome back Anna ") - 1);
  EXPECT_LT(long_line.x2, 15 + s.TextWidth("Welcome back Anna to"));
  // The version line in the 8 x 8 font at (145, 260); the mode ends as text.
  EXPECT_TRUE(GlyphAt(back.presenter.last_picture(), 'V', 145, 260, 15));
  EXPECT_TRUE(back.tutor.screen.WelcomeMode);
  EXPECT_EQ(back.presenter.mode(), DisplayMode::kText);
}

TEST(WelcomeScreen, VersionLineFitsItsSixtyCharacters) {
  // At 8 pixels a character, 60 characters from x 145 end at column 624, still inside the 640
  // pixel row.
  EXPECT_LE(kVersionLine.size(), 60u);
  EXPECT_EQ(kVersionLine.substr(0, 12), "Version 4.20");
}

}  // namespace
}  // namespace vantolis::testing_graphics
