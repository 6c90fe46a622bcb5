// The printer job decoder of the virtual printer over any bytes: text
// printouts carry the data files' bytes as they are, escapes included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/printer_stream_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view job(reinterpret_cast<const char*>(data), size);
  const vantolis::DecodedJob decoded = vantolis::DecodePrinterJob(job);
  for (const vantolis::PrintedRaster& raster : decoded.rasters) {
    if (raster.width > vantolis::kMaxDots || raster.height > vantolis::kMaxDots) __builtin_trap();
    if (raster.dots.size() != static_cast<std::size_t>(raster.width) * raster.height) {
      __builtin_trap();
    }
  }
  return 0;
}
