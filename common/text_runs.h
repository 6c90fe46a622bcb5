#pragma once
// The texts drawn on the graphics screen, kept beside its pixels: each run is
// one piece of text as a text routine drew it, with the box it covers on the
// screen and its colour. A presenter that cannot show the pixels sharply
// writes these as real characters over its rougher picture, so that titles,
// numbers, labels and prompts stay readable.

#include <cstdint>
#include <string>
#include <vector>

namespace vantolis {

// A rectangle of screen pixels.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct TextRun {
  // The box the text is laid out in, in screen pixels (after alignment and
  // viewport): pieces drawn one after another at the pen meet edge to edge.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::uint8_t colour = 15;
  // Reading upwards (a quarter turn), as the vertical font direction draws.
  bool vertical = false;
  std::string text;  // code-page-437 bytes
  // Where its pixels went, which may reach past the layout box (a stroked
  // font's descenders and serifs); empty when it drew none.
  PixelBox ink{};

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

using TextRuns = std::vector<TextRun>;

}  // namespace vantolis
