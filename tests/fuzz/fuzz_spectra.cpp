// The four spectrum pictures over any data lines: they read only what the
// lines hold and draw only into the framebuffer, and the picture's texts are
// laid over terminal cells (80 x 25 or 160 x 50) without fault. The first
// byte chooses the picture and the size; the rest is split at line feeds
// into the caption and the lines.
// One picture an input, not all four: most of a picture's drawing (its frame,
// its title in stroked letters) is the same whatever the lines hold, and with
// coverage tracing on every plotted pixel four frames an input (and a check
// that compared each of the 224,000 pixels) made this target run at about
// 400 inputs a second.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/cell_picture.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int picture = data[0] % 4;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> lines(5);
  std::size_t k = 0;
  for (const char c : bytes) {
    if (c == '\n' && k + 1 < lines.size()) {
      ++k;
    } else {
      lines[k] += c;
    }
  }
  vantolis::GraphicsSurface surface;
  switch (picture) {
    case 0:
      vantolis::DrawPmrPicture(surface, lines[0], lines[1], lines[2], lines[3], lines[4]);
      break;
    case 1:
      vantolis::DrawMassPicture(surface, lines[0], lines[1]);
      break;
    case 2:
      vantolis::DrawIrPicture(surface, lines[0], lines[1], lines[2]);
      break;
    default:
      vantolis::DrawCnmrPicture(surface, lines[0], lines[1]);
      break;
  }
  // Every pixel a colour 0..15. The bits are gathered without a comparison a
  // pixel, which coverage tracing would turn into a call a pixel.
  std::uint8_t bits = 0;
  for (const std::uint8_t pixel : surface.image().pixels) bits |= pixel;
  if ((bits & 0xF0) != 0) __builtin_trap();

  // The texts laid over terminal cells (the dots' pixel sampling is left out:
  // it reads every pixel, which would slow this target tenfold).
  const int cols = (data[0] & 4) != 0 ? 160 : 80;
  vantolis::CellPicture cells = vantolis::FitCells(cols, cols * 25 / 80);
  cells.cells.resize(static_cast<std::size_t>(cells.cols) * cells.rows);
  vantolis::PlaceTextRuns(surface.image().text_runs, cells);
  if (cells.cells.size() != static_cast<std::size_t>(cells.cols) * cells.rows) __builtin_trap();
  return 0;
}
