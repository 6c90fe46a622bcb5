/*
 * Converts between pictures of EGA colour indices and PNG, through libpng's simplified interface
 * (png_image) loaded at run time. PngUsable must succeed before anything is called through Png(),
 * since the function pointers may be null when loading failed. Writing stores the indices with a
 * 16-colour palette; reading has libpng deliver RGB and maps each pixel back to its index, so any
 * other colour fails the read. Failures come back as an empty string, false or nullopt, with the
 * reason in error if the caller gave one.
 */
#include "host/png_image.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "common/text_writer.h"
#include "host/loaded_library.h"

namespace vantolis {
namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// The largest picture accepted from a file: a printed page at 300 dots per
// inch is well inside it, and it bounds the memory a bad file can ask for.
constexpr std::uint32_t kMaxSide = 16384;

// libpng, opened at the first picture read or written as PNG (see
// host/loaded_library.h): a run that shows its pictures as cells never maps it.
struct Libpng {
  // decltype takes each pointer's type from png.h without using the symbol, so the program need
  // not link to libpng and the compiler still checks the arguments.
  decltype(&::png_image_write_to_memory) write_to_memory = nullptr;
  decltype(&::png_image_begin_read_from_file) begin_read_from_file = nullptr;
  decltype(&::png_image_begin_read_from_memory) begin_read_from_memory = nullptr;
  decltype(&::png_image_finish_read) finish_read = nullptr;
  decltype(&::png_image_free) free = nullptr;
  std::string problem;  // why it cannot be used; empty when it can
};

// Once a run (cold: kept small).
[[gnu::cold]] Libpng OpenLibpng() {
  static LoadedLibrary library(VANTOLIS_PNG_SONAME);
  Libpng functions;
  library.Bind(functions.write_to_memory, "png_image_write_to_memory");
  library.Bind(functions.begin_read_from_file, "png_image_begin_read_from_file");
  library.Bind(functions.begin_read_from_memory, "png_image_begin_read_from_memory");
  library.Bind(functions.finish_read, "png_image_finish_read");
  library.Bind(functions.free, "png_image_free");
  // Bind goes on after a failure and the library keeps the first reason, so an empty problem means
  // that all five names were found.
  functions.problem = library.problem();
  return functions;
}

const Libpng& Png() {
  static const Libpng png = OpenLibpng();
  return png;
}

// False, with the loader's reason (naming libpng) in `error`, when libpng
// cannot be used.
bool PngUsable(std::string* error) {
  if (Png().problem.empty()) return true;
  SetError(error, Png().problem);
  return false;
}

// Releases what libpng holds for a read on every return path. The readers declare it after image,
// so it runs while image still exists.
struct PngImageGuard {
  png_image* image;
  ~PngImageGuard() { Png().free(image); }
};

}  // namespace

IndexedPicture ToPicture(const IndexedImage& image) {
  IndexedPicture picture{kGraphicsWidth, kGraphicsHeight, {}};
  picture.pixels.assign(image.pixels.begin(), image.pixels.end());
  return picture;
}

std::string EncodePng(const IndexedPicture& picture, std::string* error) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    SetError(error, "the picture has no pixels or its sizes disagree");
    return {};
  }
  if (!PngUsable(error)) return {};
  const Libpng& png = Png();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  std::uint8_t colormap[16 * 3];
  for (std::size_t i = 0; i < 16; ++i) {
    colormap[3 * i] = static_cast<std::uint8_t>(kEgaPalette[i] >> 16);
    colormap[3 * i + 1] = static_cast<std::uint8_t>(kEgaPalette[i] >> 8);
    colormap[3 * i + 2] = static_cast<std::uint8_t>(kEgaPalette[i]);
  }
  std::vector<std::uint8_t> indices(picture.pixels.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // The mask keeps each index inside the 16-entry colormap; 0x1F would be written as 15.
    indices[i] = static_cast<std::uint8_t>(picture.pixels[i] & 0x0F);
  }
  png_alloc_size_t size = 0;
  // A null buffer makes libpng only work out the size; the second call, with the same picture,
  // fills the buffer. Row stride 0 means rows packed without gaps.
  if (!png.write_to_memory(&image, nullptr, &size, 0, indices.data(), 0, colormap)) {
    SetError(error, image.message);
    return {};
  }
  std::string bytes(size, '\0');
  if (!png.write_to_memory(&image, bytes.data(), &size, 0, indices.data(), 0, colormap)) {
    SetError(error, image.message);
    return {};
  }
  bytes.resize(size);
  return bytes;
}

bool WritePng(const IndexedPicture& picture, const std::string& host_path, std::string* error) {
  const std::string bytes = EncodePng(picture, error);
  // EncodePng has already set the error, and returning here leaves an existing file at host_path
  // untouched.
  if (bytes.empty()) return false;
  const WriteResult result = ReplaceFileAtomically(host_path, bytes);
  if (!result.ok) SetError(error, host_path + ": " + result.error);
  return result.ok;
}

bool WritePng(const IndexedImage& image, const std::string& host_path, std::string* error) {
  return WritePng(ToPicture(image), host_path, error);
}

namespace {

// Decodes the image whose reading has begun; `what` names it in messages.
std::optional<IndexedPicture> FinishRead(png_image& image, const std::string& what,
                                         std::string* error) {
  // Only the header has been read so far, so the check comes before the large allocation, which is
  // then at most 16384 * 16384 * 3 = 805306368 bytes.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    SetError(error, what + ": picture size out of range");
    return std::nullopt;
  }
  // This makes libpng convert whatever the file holds to three bytes a pixel. PNG_IMAGE_SIZE
  // depends on the format, so it must be set first.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!Png().finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    SetError(error, what + ": " + image.message);
    return std::nullopt;
  }
  IndexedPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint32_t colour = static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                                 static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    int index = -1;
    // The match is exact: a colour one step off an EGA colour is refused, not rounded to the
    // nearest.
    for (int c = 0; c < 16; ++c) {
      if (kEgaPalette[static_cast<std::size_t>(c)] == colour) index = c;
    }
    if (index < 0) {
      SetError(error, what + ": a pixel is not one of the 16 EGA colours");
      return std::nullopt;
    }
    picture.pixels[i] = static_cast<std::uint8_t>(index);
  }
  return picture;
}

}  // namespace

std::optional<IndexedPicture> ReadPng(const std::string& host_path, std::string* error) {
  if (!PngUsable(error)) return std::nullopt;
  const Libpng& png = Png();
  png_image image;
  // libpng wants the structure zeroed and its version set before a read begins; the guard, too,
  // needs the zeroed state if beginning fails.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const PngImageGuard guard{&image};
  if (!png.begin_read_from_file(&image, host_path.c_str())) {
    SetError(error, host_path + ": " + image.message);
    return std::nullopt;
  }
  return FinishRead(image, host_path, error);
}

std::optional<IndexedPicture> DecodePng(std::string_view bytes, std::string* error) {
  if (!PngUsable(error)) return std::nullopt;
  const Libpng& png = Png();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const PngImageGuard guard{&image};
  // libpng reads from the caller's bytes and not from a copy, so they must stay valid until
  // FinishRead returns.
  if (!png.begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    SetError(error, std::string("PNG data: ") + image.message);
    return std::nullopt;
  }
  return FinishRead(image, "PNG data", error);
}

std::optional<IndexedImage> ReadScreenPng(const std::string& host_path, std::string* error) {
  auto picture = ReadPng(host_path, error);
  if (!picture) return std::nullopt;
  // std::copy does not grow its target, so the size must match before the pixels go into image.
  if (picture->width != kGraphicsWidth || picture->height != kGraphicsHeight) {
    SetError(error, host_path + ": not a 640 x 350 picture");
    return std::nullopt;
  }
  IndexedImage image;
  std::copy(picture->pixels.begin(), picture->pixels.end(), image.pixels.begin());
  return image;
}

}  // namespace vantolis
