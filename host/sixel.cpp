/*
 * Tells from a terminal's answer whether it draws sixel graphics, and turns an indexed picture
 * into sixel bytes through libsixel. The library is opened at run time; the first EncodeSixel call
 * fills one table of its functions and later calls reuse it. Encoding stretches the rows, packs
 * the palette and lets libsixel push its output through a callback into a string. A failure at any
 * of these library steps gives an empty string, on which the presenter draws character cells
 * instead.
 */
#include "host/sixel.h"

#include <sixel/sixel.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/key_decoder.h"
#include "host/loaded_library.h"
#include "host/terminal_picture.h"

namespace vantolis {

bool AnswerOffersSixel(std::string_view answer) {
  for (const TerminalEvent& e : DecodeTerminalInput(answer)) {
    // Skipping an empty list keeps begin() + 1 valid below. The first answer with attributes
    // decides: 62, 4 gives true, a lone 4 gives false.
    if (e.kind != TerminalEvent::Kind::kDeviceAttributes || e.attributes.empty()) continue;
    // The first number is the terminal class; the rest are its features.
    return std::find(e.attributes.begin() + 1, e.attributes.end(), 4) != e.attributes.end();
  }
  return false;
}

namespace {

// libsixel, opened at the first sixel picture (see host/loaded_library.h): a
// terminal without sixel graphics never maps it.
struct Libsixel {
  decltype(&::sixel_output_new) output_new = nullptr;
  decltype(&::sixel_output_unref) output_unref = nullptr;
  decltype(&::sixel_dither_new) dither_new = nullptr;
  decltype(&::sixel_dither_unref) dither_unref = nullptr;
  decltype(&::sixel_dither_set_palette) dither_set_palette = nullptr;
  decltype(&::sixel_dither_set_pixelformat) dither_set_pixelformat = nullptr;
  decltype(&::sixel_encode) encode = nullptr;
  bool usable = false;
};

// Once a run (cold: kept small).
[[gnu::cold]] Libsixel OpenLibsixel() {
  // Static, so that the library object outlives this call: the pointers bound below are used long
  // after it.
  static LoadedLibrary library(VANTOLIS_SIXEL_SONAME);
  Libsixel functions;
  library.Bind(functions.output_new, "sixel_output_new");
  library.Bind(functions.output_unref, "sixel_output_unref");
  library.Bind(functions.dither_new, "sixel_dither_new");
  library.Bind(functions.dither_unref, "sixel_dither_unref");
  library.Bind(functions.dither_set_palette, "sixel_dither_set_palette");
  library.Bind(functions.dither_set_pixelformat, "sixel_dither_set_pixelformat");
  library.Bind(functions.encode, "sixel_encode");
  functions.usable = library.problem().empty();
  return functions;
}

const Libsixel& Sixel() {
  // Initialised once, so a failed opening is remembered too and not tried again for each picture.
  static const Libsixel sixel = OpenLibsixel();
  return sixel;
}

// The write callback given to sixel_output_new; priv is the string passed along with it, which
// must outlive the output object.
int AppendToString(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::string EncodeSixel(const IndexedImage& picture) {
  const Libsixel& sixel = Sixel();
  if (!sixel.usable) return {};
  std::vector<std::uint8_t> pixels = StretchToSquarePixels(picture);
  std::array<unsigned char, 16 * 3> palette{};
  for (std::size_t i = 0; i < kEgaPalette.size(); ++i) {
    // Each entry holds red, green and blue from the high byte down, and the cast keeps the low 8
    // bits: 0xAA5500 becomes AA, 55, 00.
    palette[i * 3] = static_cast<unsigned char>(kEgaPalette[i] >> 16);
    palette[i * 3 + 1] = static_cast<unsigned char>(kEgaPalette[i] >> 8);
    palette[i * 3 + 2] = static_cast<unsigned char>(kEgaPalette[i]);
  }
  std::string bytes;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel.output_new(&output, AppendToString, &bytes, nullptr))) return {};
  if (SIXEL_FAILED(sixel.dither_new(&dither, 16, nullptr))) {
    sixel.output_unref(output);
    return {};
  }
  sixel.dither_set_palette(dither, palette.data());
  // One byte a pixel, each a palette index, which is just what the stretched picture holds.
  sixel.dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  const SIXELSTATUS status =
      sixel.encode(pixels.data(), kGraphicsWidth, kSquarePixelHeight, 8, dither, output);
  // Both are released before the status is looked at, so a failed encoding leaks neither.
  sixel.dither_unref(dither);
  sixel.output_unref(output);
  if (SIXEL_FAILED(status)) return {};
  return bytes;
}

}  // namespace vantolis
