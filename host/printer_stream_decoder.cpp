#include "host/printer_stream_decoder.h"

#include <algorithm>
#include <optional>

namespace vantolis {
namespace {

constexpr char kEsc = 27;

// Reads bytes of the job, never past its end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] bool AtEnd() const { return pos_ >= bytes_.size(); }
  [[nodiscard]] std::optional<std::uint8_t> Peek(std::size_t ahead = 0) const {
    if (pos_ + ahead >= bytes_.size()) return std::nullopt;
    return static_cast<std::uint8_t>(bytes_[pos_ + ahead]);
  }
  std::uint8_t Take() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
  // Up to `count` bytes, fewer when the job ends first.
  std::string_view TakeUpTo(std::size_t count) {
    const std::size_t n = std::min(count, bytes_.size() - pos_);
    const std::string_view taken = bytes_.substr(pos_, n);
    pos_ += n;
    return taken;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// A growing page of dots.
class DotPage {
 public:
  void Set(int x, int y) {
    if (x < 0 || y < 0 || x >= kMaxDots || y >= kMaxDots) return;
    Extend(x + 1, y + 1);
    dots_[static_cast<std::size_t>(y) * kMaxDots + static_cast<std::size_t>(x)] = 1;
  }
  void Extend(int width, int height) {
    width_ = std::clamp(std::max(width_, width), 0, kMaxDots);
    height_ = std::clamp(std::max(height_, height), 0, kMaxDots);
    const std::size_t needed = static_cast<std::size_t>(height_) * kMaxDots;
    if (dots_.size() < needed) dots_.resize(needed, 0);
  }
  [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
  PrintedRaster Take(PrinterLanguage language, int dpi_x, int dpi_y) {
    PrintedRaster raster;
    raster.language = language;
    raster.width = width_;
    raster.height = height_;
    raster.dpi_x = dpi_x;
    raster.dpi_y = dpi_y;
    raster.dots.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
      const auto from = dots_.begin() + static_cast<std::ptrdiff_t>(y) * kMaxDots;
      std::copy(from, from + width_, raster.dots.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    *this = DotPage{};
    return raster;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> dots_;
};

// Plain text of the page being printed.
class TextPage {
 public:
  void Add(std::uint8_t byte) { text_.push_back(static_cast<char>(byte)); }
  // Kept only when it holds more than blanks and line ends.
  void EndPage(DecodedJob& job, bool had_raster) {
    const bool blank = std::all_of(text_.begin(), text_.end(),
                                   [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    if (!blank && !had_raster) job.text_pages.push_back(text_);
    text_.clear();
  }

 private:
  std::string text_;
};

bool Printable(std::uint8_t byte) {
  return byte >= 32 || byte == 13 || byte == 10 || byte == 9;
}

// ---- PCL (LaserJet) ----

struct PclCommand {
  std::uint8_t parameterised = 0;  // '*', '&', '(' ...
  std::uint8_t group = 0;          // 'b', 'r', 't', 'a' ...
  long value = 0;
  std::uint8_t parameter = 0;  // upper case
};

// Reads one value and parameter of a parameterised command ("100R", "80W").
std::optional<std::pair<long, std::uint8_t>> PclValue(Cursor& in) {
  long value = 0;
  bool negative = false;
  while (auto c = in.Peek()) {
    if (*c == '+' || *c == '-') {
      negative = *c == '-';
    } else if (*c >= '0' && *c <= '9') {
      value = std::min<long>(value * 10 + (*c - '0'), 1'000'000'000L);
    } else if (*c != '.') {
      break;
    }
    in.Take();
  }
  const auto parameter = in.Peek();
  if (!parameter || *parameter < 64 || *parameter > 126) return std::nullopt;
  in.Take();
  return std::pair{negative ? -value : value, *parameter};
}

void DecodePcl(Cursor& in, DecodedJob& job) {
  DotPage page;
  TextPage text;
  int row = 0;
  int dpi = 75;
  bool had_raster = false;
  auto end_page = [&] {
    if (!page.empty()) job.rasters.push_back(page.Take(PrinterLanguage::kPcl, dpi, dpi));
    text.EndPage(job, had_raster);
    row = 0;
    had_raster = false;
  };
  while (!in.AtEnd()) {
    const std::uint8_t byte = in.Take();
    if (byte == 12) {
      end_page();
      continue;
    }
    if (byte != kEsc) {
      if (Printable(byte)) text.Add(byte);
      continue;
    }
    const auto next = in.Peek();
    if (!next) break;
    if (*next == 'E') {  // reset: ends the page
      in.Take();
      end_page();
      continue;
    }
    if (*next >= 33 && *next <= 47) {
      PclCommand command;
      command.parameterised = in.Take();
      const auto group = in.Peek();
      if (!group || *group < 96 || *group > 126) continue;
      command.group = in.Take();
      // Values combine while their parameter is lower case; an upper-case one ends the command.
      while (auto parsed = PclValue(in)) {
        command.value = parsed->first;
        const std::uint8_t parameter = parsed->second;
        const std::uint8_t upper =
            parameter >= 96 ? static_cast<std::uint8_t>(parameter - 32) : parameter;
        const std::size_t count = command.value > 0 ? static_cast<std::size_t>(command.value) : 0;
        if (command.parameterised == '*' && command.group == 'b' && upper == 'W') {
          const std::string_view data = in.TakeUpTo(count);
          page.Extend(static_cast<int>(std::min<std::size_t>(data.size() * 8, kMaxDots)), row + 1);
          for (std::size_t b = 0; b < data.size(); ++b) {
            for (int bit = 0; bit < 8; ++bit) {
              if ((static_cast<std::uint8_t>(data[b]) & (0x80 >> bit)) != 0) {
                page.Set(static_cast<int>(b) * 8 + bit, row);
              }
            }
          }
          ++row;
          had_raster = true;
        } else if (command.parameterised == '*' && command.group == 'b' && upper == 'Y') {
          row = std::min(row + static_cast<int>(std::min<std::size_t>(count, kMaxDots)), kMaxDots);
        } else if (command.parameterised == '*' && command.group == 't' && upper == 'R') {
          if (command.value > 0 && command.value <= 1200) dpi = static_cast<int>(command.value);
        } else if (command.parameterised == '*' && command.group == 'r' && upper == 'A') {
          had_raster = true;
        } else if (upper == 'W') {
          (void)in.TakeUpTo(count);  // data of another command
        }
        if (parameter < 96) break;
      }
      continue;
    }
    in.Take();  // a two-character command
  }
  end_page();
}

// ---- ESC/P (Epson) ----

// Dots per inch across of an 8-dot bit-image mode; 0 for modes not decoded.
int EscPDensity(int mode) {
  switch (mode) {
    case 0:
      return 60;
    case 1:
    case 2:  // double-speed 120 dpi: the same dots, laid down faster
      return 120;
    case 3:
      return 240;
    case 4:
      return 80;
    case 6:
      return 90;
    default:
      return 0;
  }
}

// Bytes a column takes in a mode of ESC "*".
std::size_t EscPColumnBytes(int mode) {
  if (mode >= 32 && mode <= 40) return 3;
  if (mode >= 64 && mode <= 73) return 6;
  return 1;
}

void DecodeEscP(Cursor& in, DecodedJob& job) {
  DotPage page;
  TextPage text;
  int y_216 = 0;      // the print position down the page, in 1/216 inch
  int line_216 = 36;  // line spacing, 1/6 inch at reset
  int x = 0;          // the print position across, in dots of the last mode
  int dpi_x = 0;
  bool had_raster = false;
  std::optional<int> origin_216;  // where the page's first band was printed
  auto end_page = [&] {
    if (!page.empty()) job.rasters.push_back(page.Take(PrinterLanguage::kEscP, dpi_x, 72));
    text.EndPage(job, had_raster);
    y_216 = 0;
    x = 0;
    had_raster = false;
    origin_216.reset();
  };
  auto bit_image = [&](int mode, std::size_t columns, std::size_t column_bytes) {
    const std::string_view data = in.TakeUpTo(columns * column_bytes);
    const int density = column_bytes == 1 ? EscPDensity(mode) : 0;
    had_raster = true;
    if (density == 0) {
      ++job.unsupported_graphics;
      return;
    }
    if (dpi_x == 0) dpi_x = density;
    if (!origin_216) origin_216 = y_216;
    const int top = (y_216 - *origin_216) / 3;  // 8-dot rows are 1/72 inch apart
    page.Extend(x + static_cast<int>(std::min<std::size_t>(data.size(), kMaxDots)), top + 8);
    for (std::size_t c = 0; c < data.size(); ++c) {
      for (int bit = 0; bit < 8; ++bit) {
        if ((static_cast<std::uint8_t>(data[c]) & (0x80 >> bit)) != 0) {
          page.Set(x + static_cast<int>(c), top + bit);
        }
      }
    }
    x = std::min(x + static_cast<int>(std::min<std::size_t>(data.size(), kMaxDots)), kMaxDots);
  };
  auto columns = [&]() -> std::size_t {
    const std::size_t low = in.AtEnd() ? 0 : in.Take();
    const std::size_t high = in.AtEnd() ? 0 : in.Take();
    return low + 256 * high;
  };
  auto advance = [&](int units) { y_216 = std::min(y_216 + std::max(units, 0), 3 * kMaxDots); };

  while (!in.AtEnd()) {
    const std::uint8_t byte = in.Take();
    switch (byte) {
      case 12:
        end_page();
        continue;
      case 13:
        x = 0;
        text.Add(byte);
        continue;
      case 10:
        advance(line_216);
        x = 0;
        text.Add(byte);
        continue;
      case kEsc:
        break;
      default:
        if (Printable(byte)) text.Add(byte);
        continue;
    }
    if (in.AtEnd()) break;
    const std::uint8_t command = in.Take();
    auto parameter = [&]() -> int { return in.AtEnd() ? 0 : in.Take(); };
    switch (command) {
      case '@':
        line_216 = 36;
        break;
      case '0':
        line_216 = 27;
        break;
      case '2':
        line_216 = 36;
        break;
      case '3':
        line_216 = parameter();
        break;
      case 'A':
        line_216 = 3 * parameter();
        break;
      case 'J':
        advance(parameter());
        break;
      case '*': {
        const int mode = parameter();
        const std::size_t n = columns();
        bit_image(mode, n, EscPColumnBytes(mode));
        break;
      }
      case 'K':
        bit_image(0, columns(), 1);
        break;
      case 'L':
        bit_image(1, columns(), 1);
        break;
      case 'Y':
        bit_image(2, columns(), 1);
        break;
      case 'Z':
        bit_image(3, columns(), 1);
        break;
      case '^': {  // 9-pin graphics: two bytes a column
        (void)parameter();
        const std::size_t n = columns();
        (void)in.TakeUpTo(2 * n);
        had_raster = true;
        ++job.unsupported_graphics;
        break;
      }
      // Commands with one parameter byte.
      case '!':
      case '-':
      case 'W':
      case 'w':
      case 'U':
      case 'x':
      case 'k':
      case 'l':
      case 'Q':
      case 'R':
      case 't':
      case 'S':
      case 'p':
      case 'N':
      case 'j':
      case 'a':
      case 'r':
      case 'm':
        (void)parameter();
        break;
      case 'C':  // page length in lines, or 0 and then in inches
        if (parameter() == 0) (void)parameter();
        break;
      default:
        break;
    }
  }
  end_page();
}

// The language of a job: a LaserJet job begins its first command with a reset
// or a parameterised command (ESC "*t", ESC "&a" ...); ESC/P commands are a
// single character after ESC, bit images ESC "*" with a mode below 96.
PrinterLanguage DetectLanguage(std::string_view job) {
  for (std::size_t i = 0; i + 1 < job.size(); ++i) {
    if (job[i] != kEsc) continue;
    const auto next = static_cast<std::uint8_t>(job[i + 1]);
    if (next == 'E') return PrinterLanguage::kPcl;
    if (next >= 33 && next <= 47 && i + 2 < job.size()) {
      const auto group = static_cast<std::uint8_t>(job[i + 2]);
      if (group >= 96 && group <= 126) return PrinterLanguage::kPcl;
    }
    return PrinterLanguage::kEscP;
  }
  return PrinterLanguage::kEscP;
}

}  // namespace

DecodedJob DecodePrinterJob(std::string_view job) {
  DecodedJob decoded;
  Cursor in(job);
  if (DetectLanguage(job) == PrinterLanguage::kPcl) {
    DecodePcl(in, decoded);
  } else {
    DecodeEscP(in, decoded);
  }
  return decoded;
}

}  // namespace vantolis
