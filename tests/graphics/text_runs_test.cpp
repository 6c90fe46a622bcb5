// The texts a picture holds, kept beside its pixels as the text routines draw
// them: where each lands, and that every text of each spectrum reaches the
// cells of a terminal picture whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/cell_picture.h"
#include "tests/graphics/graphics_fixture.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis::testing_graphics {
namespace {

// Each case draws one text on a fresh rig. The ink is only held to bounds and then cleared, so
// that the layout box, colour, direction and text must match exactly while the shapes of the
// glyphs stay open.
TEST(TextRunRecord, EachTextKeepsTheBoxItCoversOnTheScreen) {
  struct Case {
    const char* name;
    void (*draw)(GraphicsSurface&);
    // Left, top, width, height, colour, whether vertical, and the text. The ink is not given, so
    // it stays at its default.
    TextRun want;
  };
  const Case cases[] = {
      {"left and top at the pen",
       [](GraphicsSurface& s) {
         s.MoveTo(20, 30);
         s.DrawText("Ab");
       },
       {20, 30, 16, 8, 15, false, "Ab"}},
      {"centred about its point, in its colour",
       [](GraphicsSurface& s) {
         s.SetDrawColour(12);
         // Three characters make a box of 24 by 8, so centring on (200, 100) puts its corner at
         // 200 - 12 = 188 and 100 - 4 = 96.
         s.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
         s.DrawTextAt(200, 100, "xyz");
       },
       {188, 96, 24, 8, 12, false, "xyz"}},
      {"in screen pixels inside a viewport",
       [](GraphicsSurface& s) {
         // The run is in screen coordinates: 7 + 54 = 61 across, and 48 + 8 - 4 = 52 down, where
         // the 4 is half the text height.
         s.SetViewport(7, 48, 633, 252, Clip::kOn);
         s.SetTextAlign(HorizontalAlign::kLeft, VerticalAlign::kCentre);
         s.DrawTextAt(54, 8, "3");
       },
       {61, 52, 8, 8, 15, false, "3"}},
      {"reading upwards",
       [](GraphicsSurface& s) {
         // Vertical text swaps the sides of the box: two characters are 8 wide and 16 high, so
         // centring on (50, 152) gives 46 and 144.
         s.SelectFont(Font::kBitmap8x8, TextDirection::kVertical, 1);
         s.SetTextAlign(HorizontalAlign::kCentre, VerticalAlign::kCentre);
         s.DrawTextAt(50, 152, "LT");
       },
       {46, 144, 8, 16, 15, true, "LT"}},
      {"half outside a clipping viewport",
       [](GraphicsSurface& s) {
         // The text starts at 116 and would end at 148, past the viewport's edge at 120. The run
         // keeps the full width of 32, and only its ink is cut.
         s.SetViewport(100, 100, 120, 120, Clip::kOn);
         s.DrawTextAt(16, 0, "wide");
       },
       {116, 100, 32, 8, 15, false, "wide"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfaceRig rig;
    c.draw(rig.surface);
    ASSERT_EQ(rig.surface.image().text_runs.size(), 1U);
    TextRun run = rig.surface.image().text_runs[0];
    // The 8 x 8 font draws inside its layout box, and nothing outside the clip.
    const PixelBox ink = run.ink;
    EXPECT_GT(ink.width * ink.height, 0);
    EXPECT_GE(ink.left, std::max(run.left, rig.surface.GetViewport().x1));
    EXPECT_GE(ink.top, run.top);
    // x2 is the last column inside the viewport, so the first one outside is x2 + 1.
    EXPECT_LE(ink.left + ink.width,
              std::min(run.left + run.width, rig.surface.GetViewport().x2 + 1));
    EXPECT_LE(ink.top + ink.height, run.top + run.height);
    // Cleared because the wanted runs carry no ink.
    run.ink = {};
    EXPECT_EQ(run, c.want);
  }
}

// Strokes can leave the layout box, so the run keeps both measures: its height stays the nominal
// text height, while the ink follows the pixels.
TEST(TextRunRecord, StrokedTextKeepsWhereItsStrokesReachPastItsBox) {
  SurfaceRig rig;
  rig.surface.SelectFont(Font::kTriplex, TextDirection::kHorizontal, 4);
  rig.surface.MoveTo(100, 100);
  rig.surface.DrawText("gyp");  // descenders below the capital height
  ASSERT_EQ(rig.surface.image().text_runs.size(), 1U);
  const TextRun& run = rig.surface.image().text_runs[0];
  EXPECT_EQ(run.top, 100);
  EXPECT_EQ(run.height, rig.surface.TextHeight());
  EXPECT_GT(run.ink.top + run.ink.height, run.top + run.height);
  // The text is the only thing drawn in colour 15, so the box of that colour over the whole screen
  // measures the ink independently. Its corners are inclusive, hence the + 1 in the sizes.
  const Box drawn = BoxOfColour(rig.surface.image(), 15, 0, 0, 639, 349);
  EXPECT_EQ(run.ink,
            (PixelBox{drawn.x1, drawn.y1, drawn.x2 + 1 - drawn.x1, drawn.y2 + 1 - drawn.y1}));
}

TEST(TextRunRecord, OnlyTextsThatShowAreKeptAndEachOnce) {
  SurfaceRig rig;
  rig.surface.SetViewport(100, 100, 120, 120, Clip::kOn);
  // The viewport's origin puts this at x = 300, far to the right of the clip edge at 120.
  rig.surface.DrawTextAt(200, 0, "clipped away");
  rig.surface.DrawTextAt(0, 0, "   ");
  EXPECT_TRUE(rig.surface.image().text_runs.empty());

  rig.surface.SetViewport(0, 0, 639, 349, Clip::kOn);
  rig.surface.DrawTextAt(1, 316, "help");
  rig.surface.DrawTextAt(1, 316, "help");  // a second F2 draws it again
  rig.surface.SetDrawColour(11);
  rig.surface.DrawTextAt(1, 316, "help");  // in another colour it is another text
  EXPECT_EQ(rig.surface.image().text_runs.size(), 2U);

  rig.surface.ClearPicture();  // a new picture forgets them
  EXPECT_TRUE(rig.surface.image().text_runs.empty());
}

// Every text of the picture in terminal cells of `cols` columns, as lines.
std::vector<std::string> CellLines(const IndexedImage& picture, int cols) {
  // Multiplying before dividing keeps the shape in whole numbers: 80 columns give 25 rows and 160
  // give 50.
  const CellPicture cells =
      ToCells(picture, picture.text_runs, CellStyle::kBraille, cols, cols * 25 / 80);
  std::vector<std::string> lines;
  for (int row = 0; row < cells.rows; ++row) {
    std::string line;
    for (int col = 0; col < cells.cols; ++col) {
      const PictureCell& cell = cells.At(col, row);
      // Dots of the plot and glyphs outside ASCII become blanks, so a search sees nothing but text
      // and the columns stay aligned.
      line += cell.text && cell.glyph < 128 ? static_cast<char>(cell.glyph) : ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

// A plain substring search, so "4" is also found inside "400". AnyLineHasApart is the stricter
// one.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Whether a line holds `text` with a blank or the edge on either side.
bool AnyLineHasApart(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return (" " + line + " ").find(" " + text + " ") != std::string::npos;
  });
}

TEST(TextRunRecord, EveryTextOfEachSpectrumReachesTheCellsWhole) {
  const FixtureSpectra& f = Fixture();
  const PromptOptions options{"Help about this spectrum.", false, Lpt::kNone,
                              GraphicsPrinter::kNone};
  struct Case {
    const char* name;
    std::vector<std::string> must_read;
    IndexedImage picture;
  };
  std::vector<Case> cases;
  // Runs one plot on its own rig and keeps the picture by value, because the rig is gone when the
  // lambda returns. The keys are queued before the plot is called, since it reads them while it
  // runs.
  const auto draw = [&](const char* name, std::vector<std::string> must_read, auto plot) {
    TutorRig rig;
    rig.presenter.Scan(60).Key(' ');  // F2, so the help line is there too
    bool help_shown = false;
    plot(rig.tutor, options, help_shown);
    cases.push_back({name, std::move(must_read), rig.presenter.last_picture()});
  };
  draw("proton", {"Pmr Spectrum (60 MHz)", "ppm", "8", "4", "0", f.pmr_caption},
       [&](Tutor& t, const PromptOptions& o, bool& h) {
         h = DrawPmrSpectrum(t.screen, f.pmr_caption, f.pmr1, f.pmr2, f.pmr3, f.pmr4, o);
       });
  draw("mass", {"Mass Spectrum", "m/z", "30", "130", "230", "43", "88", f.mass_caption},
       [&](Tutor& t, const PromptOptions& o, bool& h) {
         h = DrawMassSpectrum(t.screen, f.mass_caption, f.mass, o);
       });
  draw("infrared",
       {"Infrared Spectrum", "wavenumbers", "4000", "1600", "400", "Transmittance", f.ir_caption},
       [&](Tutor& t, const PromptOptions& o, bool& h) {
         h = DrawIrSpectrum(t.screen, f.ir_caption, f.ir1, f.ir2, o);
       });
  draw("carbon",
       {"Carbon Nmr Spectrum", "(Proton Decoupled)", "ppm", "210", "100", "q = quartet",
        f.carbon_caption},
       [&](Tutor& t, const PromptOptions& o, bool& h) {
         h = DrawCnmrSpectrum(t.screen, f.carbon_caption, f.carbon, o);
       });
  for (const Case& c : cases) {
    for (const int cols : {80, 160}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(cols));
      const std::vector<std::string> lines = CellLines(c.picture, cols);
      for (const std::string& text : c.must_read) {
        EXPECT_TRUE(AnyLineHas(lines, text)) << text;
      }
      EXPECT_TRUE(AnyLineHas(lines, "Use F2 for help or other key to continue"));
      EXPECT_TRUE(AnyLineHas(lines, "Help about this spectrum."));
      // No text is cut, written over or joined to another: each is found
      // whole, a blank apart from the rest.
      for (const TextRun& run : c.picture.text_runs) {
        // A vertical run is spread over several rows, a word on each, so its whole text stands in
        // no single line.
        if (run.vertical) continue;
        EXPECT_TRUE(AnyLineHasApart(lines, run.text)) << "\"" << run.text << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace vantolis::testing_graphics
