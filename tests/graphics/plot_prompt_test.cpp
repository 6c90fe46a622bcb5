// The prompt under every picture: its six wordings and boxes, and the keys
// and clicks that end it or keep it waiting.

#include "tutor/screen/plot_prompt.h"

#include <gtest/gtest.h>

#include "tests/graphics/graphics_fixture.h"
#include "tutor/graphics/spectra_frame.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis::testing_graphics {
namespace {

// Drives the prompt with queued keys, scan codes and mouse states, then checks the pixels of the
// last picture, the bytes sent to the printer and how many script steps are left. A leftover step
// tells which input ended the wait, so most scripts queue one more than should be used. Graphics
// mode has to be entered before each prompt is drawn. The geometry cases run one test body over a
// table, and the last test checks an axis tick directly on a surface.
struct PromptCase {
  bool welcome;
  bool mouse;
  bool printing;
  // The length of the wording in characters fixes the three columns below. Text starts at 317 -
  // 4n, and the box runs from 7 pixels left of that to 4 past the text's 8n pixels. With n = 23
  // the text starts at 317 - 92 = 225 and the box spans 218 to 225 + 184 + 4 = 413.
  int n;
  int box_from_x;
  int box_to_x;
  int text_from_x;
};

class PromptGeometry : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptGeometry, BoxAndTextAreCentredOnX317) {
  const PromptCase c = GetParam();
  TutorRig rig(c.mouse);
  rig.tutor.screen.WelcomeMode = c.welcome;
  rig.presenter.Key(' ');
  bool help_shown = false;
  // Printing is offered only when both a port and a printer type are given, so the two are
  // switched together.
  const PromptOptions options{"help", c.mouse, c.printing ? Lpt::kLpt1 : Lpt::kNone,
                              c.printing ? GraphicsPrinter::kHp : GraphicsPrinter::kNone};
  rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
  help_shown = PlotPrompt(rig.tutor.screen, options);

  EXPECT_EQ(PromptText(c.welcome, c.mouse, c.printing).size(), static_cast<std::size_t>(c.n));
  const IndexedImage& image = rig.presenter.last_picture();
  // The box: filled blue from x1 to x2, rows 332 to 346, and nothing beyond.
  EXPECT_EQ(image.At(c.box_from_x, 332), 1);
  EXPECT_EQ(image.At(c.box_to_x, 346), 1);
  // Row 339 is halfway down the box, so these two probes catch a side that is one pixel too wide;
  // the next two do the same for top and bottom.
  EXPECT_EQ(image.At(c.box_from_x - 1, 339), 0);
  EXPECT_EQ(image.At(c.box_to_x + 1, 339), 0);
  EXPECT_EQ(image.At(c.box_from_x, 331), 0);
  EXPECT_EQ(image.At(c.box_from_x, 347), 0);
  // Row 335 lies inside the box but just above the text, so the blue fill shows here whatever the
  // wording.
  EXPECT_EQ(image.At(311, 335), 1);
  // The text: light red, rows 336 to 343, from its start to 8 n pixels on.
  const Box text = BoxOfColour(image, 12, 0, 0, 639, 349);
  EXPECT_EQ(text.x1, c.text_from_x);
  EXPECT_LT(text.x2, c.text_from_x + 8 * c.n);
  EXPECT_GE(text.y1, 336);
  EXPECT_LE(text.y2, 343);
  const char first = c.welcome ? 'P' : 'U';
  EXPECT_TRUE(GlyphAt(image, static_cast<unsigned char>(first), c.text_from_x, 336, 12));
  EXPECT_FALSE(help_shown);
}

// Three flags could make eight cases, but printing is not varied on the welcome screen, which
// leaves six. The longest wording, 68 characters, still fits, with its box ending at column 593.
INSTANTIATE_TEST_SUITE_P(SixPrompts, PromptGeometry,
                         ::testing::Values(PromptCase{true, false, false, 23, 218, 413, 225},
                                           PromptCase{true, true, false, 38, 158, 473, 165},
                                           PromptCase{false, false, false, 40, 150, 481, 157},
                                           PromptCase{false, false, true, 53, 98, 533, 105},
                                           PromptCase{false, true, false, 55, 90, 541, 97},
                                           PromptCase{false, true, true, 68, 38, 593, 45}));

TEST(PromptText, IsBuiltFromItsPieces) {
  // The printing flag adds nothing on the welcome screen: this is the same 38 character wording as
  // the second case above.
  EXPECT_EQ(PromptText(true, true, true), "Press a key or click mouse to continue");
  EXPECT_EQ(PromptText(false, true, true),
            "Use F2 for help, P to print, or other key or click mouse to continue");
}

TEST(PlotPrompt, F2DrawsTheHelpLineAndKeepsWaiting) {
  TutorRig rig;
  // Scan code 60 is F2. It is sent twice to show that the wait goes on after a second request for
  // help as well.
  rig.presenter.Scan(60).Scan(60).Key('x').Key('y');
  bool help_shown = false;
  rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
  help_shown = PlotPrompt(rig.tutor.screen, PromptOptions{"Look at the peaks.", false, Lpt::kNone,
                                                          GraphicsPrinter::kNone});
  EXPECT_TRUE(help_shown);
  EXPECT_EQ(rig.presenter.steps_left(), 1u);  // "x" ended it
  const IndexedImage& image = rig.presenter.last_picture();
  EXPECT_TRUE(GlyphAt(image, 'L', 1, 312, 11));  // left-aligned at x 1, centred on row 316
  // The full stop is the 18th character, so it stands 17 cells of 8 pixels after x 1, at x 137.
  EXPECT_TRUE(GlyphAt(image, '.', 1 + 8 * 17, 312, 11));
}

TEST(PlotPrompt, F2OnTheWelcomeScreenEndsItAndDrawsNothing) {
  TutorRig rig;
  rig.tutor.screen.WelcomeMode = true;
  rig.presenter.Scan(60).Key('x');
  bool help_shown = false;
  rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
  help_shown = PlotPrompt(rig.tutor.screen, PromptOptions{"Look at the peaks.", false, Lpt::kNone,
                                                          GraphicsPrinter::kNone});
  EXPECT_FALSE(help_shown);
  // F2 was taken as an ordinary key and ended the wait, which leaves "x" in the script.
  EXPECT_EQ(rig.presenter.steps_left(), 1u);
  // Colour 11 is what the help line is drawn in, so a count of 0 means no help appeared anywhere
  // on the picture.
  EXPECT_EQ(CountColour(rig.presenter.last_picture(), 11, 0, 0, 639, 349), 0);
}

TEST(PlotPrompt, AKeyOtherThanF2ShowsNoHelp) {
  TutorRig rig;
  rig.presenter.Key('x');
  rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
  EXPECT_FALSE(PlotPrompt(rig.tutor.screen, PromptOptions{}));
}

TEST(PlotPrompt, PEndsTheWaitLikeAnyKeyWhenPrintingIsNotPossible) {
  struct Case {
    const char* why;
    int port;
    const char* type;
    std::uint8_t status;
  };
  // Each case spoils just one of the three things printing needs, a port, a printer type and a
  // ready status, and keeps the other two good.
  for (const Case c : {Case{"no port", 0, "HP", printer_status::kIdle},
                       Case{"no printer type", 1, "", printer_status::kIdle},
                       Case{"printer out of paper", 1, "HP", 48}}) {
    SCOPED_TRACE(c.why);
    TutorRig rig;
    rig.lpt1.SetStatus(c.status);
    rig.presenter.Key('p').Key('x');
    rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
    (void)PlotPrompt(rig.tutor.screen,
                     PromptOptions{"", false, LptNumbered(c.port), ParseGraphicsPrinter(c.type)});
    // "p" ended the wait, so "x" is left; had it printed, the wait would have gone on and used up
    // "x" too.
    EXPECT_EQ(rig.presenter.steps_left(), 1u);
    EXPECT_TRUE(rig.lpt1.bytes().empty());
    EXPECT_EQ(CountColour(rig.presenter.last_picture(), 12, 0, 336, 639, 343) > 0, true);
  }
}

// Whether printing is offered is settled when the prompt is drawn: a
// printer that is switched on while the picture is up is not used.
TEST(PlotPrompt, APrinterReadyOnlyAfterThePromptIsDrawnIsNotUsed) {
  TutorRig rig;
  rig.lpt1.SetStatus(48);               // out of paper when the prompt is drawn
  rig.lpt1.ChangeStatusAtRead(2, 144);  // and ready from the next look on
  rig.presenter.Key('P').Key('x');
  rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
  (void)PlotPrompt(rig.tutor.screen, PromptOptions{"", false, Lpt::kLpt1, GraphicsPrinter::kHp});
  EXPECT_EQ(rig.presenter.steps_left(), 1u);  // P ended the wait
  EXPECT_TRUE(rig.lpt1.bytes().empty());
  EXPECT_EQ(PromptText(false, false, false).size(), 40u);
  // The 40 character wording puts the box's left edge at 150; with printing offered, the 53
  // character one would have begun at 98.
  EXPECT_EQ(rig.presenter.last_picture().At(150, 332), 1);  // the box without ", P to print,"
  EXPECT_EQ(rig.presenter.last_picture().At(149, 339), 0);
}

TEST(PlotPrompt, POrPPrintsTheScreenAndKeepsWaiting) {
  TutorRig rig;
  rig.presenter.Key('P').Key('p').Key('x');
  rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
  (void)PlotPrompt(rig.tutor.screen,
                   PromptOptions{"", false, Lpt::kLpt1, GraphicsPrinter::kEpson8});
  // Neither P nor p ended the wait, so "x" was needed and the script is used up.
  EXPECT_EQ(rig.presenter.steps_left(), 0u);
  EXPECT_EQ(rig.lpt1.bytes().size(), 2u * 27179u);  // two whole 8-pin dumps
}

TEST(PlotPrompt, AClickEndsTheWaitOnlyWithAMouse) {
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse);
    TutorRig rig(mouse);
    rig.tutor.run.MousePresent = mouse;
    // The mouse state is a step of its own. Without a mouse it is passed over and "x" ends the
    // wait, leaving one step; with one it ends the wait itself, leaving both keys.
    rig.presenter.MouseAt(100, 100, 1).Key('x').Key('y');
    rig.tutor.screen.display.EnterGraphicsMode(kEgaHighMode);
    (void)PlotPrompt(rig.tutor.screen,
                     PromptOptions{"", mouse, Lpt::kNone, GraphicsPrinter::kNone});
    // With a mouse the held button ends it before any key is taken.
    EXPECT_EQ(rig.presenter.steps_left(), mouse ? 2u : 1u);
  }
}

TEST(AxisTick, RunsFiveDownWithTheLabelFifteenBelow) {
  SurfaceRig rig;
  // With centred alignment the 8 x 8 label sits about (100, 215), which puts its top left corner
  // at (96, 211) below.
  rig.surface.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
  AxisTick(rig.surface, 100, 200, "7");
  // Both ends are drawn, so five down from row 200 covers the six rows 200 to 205.
  EXPECT_EQ(CountColour(rig.surface.image(), 15, 100, 200, 100, 205), 6);
  EXPECT_EQ(rig.surface.image().At(100, 206), 0);
  EXPECT_TRUE(GlyphAt(rig.surface.image(), '7', 96, 211, 15));
}

}  // namespace
}  // namespace vantolis::testing_graphics
