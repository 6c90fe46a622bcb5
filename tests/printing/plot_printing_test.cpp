// Printing from under a picture with a printer whose status changes: busy
// when P is pressed, deselected or out of paper in the middle of a dump, and
// switched on again.

#include <gtest/gtest.h>

#include <string>

#include "host/printer_scripted.h"
#include "host/printer_stream_decoder.h"
#include "tests/graphics/graphics_fixture.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/screen_dump.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/printing.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis {
namespace {

using testing_graphics::Fixture;

struct Rig : testing_graphics::TutorRig {
  Rig() { host.printer_ports = PrinterPorts(&lpt1, &lpt2); }
  ScriptedPrinterPort lpt1;
  ScriptedPrinterPort lpt2;
};

// The box: blue inside, a red inner frame, yellow writing.
void ExpectProblemBox(const IndexedImage& picture) {
  EXPECT_EQ(picture.At(150, 130), 1);
  EXPECT_EQ(picture.At(490, 200), 1);
  EXPECT_EQ(picture.At(151, 131), 1);
  EXPECT_EQ(picture.At(160, 190), 1);
  EXPECT_EQ(picture.At(153, 133), 4);
  EXPECT_EQ(picture.At(487, 197), 4);
  int yellow_title = 0;
  int yellow_line = 0;
  for (int y = 136; y < 195; ++y) {
    for (int x = 156; x < 485; ++x) {
      if (picture.At(x, y) != 14) continue;
      (y < 170 ? yellow_title : yellow_line) += 1;
    }
  }
  EXPECT_GT(yellow_title, 100);  // "printer problem" in the stroked font
  EXPECT_GT(yellow_line, 100);   // the 8 x 8 line under it
  for (int y = 181; y <= 188; ++y) EXPECT_EQ(picture.At(158, y), 1);  // the line is centred
}

bool PictureHasProblemBox(const IndexedImage& picture) {
  return picture.At(153, 133) == 4 && picture.At(151, 131) == 1;
}

TEST(PrinterProblemBox, IsDrawnOverThePicture) {
  Rig rig;
  rig.tutor.screen.display.EnterGraphicsMode(1);
  PrinterProblemBox(rig.tutor.screen);
  ExpectProblemBox(rig.tutor.screen.graphics.image());
}

TEST(PlotPrinting, ABusyPrinterGetsTheBoxAndNothingButTheReadinessTest) {
  Rig rig;
  rig.lpt1.SetStatus(16);  // selected but busy: offered, but the dump may not start
  rig.presenter.Key('P').Scan(60).Key(' ');  // P, then F2 under the box
  bool help_shown = false;
  const auto& f = Fixture();
  help_shown =
      DrawMassSpectrum(rig.tutor.screen, f.mass_caption, f.mass,
                       PromptOptions{"Help line", false, Lpt::kLpt1, GraphicsPrinter::kHp});
  EXPECT_TRUE(rig.lpt1.bytes().empty());
  const IndexedImage& picture = rig.presenter.last_picture();
  ExpectProblemBox(picture);
  // The prompt went on waiting: F2 drew its help line from the left edge.
  EXPECT_TRUE(help_shown);
  int cyan_at_left = 0;
  for (int y = 310; y <= 322; ++y) {
    for (int x = 1; x < 9; ++x) cyan_at_left += picture.At(x, y) == 11 ? 1 : 0;
  }
  EXPECT_GT(cyan_at_left, 5);
}

TEST(PlotPrinting, APrinterThatFailsMidDumpStopsTheDumpAndCanPrintAgainOnceFixed) {
  struct Case {
    const char* type;
    std::uint8_t failure;
    std::size_t full;
  } cases[] = {{"HP", 0x28, 57131},     // out of paper, deselected
               {"EP8", 0x08, 27179},    // deselected
               {"EP24", 0x01, 27140}};  // time-out
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Rig rig;
    // The first dump prints whole; the printer gives out 3000 bytes into the
    // second; the third P finds it off; it is switched on for the fourth,
    // which prints the picture with the box on it.
    const std::size_t second_fails_at = c.full + 3000;
    rig.lpt2.ChangeStatusAt(second_fails_at, c.failure);
    rig.presenter.Key('p').Key('p').Key('p');
    rig.presenter.Key('p').Key(27);
    const auto& f = Fixture();
    // Status reads: the prompt's offer (1), then one readiness test per P;
    // the fourth P's (5) finds the printer on again.
    rig.lpt2.ChangeStatusAtRead(5, 144);
    (void)DrawCnmrSpectrum(rig.tutor.screen, f.carbon_caption, f.carbon,
                           PromptOptions{"help", false, Lpt::kLpt2, ParseGraphicsPrinter(c.type)});
    const auto& jobs = rig.lpt2.jobs();
    ASSERT_EQ(jobs.size(), 3U);
    EXPECT_EQ(jobs[0].size(), c.full);
    EXPECT_EQ(jobs[1].size(), 3000U);   // nothing after the failing byte
    EXPECT_EQ(jobs[2].size(), c.full);  // the fourth P, once fixed
    // The first job shows the plot; the last shows the box over it.
    const auto first = DecodePrinterJob(std::string(jobs[0].begin(), jobs[0].end()));
    const auto last = DecodePrinterJob(std::string(jobs[2].begin(), jobs[2].end()));
    ASSERT_EQ(first.rasters.size(), 1U);
    ASSERT_EQ(last.rasters.size(), 1U);
    const int box_row = std::string(c.type) == "HP" ? 2 * 133 : 133;
    EXPECT_FALSE(first.rasters[0].At(160, box_row));
    EXPECT_TRUE(last.rasters[0].At(160, box_row));
    EXPECT_TRUE(PictureHasProblemBox(rig.presenter.last_picture()));
    EXPECT_TRUE(rig.lpt1.bytes().empty());
  }
}

// What P puts on paper once F2 was pressed: the help line above the prompt
// box is printed, the prompt box itself is not.
TEST(PlotPrinting, AfterF2ThePrintHoldsTheHelpLineButNotThePromptBox) {
  for (const char* type : {"HP", "EP8", "EP24"}) {
    SCOPED_TRACE(type);
    Rig rig;
    rig.presenter.Scan(60).Key('P').Key(27);
    bool help_shown = false;
    const auto& f = Fixture();
    help_shown = DrawIrSpectrum(
        rig.tutor.screen, f.ir_caption, f.ir1, f.ir2,
        PromptOptions{"Help about this spectrum.", false, Lpt::kLpt1, ParseGraphicsPrinter(type)});
    ASSERT_TRUE(help_shown);
    ASSERT_EQ(rig.lpt1.jobs().size(), 1U);
    const auto& job = rig.lpt1.jobs()[0];
    const auto decoded = DecodePrinterJob(std::string(job.begin(), job.end()));
    ASSERT_EQ(decoded.rasters.size(), 1U);
    const PrintedRaster& page = decoded.rasters[0];
    const IndexedImage& picture = rig.presenter.last_picture();
    const bool hp = std::string(type) == "HP";
    const int rows_per_screen_row = hp ? 2 : 1;

    int help_dots = 0;
    int wrong = 0;
    for (int y = 312; y <= 320; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool lit = picture.At(x, y) != 0;
        help_dots += lit ? 1 : 0;
        for (int copy = 0; copy < rows_per_screen_row; ++copy) {
          if (page.At(x, rows_per_screen_row * y + copy) != lit) ++wrong;
        }
      }
    }
    EXPECT_GT(help_dots, 100);
    EXPECT_EQ(wrong, 0);

    // The box is on the screen but below the last printed row.
    ASSERT_EQ(picture.At(311, 335), 1);
    int box_dots = 0;
    for (int y = hp ? 2 * 332 : 331; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) box_dots += page.At(x, y) ? 1 : 0;
    }
    EXPECT_EQ(box_dots, 0);
    EXPECT_EQ(page.height, hp ? 664 : 336);
  }
}

}  // namespace
}  // namespace vantolis
