/*
 * Gives the graphics tests their ways of looking at a picture: counting a colour's pixels, finding
 * their bounding box, matching an 8 x 8 glyph and comparing a whole picture with a golden PNG. The
 * first three just read pixels and return a result, while the golden comparison reports through
 * gtest and may write or remove files.
 */
#include "tests/graphics/graphics_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/png_image.h"
#include "tutor/graphics/font_data.h"

namespace vantolis::testing_graphics {
int CountColour(const IndexedImage& image, int colour, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += image.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

// The box starts inside out, with x1 at 1 << 20 and x2 at -1, so the first match sets all four
// sides and no match leaves x1 > x2.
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
      // Bit 7 of a font row is its leftmost pixel: c = 0 tests 0x80 and c = 7 tests 0x01.
      const bool lit = (fonts::kBitmapFont8x8[ch][r] & (0x80 >> c)) != 0;
      if ((image.At(x + c, y + r) == colour) != lit) return false;
    }
  }
  return true;
}

// The fatal assertions here leave this function but not the calling test, which goes on to its
// next picture.
void ExpectMatchesGolden(const IndexedImage& picture, const std::string& name) {
  const char* data = std::getenv("VANTOLIS_TEST_DATA");
  ASSERT_NE(data, nullptr) << "VANTOLIS_TEST_DATA is not set";
  const std::string golden = std::string(data) + "/golden/" + name + ".png";
  const char* update = std::getenv("VANTOLIS_UPDATE_GOLDEN");
  // Just the value "1" turns on rewriting, and it returns before any comparison, so such a run
  // passes whatever the picture shows.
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
        // The count is tested before it goes up, so the position is kept for the first difference
        // alone, in row order.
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
    // A match clears away the picture that an earlier failing run may have left.
    std::remove(actual.c_str());
  }
}

}  // namespace vantolis::testing_graphics
