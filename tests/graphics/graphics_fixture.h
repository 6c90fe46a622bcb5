#pragma once
// A tutor over a scripted presenter with its graphics system open, for the
// graphics tests, and the fixture unknown's spectrum lines.

#include <gtest/gtest.h>

#include <string>

#include "host/scripted_presenter.h"
#include "tutor/graphics/graphics_mode.h"
#include "tutor/tutor.h"

namespace vantolis::testing_graphics {

class FixedClock : public Clock {
 public:
  LocalTime Now() override { return {}; }
};

class FixedRandom : public RandomSource {
 public:
  int Below(int) override { return 0; }
};

struct TutorRig {
  explicit TutorRig(bool has_mouse = false) : presenter(has_mouse) {
    EXPECT_TRUE(RegisterGraphics(tutor));
    EXPECT_TRUE(StartGraphics(tutor));
  }
  ScriptedPresenter presenter;
  FixedClock clock;
  FixedRandom random;
  TutorHost host{presenter, clock, random, {}, "/tmp/"};
  Tutor tutor{host};
};

// A made-up unknown's spectra (ethyl acetate-like), in the data files' form:
// one character a value, code minus 32.
struct FixtureSpectra {
  std::string pmr1, pmr2, pmr3, pmr4;
  std::string mass;
  std::string ir1, ir2;
  std::string carbon;
  std::string pmr_caption = "Singlet 2.0 (3H), quartet 4.1 (2H), triplet 1.2 (3H)";
  std::string mass_caption = "Molecular ion at m/z 88; base peak at m/z 43";
  std::string ir_caption = "Strong C=O stretch at 1740 and C-O at 1240 per cm";
  std::string carbon_caption = "Four signals: 171, 60, 21 and 14 ppm";
};

[[nodiscard]] const FixtureSpectra& Fixture();

// Compares a picture with the golden PNG of that name in tests/graphics/golden.
// On a mismatch the picture is written beside it as NAME-ACTUAL.png; with
// VANTOLIS_UPDATE_GOLDEN=1 in the environment the golden file is rewritten
// instead (to be looked at before it is committed).
void ExpectMatchesGolden(const IndexedImage& picture, const std::string& name);

}  // namespace vantolis::testing_graphics
