#pragma once
// Pictures of colour indices as PNG files in the 16 standard EGA colours: the
// graphics screen (IndexedImage) or any other size (a printed page).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/indexed_image.h"

namespace vantolis {

// A picture of any size, one colour index (0..15) a pixel, row by row.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  [[nodiscard]] std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

[[nodiscard]] IndexedPicture ToPicture(const IndexedImage& image);

// The PNG bytes of a picture: 8-bit palette colour with the 16 EGA colours.
// Empty when the picture is malformed (no pixels, or sizes that disagree).
[[nodiscard]] std::string EncodePng(const IndexedPicture& picture, std::string* error = nullptr);

// Writes the picture as a PNG file, replacing any old file atomically.
// False, with the reason in `error`, when it cannot be written.
bool WritePng(const IndexedPicture& picture, const std::string& host_path,
              std::string* error = nullptr);
bool WritePng(const IndexedImage& image, const std::string& host_path,
              std::string* error = nullptr);

// Reads a PNG file whose every pixel is one of the 16 EGA colours (in any PNG
// colour type). Nothing, with the reason in `error`, for a file that cannot
// be read or decoded, or that holds any other colour.
[[nodiscard]] std::optional<IndexedPicture> ReadPng(const std::string& host_path,
                                                    std::string* error = nullptr);
// The same for PNG bytes in memory.
[[nodiscard]] std::optional<IndexedPicture> DecodePng(std::string_view bytes,
                                                      std::string* error = nullptr);
// The same for a 640 x 350 file into the graphics screen's storage.
[[nodiscard]] std::optional<IndexedImage> ReadScreenPng(const std::string& host_path,
                                                        std::string* error = nullptr);

}  // namespace vantolis
