/*
 * Checks how sixel support is read from a terminal's answer, and that an encoded picture survives
 * the trip to sixel and back. The picture is encoded, then decoded by libsixel rather than by the
 * project's own code. What comes back is compared with StretchToSquarePixels and kEgaPalette,
 * pixel by pixel.
 */
#include "host/sixel.h"

#include <gtest/gtest.h>
#include <sixel/sixel.h>

#include <cstdlib>

#include "host/terminal_picture.h"

namespace vantolis {
namespace {

// The first number is the terminal's class, so ?4;6c offers nothing while ?62;4c does. The
// question mark and the final c must both be there.
TEST(SixelSupport, DecidedByAttributeFourOfTheAnswer) {
  const struct {
    const char* name;
    std::string answer;
    bool sixel;
  } cases[] = {
      {"VT340-like with sixel", "\x1b[?63;1;2;4;6;9;15;22c", true},
      {"xterm -ti vt340", "\x1b[?63;1;2;4;6;9;15;16;22;28c", true},
      {"tmux without sixel", "\x1b[?1;2c", false},
      {"VT100 with AVO", "\x1b[?1;2c", false},
      {"class 4 is not a feature", "\x1b[?4;6c", false},
      {"no answer", "", false},
      {"keys around the answer", "ab\x1b[?62;4cq", true},
      {"a secondary answer is not it", "\x1b[>0;4;0c", false},
      {"cut off answer", "\x1b[?62;4", false},
      {"garbage", "\x1b]4;\x07\xff\xfe", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnswerOffersSixel(c.answer), c.sixel);
  }
}

TEST(SixelPicture, DecodesBackToTheStretchedPictureInEgaColours) {
  IndexedImage picture;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      picture.Set(x, y, static_cast<std::uint8_t>((x / 40 + y / 70) % 16));
    }
  }
  // Single pixels in opposite corners, changed from 0 to 15 and from 3 to 14, show up a shifted or
  // cropped picture.
  picture.Set(0, 0, 15);
  picture.Set(639, 349, 14);

  std::string sixel = EncodeSixel(picture);
  ASSERT_FALSE(sixel.empty());
  EXPECT_EQ(sixel.substr(0, 2), "\x1bP");
  EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");

  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  ASSERT_EQ(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                             static_cast<int>(sixel.size()), &pixels, &width, &height, &palette,
                             &colours, nullptr),
            SIXEL_OK);
  ASSERT_EQ(width, kGraphicsWidth);
  ASSERT_EQ(height, kSquarePixelHeight);
  const std::vector<std::uint8_t> expected = StretchToSquarePixels(picture);
  // Sixel colours are percentages, so a channel may come back one or two off.
  const auto close = [](const unsigned char* rgb, std::uint32_t want) {
    // Channel 0 is red, in bits 16 to 23 of the wanted colour. A value of 85 is 33.3 percent; sent
    // as 33 it comes back as 84.
    for (int channel = 0; channel < 3; ++channel) {
      const int w = static_cast<int>((want >> (16 - 8 * channel)) & 0xFF);
      if (std::abs(rgb[channel] - w) > 2) return false;
    }
    return true;
  };
  int wrong = 0;
  for (int i = 0; i < width * height; ++i) {
    if (!close(palette + pixels[i] * 3, kEgaPalette[expected[static_cast<std::size_t>(i)]])) {
      ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Given no allocator, libsixel takes both buffers from malloc, so the caller frees them.
  std::free(pixels);
  std::free(palette);
}

}  // namespace
}  // namespace vantolis
