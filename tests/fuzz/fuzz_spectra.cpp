// The four spectrum pictures over any data lines: they read only what the
// lines hold and draw only into the framebuffer. The input is split at line
// feeds into the caption and the lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/scripted_presenter.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines(5);
  std::size_t k = 0;
  for (const char c : bytes) {
    if (c == '\n' && k + 1 < lines.size()) {
      ++k;
    } else {
      lines[k] += c;
    }
  }
  vantolis::ScriptedPresenter presenter;
  vantolis::Console console(presenter);
  vantolis::GraphicsSurface surface(console);
  surface.RegisterLinkedDriver();
  surface.RegisterLinkedFont();
  surface.OpenGraphics(vantolis::kEgaDriver, vantolis::kEgaHighMode);
  vantolis::DrawPmrPicture(surface, lines[0], lines[1], lines[2], lines[3], lines[4]);
  surface.EnterGraphicsMode(vantolis::kEgaHighMode);
  vantolis::DrawMassPicture(surface, lines[0], lines[1]);
  surface.EnterGraphicsMode(vantolis::kEgaHighMode);
  vantolis::DrawIrPicture(surface, lines[0], lines[1], lines[2]);
  surface.EnterGraphicsMode(vantolis::kEgaHighMode);
  vantolis::DrawCnmrPicture(surface, lines[0], lines[1]);
  for (const std::uint8_t pixel : surface.image().pixels) {
    if (pixel > 15) __builtin_trap();
  }
  return 0;
}
