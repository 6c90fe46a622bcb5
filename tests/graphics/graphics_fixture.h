#pragma once
// A tutor over a scripted presenter with its graphics system open, for the
// graphics tests, and the fixture unknown's spectrum lines.

#include <gtest/gtest.h>

#include <string>

#include "host/printer_scripted.h"
#include "host/scripted_presenter.h"
#include "tests/graphics/fixture_spectra.h"
#include "tests/support/plain_paths.h"
#include "tutor/screen/graphics_display.h"
#include "tutor/screen/graphics_mode.h"
#include "tutor/session/tutor.h"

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
    EXPECT_TRUE(RegisterGraphics(tutor.screen));
    EXPECT_TRUE(StartGraphics(tutor.screen));
  }
  ScriptedPresenter presenter;
  FixedClock clock;
  FixedRandom random;
  ScriptedPrinterPort lpt1;  // idle: ready
  TutorHost host{presenter,       clock,
                 random,          testing_support::PlainPaths(),
                 "/nonexistent/", PrinterPorts{&lpt1, nullptr}};
  Tutor tutor{host};
};

// A bare painter with a fresh picture.
struct SurfaceRig {
  GraphicsSurface surface;
  [[nodiscard]] int At(int x, int y) const { return surface.image().At(x, y); }
};

// A painter shown by a display over a console, nothing registered or open.
struct BareDisplay {
  ScriptedPresenter presenter;
  Console console{presenter};
  GraphicsSurface surface;
  GraphicsDisplay display{console, surface};
  [[nodiscard]] int At(int x, int y) const { return surface.image().At(x, y); }
};

// The same, open and showing a fresh picture.
struct DisplayRig : BareDisplay {
  DisplayRig() {
    display.RegisterLinkedDriver();
    display.RegisterLinkedFont();
    display.OpenGraphics(kEgaDriver, kEgaHighMode);
  }
};

// Pixels of a colour inside a screen rectangle (both corners included).
[[nodiscard]] int CountColour(const IndexedImage& image, int colour, int x1, int y1, int x2,
                              int y2);
// The bounding box of a colour's pixels in a screen rectangle; x1 > x2 when none.
struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};
[[nodiscard]] Box BoxOfColour(const IndexedImage& image, int colour, int x1, int y1, int x2,
                              int y2);
// Whether an 8 x 8 glyph stands at (x, y) (its top-left pixel) in the colour:
// every pixel of the glyph lit in it, every other pixel of the cell not.
[[nodiscard]] bool GlyphAt(const IndexedImage& image, unsigned char ch, int x, int y, int colour);

// Compares a picture with the golden PNG of that name in tests/graphics/golden.
// On a mismatch the picture is written beside it as NAME-ACTUAL.png; with
// VANTOLIS_UPDATE_GOLDEN=1 in the environment the golden file is rewritten
// instead (to be looked at before it is committed).
void ExpectMatchesGolden(const IndexedImage& picture, const std::string& name);

}  // namespace vantolis::testing_graphics
