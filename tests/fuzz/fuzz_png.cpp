// The PNG reader over any bytes: a picture in the 16 colours, or a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto picture = vantolis::DecodePng(bytes, &error);
  if (picture) {
    if (picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height) {
      __builtin_trap();
    }
    for (const std::uint8_t pixel : picture->pixels) {
      if (pixel > 15) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
