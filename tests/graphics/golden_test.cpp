// Whole pictures, pixel for pixel, against golden PNG files that a person has
// looked at: the welcome screen and each spectrum of the fixture unknown, as
// the student sees them under their prompt.

#include <gtest/gtest.h>

#include "tests/graphics/graphics_fixture.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis::testing_graphics {
namespace {

PromptOptions PlotOptions() {
  return PromptOptions{"Help about this spectrum.", false, Lpt::kNone, GraphicsPrinter::kNone};
}

TEST(GoldenPictures, WelcomeScreenForANewAndAReturningStudent) {
  for (const auto& [name, golden] :
       {std::pair{"", "welcome_new"}, std::pair{"Anna", "welcome_anna"}}) {
    SCOPED_TRACE(golden);
    TutorRig rig(/*has_mouse=*/true);
    rig.presenter.Key(' ');
    WelcomeScreen(rig.tutor.screen, name, kVersionLine, true, Lpt::kNone, GraphicsPrinter::kNone);
    ExpectMatchesGolden(rig.presenter.last_picture(), golden);
  }
}

TEST(GoldenPictures, EachSpectrumOfTheFixtureUnknown) {
  const FixtureSpectra& f = Fixture();
  bool help_shown = false;
  {
    TutorRig rig;
    rig.presenter.Key(' ');
    (void)DrawPmrSpectrum(rig.tutor.screen, f.pmr_caption, f.pmr1, f.pmr2, f.pmr3, f.pmr4,
                          PlotOptions());
    ExpectMatchesGolden(rig.presenter.last_picture(), "pmr");
  }
  {
    TutorRig rig;
    rig.presenter.Key(' ');
    (void)DrawMassSpectrum(rig.tutor.screen, f.mass_caption, f.mass, PlotOptions());
    ExpectMatchesGolden(rig.presenter.last_picture(), "mass");
  }
  {
    TutorRig rig;
    rig.presenter.Key(' ');
    (void)DrawIrSpectrum(rig.tutor.screen, f.ir_caption, f.ir1, f.ir2, PlotOptions());
    ExpectMatchesGolden(rig.presenter.last_picture(), "ir");
  }
  {
    TutorRig rig;
    rig.presenter.Scan(60).Key(' ');  // F2 first: the help line is part of the picture
    help_shown = DrawCnmrSpectrum(rig.tutor.screen, f.carbon_caption, f.carbon, PlotOptions());
    ExpectMatchesGolden(rig.presenter.last_picture(), "cnmr_with_help");
  }
  EXPECT_TRUE(help_shown);
}

}  // namespace
}  // namespace vantolis::testing_graphics
