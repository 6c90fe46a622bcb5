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

struct TextRun {
  // The box the text covers, in screen pixels (after alignment and viewport).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::uint8_t colour = 15;
  // Reading upwards (a quarter turn), as the vertical font direction draws.
  bool vertical = false;
  std::string text;  // code-page-437 bytes

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

using TextRuns = std::vector<TextRun>;

}  // namespace vantolis
