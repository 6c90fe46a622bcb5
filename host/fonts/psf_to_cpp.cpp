// Build-time tool: turns PC console fonts (PSF 1 or 2, uncompressed) into
// the compiled-in 8 x 14 code-page-437 font of the window presenter.
//
//   psf_to_cpp PRIMARY SECONDARY BYTES OUTPUT.cpp
//
// PRIMARY is a 256-glyph font in code-page order (no Unicode table needed).
// For the bytes listed in BYTES (hexadecimal, comma-separated) the primary's
// code page has other characters than code page 437; their glyphs are taken
// from SECONDARY by the Unicode character code page 437 has there, which
// SECONDARY's Unicode table must list.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/cp437.h"

namespace {

constexpr int kHeight = 14;

struct Font {
  int height = 0;
  std::vector<std::vector<std::uint8_t>> glyphs;
  std::map<char32_t, int> by_unicode;
};

bool Fail(const std::string& why) {
  std::cerr << "psf_to_cpp: " << why << '\n';
  return false;
}

bool ReadPsf(const std::string& path, Font& font) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) |
                                      (static_cast<std::uint32_t>(d[at + 3]) << 24));
  };
  std::size_t offset = 0, count = 0, bytes_per_glyph = 0;
  bool has_table = false, psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    count = (d[2] & 1) != 0 ? 512 : 256;
    has_table = (d[2] & 6) != 0;
    font.height = d[3];
    bytes_per_glyph = d[3];
    offset = 4;
  } else if (d.size() >= 32 && u32(0) == 0x864AB572) {
    psf2 = true;
    offset = u32(8);
    has_table = (u32(12) & 1) != 0;
    count = u32(16);
    bytes_per_glyph = u32(20);
    font.height = static_cast<int>(u32(24));
    if (u32(28) != 8) return Fail(path + ": not 8 pixels wide");
  } else {
    return Fail(path + ": not a PSF font");
  }
  if (d.size() < offset + count * bytes_per_glyph) return Fail(path + ": cut short");
  for (std::size_t g = 0; g < count; ++g) {
    const auto* start = d.data() + offset + g * bytes_per_glyph;
    font.glyphs.emplace_back(start, start + bytes_per_glyph);
  }
  if (!has_table) return true;
  std::size_t p = offset + count * bytes_per_glyph;
  for (std::size_t g = 0; g < count && p < d.size(); ++g) {
    if (psf2) {  // UTF-8 sequences, 0xFE starts combining sequences, 0xFF ends the glyph
      bool in_sequence = false;
      while (p < d.size() && d[p] != 0xFF) {
        if (d[p] == 0xFE) {
          in_sequence = true;
          ++p;
          continue;
        }
        char32_t c = d[p];
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= more == 3 ? 0x07 : more == 2 ? 0x0F : more == 1 ? 0x1F : 0x7F;
        ++p;
        while (more-- > 0 && p < d.size()) c = (c << 6) | (d[p++] & 0x3F);
        if (!in_sequence) font.by_unicode.emplace(c, static_cast<int>(g));
      }
      ++p;
    } else {  // 16-bit units, 0xFFFE starts sequences, 0xFFFF ends the glyph
      bool in_sequence = false;
      while (p + 1 < d.size()) {
        const char32_t u = d[p] | (d[p + 1] << 8);
        p += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) {
          in_sequence = true;
          continue;
        }
        if (!in_sequence) font.by_unicode.emplace(u, static_cast<int>(g));
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: psf_to_cpp PRIMARY SECONDARY BYTES OUTPUT.cpp\n";
    return 2;
  }
  Font primary, secondary;
  if (!ReadPsf(argv[1], primary) || !ReadPsf(argv[2], secondary)) return 1;
  if (primary.height != kHeight || secondary.height != kHeight || primary.glyphs.size() < 256) {
    Fail("both fonts must be 8 x 14 and the primary must have 256 glyphs");
    return 1;
  }
  std::vector<std::vector<std::uint8_t>> glyphs(primary.glyphs.begin(),
                                                primary.glyphs.begin() + 256);
  std::stringstream list(argv[3]);
  std::string item;
  while (std::getline(list, item, ',')) {
    const auto byte = static_cast<std::uint8_t>(std::stoul(item, nullptr, 16));
    const char32_t wanted = vantolis::Cp437ToUnicode(byte);
    const auto found = secondary.by_unicode.find(wanted);
    if (found == secondary.by_unicode.end()) {
      Fail("the secondary font has no glyph for byte " + item);
      return 1;
    }
    glyphs[byte] = secondary.glyphs[static_cast<std::size_t>(found->second)];
  }
  std::ofstream out(argv[4]);
  out << "// Generated at build time by host/fonts/psf_to_cpp from Debian's console-data\n"
         "// fonts (see NOTICE); do not edit.\n"
         "#include \"host/fonts/cp437_font_8x14.h\"\n\n"
         "namespace vantolis {\n\n"
         "const std::array<std::array<std::uint8_t, 14>, 256> kCp437Font8x14 = {{\n";
  for (int g = 0; g < 256; ++g) {
    out << "    {{";
    for (int row = 0; row < kHeight; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X",
                    glyphs[static_cast<std::size_t>(g)][static_cast<std::size_t>(row)]);
      out << (row ? ", " : "") << hex;
    }
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace vantolis\n";
  return out.good() ? 0 : 1;
}
