#pragma once
// A 640 x 350 picture of colour indices 0..15: the graphics screen's storage,
// with the texts drawn on it kept beside the pixels.

#include <array>
#include <cstdint>

#include "common/text_runs.h"

namespace vantolis {

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 350;

struct IndexedImage {
  std::array<std::uint8_t, kGraphicsWidth * kGraphicsHeight> pixels{};
  // Every text drawn since the picture was last cleared, in drawing order.
  // Not part of the pixels: pictures compare, print and save by pixels.
  TextRuns text_runs;

  [[nodiscard]] std::uint8_t At(int x, int y) const { return pixels[y * kGraphicsWidth + x]; }
  void Set(int x, int y, std::uint8_t colour) { pixels[y * kGraphicsWidth + x] = colour & 0x0F; }
  [[nodiscard]] static bool Inside(int x, int y) {
    return x >= 0 && y >= 0 && x < kGraphicsWidth && y < kGraphicsHeight;
  }
};

// The standard 16 EGA colours as 0xRRGGBB, by colour number.
inline constexpr std::array<std::uint32_t, 16> kEgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace vantolis
