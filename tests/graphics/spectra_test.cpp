// The spectrum plots place each point, peak and label where the data say,
// and never read past a data line or draw outside the framebuffer.

#include "tutor/graphics/spectra.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/graphics/graphics_fixture.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis::testing_graphics {
namespace {

constexpr int kTrace = 11;  // light cyan
constexpr int kLabel = 12;  // light red
constexpr int kFrame = 15;

std::string Repeat(char c, std::size_t n) {
  return std::string(n, c);
}

class SpectraTest : public ::testing::Test {
 protected:
  const IndexedImage& image() const { return rig.surface.image(); }
  SurfaceRig rig;
};

TEST_F(SpectraTest, MassPairGivesItsBarAndItsLabel) {
  DrawMassPicture(rig.surface, "", "Md");  // m/z 77, height 68
  EXPECT_EQ(CountColour(image(), kTrace, 160, 187, 160, 254), 68);
  EXPECT_EQ(image().At(160, 186), 0);
  EXPECT_EQ(image().At(160, 255), kFrame);  // the frame's foot, under the bar
  EXPECT_EQ(CountColour(image(), kTrace, 159, 60, 159, 254) +
                CountColour(image(), kTrace, 161, 60, 161, 254),
            0);
  // "77" centred at (160, 182): two glyphs from (152, 178).
  EXPECT_TRUE(GlyphAt(image(), '7', 152, 178, kLabel));
  EXPECT_TRUE(GlyphAt(image(), '7', 160, 178, kLabel));
}

TEST_F(SpectraTest, MassLabelsOnlyBarsTallerThanThirty) {
  for (const auto& [height_char, labelled] : {std::pair{'>', false}, std::pair{'?', true}}) {
    SCOPED_TRACE(height_char);  // '>' is 30, '?' is 31
    SurfaceRig fresh;
    DrawMassPicture(fresh.surface, "", std::string("d") + height_char);  // m/z 100
    const int bar_x = 19 + 3 * 70;
    EXPECT_EQ(CountColour(fresh.surface.image(), kTrace, bar_x, 40, bar_x, 254), height_char - 32);
    EXPECT_EQ(CountColour(fresh.surface.image(), kLabel, 0, 0, 639, 349) > 0, labelled);
  }
}

TEST_F(SpectraTest, MassIgnoresATrailingOddCharacter) {
  DrawMassPicture(rig.surface, "", "MdX");
  EXPECT_EQ(CountColour(image(), kTrace, 0, 41, 639, 254), 68);
}

TEST_F(SpectraTest, CarbonGroupGivesItsLineAndItsLetter) {
  DrawCnmrPicture(rig.surface, "", "bPt");  // 66 ppm, height 48
  EXPECT_EQ(CountColour(image(), kTrace, 437, 192, 437, 239), 48);
  EXPECT_EQ(image().At(437, 191), 0);
  EXPECT_EQ(image().At(436, 230), 0);
  EXPECT_TRUE(GlyphAt(image(), 't', 433, 178, kLabel));
  // The base line and the reference signal at 0 ppm.
  EXPECT_EQ(CountColour(image(), kTrace, 3, 240, 636, 240), 634);
  EXPECT_EQ(CountColour(image(), kTrace, 635, 233, 635, 240), 8);
}

TEST_F(SpectraTest, CarbonShiftZeroStandsOnTheReferenceLine) {
  DrawCnmrPicture(rig.surface, "", " Dq");  // 0 ppm, height 36
  EXPECT_EQ(CountColour(image(), kTrace, 635, 204, 635, 240), 37);
  EXPECT_EQ(image().At(635, 203), 0);
  EXPECT_TRUE(GlyphAt(image(), 'q', 631, 190, kLabel));
}

TEST_F(SpectraTest, CarbonIgnoresAnIncompleteGroup) {
  DrawCnmrPicture(rig.surface, "", "bPtbP");
  EXPECT_EQ(CountColour(image(), kLabel, 0, 0, 639, 349),
            CountColour(image(), kLabel, 433, 178, 440, 185));
}

TEST_F(SpectraTest, IntegralGroupPlacesItsNumber) {
  const std::string line3 = Repeat('~', 116) + "2(#";  // x 3 * 18, y 8, the number 3
  DrawPmrPicture(rig.surface, "", "", "", line3, "");
  EXPECT_TRUE(GlyphAt(image(), '3', 61, 52, kLabel));
}

TEST_F(SpectraTest, IntegralLabelsNeedAWholeGroupAfterPosition116) {
  for (const auto& [length, labels] :
       {std::pair{116, false}, std::pair{118, false}, std::pair{119, true}}) {
    SCOPED_TRACE(length);
    SurfaceRig fresh;
    const std::string line3 = Repeat('~', 116) + std::string("2(#").substr(0, length - 116);
    DrawPmrPicture(fresh.surface, "", "", "", line3, "");
    EXPECT_EQ(CountColour(fresh.surface.image(), kLabel, 0, 0, 639, 349) > 0, labels);
  }
}

TEST_F(SpectraTest, InsetSideFollowsPosition181OfLine4) {
  for (const auto& [side, from, to] :
       {std::tuple{'L', 7, 223}, std::tuple{'R', 403, 619}, std::tuple{'\0', 403, 619}}) {
    SCOPED_TRACE(static_cast<int>(side));
    SurfaceRig fresh;
    // A line 4 too short to have position 181 takes the right side.
    const std::string line4 = side == '\0' ? Repeat('~', 100) : Repeat('~', 180) + side;
    DrawPmrPicture(fresh.surface, "", "", "", "", line4);
    const IndexedImage& img = fresh.surface.image();
    EXPECT_EQ(CountColour(img, kFrame, 0, 195, 639, 195), to - from + 1 + 2);  // + the frame
    EXPECT_EQ(img.At(from, 195), kFrame);
    EXPECT_EQ(img.At(to, 195), kFrame);
    EXPECT_EQ(img.At(from - 1, 195), 0);
    EXPECT_EQ(img.At(to + 1, 195), 0);
    EXPECT_TRUE(GlyphAt(img, '9', from + 144 - 4, 206, kFrame));  // "9" centred at x + 144
  }
  SurfaceRig none;
  DrawPmrPicture(none.surface, "", "", "", "", "");
  EXPECT_EQ(CountColour(none.surface.image(), kFrame, 5, 195, 635, 195), 0);
}

TEST_F(SpectraTest, PmrTracePointsLandAtSevenPlusIAndFiftyTwoPlusV) {
  std::string line1 = Repeat('~', 255);  // v = 94
  line1[99] = 'D';                       // point 100: v = 36
  const std::string line2 = Repeat('~', 255);
  const std::string line3 = Repeat(static_cast<char>(32 + 150), 116);  // v = 150
  DrawPmrPicture(rig.surface, "", line1, line2, line3, "");
  EXPECT_EQ(image().At(7 + 1, 52 + 94), kTrace);
  EXPECT_EQ(image().At(7 + 100, 52 + 36), kTrace);
  EXPECT_EQ(image().At(7 + 510, 52 + 94), kTrace);
  EXPECT_EQ(image().At(7 + 626, 52 + 150), kTrace);  // the last point, at the clip edge
  EXPECT_EQ(CountColour(image(), kTrace, 634, 52, 639, 252), 0);
}

TEST_F(SpectraTest, OffsetTraceIsSixtyPixelsHigherAndRepeatsTheMainStart) {
  const std::string line1 = Repeat('~', 255);  // v = 94
  const std::string line4 = Repeat(static_cast<char>(32 + 100), 180) + "L";
  DrawPmrPicture(rig.surface, "", line1, "", "", line4);
  EXPECT_EQ(image().At(7 + 0, 52 + 40), kTrace);    // line 4 point 1 at off + 0
  EXPECT_EQ(image().At(7 + 179, 52 + 40), kTrace);  // point 180
  EXPECT_EQ(image().At(7 + 215, 52 + 34), kTrace);  // line 1 point 36, lifted by 60
}

TEST_F(SpectraTest, ShortLinesLeaveAGapAndNothingIsReadPastTheirEnd) {
  // Line 1 holds 100 points and line 2 none: the trace stops at point 100 and
  // takes up again with line 3 at point 511.
  DrawPmrPicture(rig.surface, "", Repeat('~', 100), "", Repeat('~', 20), "");
  EXPECT_EQ(image().At(7 + 100, 52 + 94), kTrace);
  EXPECT_EQ(CountColour(image(), kTrace, 7 + 101, 53, 7 + 510, 252), 0);
  EXPECT_EQ(CountColour(image(), kTrace, 7 + 511, 52 + 94, 7 + 530, 52 + 94), 20);
  EXPECT_EQ(CountColour(image(), kTrace, 7 + 531, 53, 633, 252), 0);

  SurfaceRig ir;
  DrawIrPicture(ir.surface, "", Repeat('d', 10), "");  // v = 68
  EXPECT_EQ(ir.surface.image().At(66 + 10, 50 + 68), kTrace);
  EXPECT_EQ(CountColour(ir.surface.image(), kTrace, 66 + 11, 46, 576, 254), 0);
}

TEST_F(SpectraTest, IrTraceStartsFromTheTopLeftCornerOfItsArea) {
  DrawIrPicture(rig.surface, "", Repeat('d', 255), Repeat(static_cast<char>(32 + 200), 250));
  EXPECT_EQ(image().At(66, 50), kTrace);
  EXPECT_EQ(image().At(66 + 1, 50 + 68), kTrace);
  EXPECT_EQ(image().At(66 + 505, 50 + 200), kTrace);  // 0 % transmittance at the foot
}

TEST_F(SpectraTest, CodesBelowThirtyTwoAreDrawnAsNegativeValuesWithinTheScreen) {
  const std::string low = {'\x01', '\x05', '\x00', '\x1F'};
  DrawMassPicture(rig.surface, "", low);        // m/z 1: x = 19 - 87; heights -27 and -1
  DrawCnmrPicture(rig.surface, "", low + "x");  // shift -31: x = 728, off the screen
  DrawPmrPicture(rig.surface, "", low, low, low + Repeat('~', 120), low);
  DrawIrPicture(rig.surface, "", low, low);
  SUCCEED();  // drawn where they land; the framebuffer's bounds held
}

TEST_F(SpectraTest, EmptyDataDrawTheFramesOnly) {
  DrawMassPicture(rig.surface, "", "");
  EXPECT_EQ(CountColour(image(), kTrace, 7, 41, 631, 254), 0);
  SurfaceRig carbon;
  DrawCnmrPicture(carbon.surface, "", "");
  EXPECT_EQ(CountColour(carbon.surface.image(), kTrace, 1, 71, 638, 239), 8 - 1);  // the reference
}

// Any bytes of any length: every routine reads only what the lines hold and
// draws only into the framebuffer (the sanitizer build checks both).
TEST(SpectrumPlots, ArbitraryDataLinesAreDrawnWithoutFault) {
  std::mt19937 random(20261222);
  auto line = [&]() {
    std::string text(random() % 300, '\0');
    for (char& c : text) c = static_cast<char>(random() % 256);
    return text;
  };
  for (int round = 0; round < 50; ++round) {
    SurfaceRig rig;
    DrawPmrPicture(rig.surface, line(), line(), line(), line(), line());
    DrawMassPicture(rig.surface, line(), line());
    DrawIrPicture(rig.surface, line(), line(), line());
    DrawCnmrPicture(rig.surface, line(), line());
    for (const std::uint8_t pixel : rig.surface.image().pixels) ASSERT_LT(pixel, 16);
  }
}

TEST(SpectrumPlots, EachClearsWelcomeModeWaitsUnderItsPromptAndEndsInText) {
  const FixtureSpectra& f = Fixture();
  for (int plot = 0; plot < 4; ++plot) {
    SCOPED_TRACE(plot);
    TutorRig rig;
    rig.tutor.screen.WelcomeMode = true;
    rig.presenter.Scan(60).Key('x');
    bool help_shown = false;
    const PromptOptions prompt{"help", false, Lpt::kNone, GraphicsPrinter::kNone};
    switch (plot) {
      case 0:
        help_shown = DrawPmrSpectrum(rig.tutor.screen, "c", f.pmr1, f.pmr2, f.pmr3, f.pmr4, prompt);
        break;
      case 1:
        help_shown = DrawMassSpectrum(rig.tutor.screen, "c", f.mass, prompt);
        break;
      case 2:
        help_shown = DrawIrSpectrum(rig.tutor.screen, "c", f.ir1, f.ir2, prompt);
        break;
      default:
        help_shown = DrawCnmrSpectrum(rig.tutor.screen, "c", f.carbon, prompt);
    }
    EXPECT_FALSE(rig.tutor.screen.WelcomeMode);
    EXPECT_TRUE(help_shown);  // F2 acted: the prompt was a plot's
    EXPECT_EQ(rig.presenter.steps_left(), 0u);
    EXPECT_EQ(rig.presenter.mode(), DisplayMode::kText);
    EXPECT_FALSE(rig.tutor.screen.display.PictureShowing());
  }
}

}  // namespace
}  // namespace vantolis::testing_graphics
