#include "host/sixel.h"

#include <sixel/sixel.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/key_decoder.h"
#include "host/terminal_picture.h"

namespace vantolis {

bool AnswerOffersSixel(std::string_view answer) {
  for (const TerminalEvent& e : DecodeTerminalInput(answer)) {
    if (e.kind != TerminalEvent::Kind::kDeviceAttributes || e.attributes.empty()) continue;
    // The first number is the terminal class; the rest are its features.
    return std::find(e.attributes.begin() + 1, e.attributes.end(), 4) != e.attributes.end();
  }
  return false;
}

namespace {

int AppendToString(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::string EncodeSixel(const IndexedImage& picture) {
  std::vector<std::uint8_t> pixels = StretchToSquarePixels(picture);
  std::array<unsigned char, 16 * 3> palette{};
  for (std::size_t i = 0; i < kEgaPalette.size(); ++i) {
    palette[i * 3] = static_cast<unsigned char>(kEgaPalette[i] >> 16);
    palette[i * 3 + 1] = static_cast<unsigned char>(kEgaPalette[i] >> 8);
    palette[i * 3 + 2] = static_cast<unsigned char>(kEgaPalette[i]);
  }
  std::string bytes;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, AppendToString, &bytes, nullptr))) return {};
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    sixel_output_unref(output);
    return {};
  }
  sixel_dither_set_palette(dither, palette.data());
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  const SIXELSTATUS status =
      sixel_encode(pixels.data(), kGraphicsWidth, kSquarePixelHeight, 8, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  if (SIXEL_FAILED(status)) return {};
  return bytes;
}

}  // namespace vantolis
