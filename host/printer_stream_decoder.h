#pragma once
// Reads a printer job back into what the printer would put on paper: the dots
// of LaserJet raster graphics (ESC *b...W rows) and of ESC/P 8-dot bit-image
// bands, and the pages of plain text. Every length in the stream is bounded
// by the bytes that are really there; nothing in a job can make it read past
// its end or grow a page past kMaxDots.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantolis {

enum class PrinterLanguage : std::uint8_t { kPcl, kEscP };

// The dots of one page's raster graphics, from the top of its first raster
// row or band and the left of the raster area.
struct PrintedRaster {
  PrinterLanguage language = PrinterLanguage::kPcl;
  int width = 0;  // in dots
  int height = 0;
  int dpi_x = 0;  // dots per inch across and down
  int dpi_y = 0;
  std::vector<std::uint8_t> dots;  // 1 where a dot is printed, row by row

  [[nodiscard]] bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)] != 0;
  }
};

struct DecodedJob {
  std::vector<PrintedRaster> rasters;   // pages that carry raster graphics
  std::vector<std::string> text_pages;  // other pages with text, form feeds removed
  int unsupported_graphics = 0;         // bit images in modes that are not decoded
};

// A page larger than this many dots is cut.
inline constexpr int kMaxDots = 4096;

[[nodiscard]] DecodedJob DecodePrinterJob(std::string_view job);

}  // namespace vantolis
