#include "tests/graphics/graphics_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/png_image.h"
#include "tutor/graphics/font_data.h"

namespace vantolis::testing_graphics {
namespace {

char Code(int v) {
  return static_cast<char>(v + 32);
}

// A Lorentzian-like peak sum, as trace values: 0 is the top of the area.
double Peak(double x, double centre, double width, double height) {
  const double d = (x - centre) / width;
  return height / (1.0 + d * d);
}

FixtureSpectra MakeFixture() {
  FixtureSpectra f;
  // Proton NMR: point i at x = 7 + i; 0 ppm at point 612, 72 points per ppm.
  std::string trace;
  for (int i = 1; i <= 626; ++i) {
    const double ppm = (612.0 - i) / 72.0;
    double signal = 0.0;
    signal += Peak(ppm, 2.0, 0.02, 150);
    for (int k = 0; k < 4; ++k)
      signal += Peak(ppm, 4.05 + 0.12 * (k - 1.5), 0.015, 60 + 30 * (k == 1 || k == 2));
    for (int k = 0; k < 3; ++k)
      signal += Peak(ppm, 1.2 + 0.12 * (k - 1), 0.015, 80 + 60 * (k == 1));
    signal += Peak(ppm, 0.0, 0.01, 40);
    trace += Code(195 - static_cast<int>(std::min(signal, 190.0)));
  }
  f.pmr1 = trace.substr(0, 255);
  f.pmr2 = trace.substr(255, 255);
  f.pmr3 = trace.substr(510, 116);
  // Integral labels: x = 3a, y = b, the number c.
  for (const auto& [a, b, c] :
       {std::tuple{95, 30, 2}, std::tuple{145, 10, 3}, std::tuple{185, 20, 3}}) {
    f.pmr3 += Code(a);
    f.pmr3 += Code(b);
    f.pmr3 += Code(c);
  }
  // An offset trace with one small peak near 9.7 ppm, inset on the left.
  for (int i = 1; i <= 180; ++i) {
    const double ppm = 11.0 - (i - 1) / 72.0;
    f.pmr4 += Code(195 - static_cast<int>(Peak(ppm, 9.7, 0.02, 50)));
  }
  f.pmr4 += 'L';

  // Mass: m/z then height.
  for (const auto& [m, h] :
       {std::pair{29, 60}, std::pair{43, 180}, std::pair{45, 40}, std::pair{61, 30},
        std::pair{70, 31}, std::pair{73, 25}, std::pair{88, 50}}) {
    f.mass += static_cast<char>(m);
    f.mass += Code(h);
  }

  // Infrared: 505 points from 4000 (point 1) to 400 per cm.
  std::string ir;
  for (int i = 1; i <= 505; ++i) {
    const double wn =
        i <= 195 ? 4000.0 - (i - 1) * 500.0 / 49.0 : 2000.0 - (i - 195) * 200.0 / 39.0;
    double absorb = 8.0 + Peak(wn, 2980, 30, 60) + Peak(wn, 1740, 15, 180) +
                    Peak(wn, 1370, 12, 90) + Peak(wn, 1240, 25, 160) + Peak(wn, 1045, 15, 110);
    ir += Code(static_cast<int>(std::min(absorb, 198.0)));
  }
  f.ir1 = ir.substr(0, 255);
  f.ir2 = ir.substr(255, 250);

  // Carbon: shift, height, multiplicity.
  for (const auto& [s, h, letter] : {std::tuple{171, 40, 's'}, std::tuple{60, 90, 't'},
                                     std::tuple{21, 100, 'q'}, std::tuple{14, 95, 'q'}}) {
    f.carbon += Code(s);
    f.carbon += Code(h);
    f.carbon += letter;
  }
  return f;
}

}  // namespace

int CountColour(const IndexedImage& image, int colour, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += image.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

Box BoxOfColour(const IndexedImage& image, int colour, int x1, int y1, int x2, int y2) {
  Box box;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (image.At(x, y) != colour) continue;
      box.x1 = std::min(box.x1, x);
      box.y1 = std::min(box.y1, y);
      box.x2 = std::max(box.x2, x);
      box.y2 = std::max(box.y2, y);
    }
  }
  return box;
}

bool GlyphAt(const IndexedImage& image, unsigned char ch, int x, int y, int colour) {
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool lit = (fonts::kBitmapFont8x8[ch][r] & (0x80 >> c)) != 0;
      if ((image.At(x + c, y + r) == colour) != lit) return false;
    }
  }
  return true;
}

const FixtureSpectra& Fixture() {
  static const FixtureSpectra fixture = MakeFixture();
  return fixture;
}

void ExpectMatchesGolden(const IndexedImage& picture, const std::string& name) {
  const char* data = std::getenv("VANTOLIS_TEST_DATA");
  ASSERT_NE(data, nullptr) << "VANTOLIS_TEST_DATA is not set";
  const std::string golden = std::string(data) + "/golden/" + name + ".png";
  const char* update = std::getenv("VANTOLIS_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::string error;
    ASSERT_TRUE(WritePng(picture, golden, &error)) << error;
    return;
  }
  std::string error;
  const auto expected = ReadScreenPng(golden, &error);
  const std::string actual = std::string(data) + "/golden/" + name + "-ACTUAL.png";
  if (!expected) {
    (void)WritePng(picture, actual);
    FAIL() << "no golden picture: " << error << "; the picture is in " << actual;
  }
  int differing = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if (expected->At(x, y) != picture.At(x, y)) {
        if (differing++ == 0) {
          first_x = x;
          first_y = y;
        }
      }
    }
  }
  if (differing != 0) {
    (void)WritePng(picture, actual);
    ADD_FAILURE() << name << ": " << differing << " pixels differ, the first at (" << first_x
                  << ", " << first_y << "); the picture is in " << actual;
  } else {
    std::remove(actual.c_str());
  }
}

}  // namespace vantolis::testing_graphics
