#include "tutor/graphics/screen_dump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vantolis {
namespace {

// A pixel prints when it is not background; places outside the picture are
// background.
bool Lit(const IndexedImage& picture, int x, int y) {
  return IndexedImage::Inside(x, y) && picture.At(x, y) != 0;
}

// Writes the bytes and answers whether the dump may go on; the first error is
// kept in `result`.
class DumpWriter {
 public:
  explicit DumpWriter(DumpChannel& channel) : channel_(channel) {}

  bool Send(std::span<const std::uint8_t> bytes) {
    if (result_ == IoResult::kOk) result_ = channel_.Write(bytes);
    return result_ == IoResult::kOk;
  }
  bool Send(std::string_view text) {
    return Send({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }
  bool SendLineEnd() {
    if (result_ == IoResult::kOk) result_ = channel_.EndLine();
    return result_ == IoResult::kOk;
  }
  [[nodiscard]] IoResult result() const { return result_; }

 private:
  DumpChannel& channel_;
  IoResult result_ = IoResult::kOk;
};

constexpr int kHpLastRow = 331;
constexpr int kEpsonLastRow = 330;

}  // namespace

IoResult HpDump(DumpChannel& channel, const IndexedImage& picture, int width_px) {
  DumpWriter out(channel);
  const int last = (width_px - 7) / 8;
  const int row_bytes = last + 1;
  const std::string row_command = "\x1b*b" + std::to_string(row_bytes) + "W";

  if (!out.Send("\x1b"
                "E") ||
      !out.Send("\x1b*t100R") || !out.Send("\x1b&a6C") || !out.Send("\x1b*r1A")) {
    return out.result();
  }
  // One row transfer is one write: the command and the row's bytes.
  // Sized once and then filled: GCC 12 at -O3 misreads a resize after the
  // command's bytes as an unbounded memset (a -Wstringop-overflow false positive).
  const std::size_t data_start = row_command.size();
  std::vector<std::uint8_t> transfer(data_start +
                                     static_cast<std::size_t>(row_bytes > 0 ? row_bytes : 0));
  std::copy(row_command.begin(), row_command.end(), transfer.begin());
  for (int y = 0; y <= kHpLastRow; ++y) {
    for (int b = 0; b < row_bytes; ++b) {
      std::uint8_t byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (Lit(picture, 8 * b + bit, y)) byte |= static_cast<std::uint8_t>(0x80 >> bit);
      }
      transfer[data_start + static_cast<std::size_t>(b)] = byte;
    }
    if (!out.Send(transfer) || !out.Send(transfer)) return out.result();
  }
  out.Send("\x1b*rB") && out.Send(
                             "\x1b"
                             "E");
  return out.result();
}

IoResult EpsonDump(DumpChannel& channel, const IndexedImage& picture,
                   std::span<const std::uint8_t> mode_command, int width_px) {
  DumpWriter out(channel);
  static constexpr std::uint8_t kLineSpacing[] = {27, '3', 24};
  if (!out.Send(kLineSpacing)) return out.result();
  const int width = width_px > 0 ? width_px : 0;
  const std::uint8_t size[] = {static_cast<std::uint8_t>(width % 256),
                               static_cast<std::uint8_t>(width / 256)};
  std::vector<std::uint8_t> columns(static_cast<std::size_t>(width));
  for (int top = 0; top < kEpsonLastRow; top += 8) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t byte = 0;
      for (int bit = 0; bit < 8 && top + bit <= kEpsonLastRow; ++bit) {
        if (Lit(picture, x, top + bit)) byte |= static_cast<std::uint8_t>(0x80 >> bit);
      }
      columns[static_cast<std::size_t>(x)] = byte;
    }
    // The band: its mode command and size, then one write per column byte.
    if (!out.Send(mode_command) || !out.Send(size)) return out.result();
    for (const std::uint8_t byte : columns) {
      if (!out.Send({&byte, 1})) return out.result();
    }
    if (!out.SendLineEnd()) return out.result();
  }
  return out.result();
}

PrintOutcome DumpPicture(DumpChannel& channel, const IndexedImage& picture, Lpt lpt,
                         GraphicsPrinter printer_type) {
  const int port = PortNumber(lpt);
  channel.SetUp(port);
  if (!DumpPrinterReady(channel, port)) {
    (void)channel.ports().EndJob(port - 1);
    return PrintOutcome::kNotReady;
  }
  IoResult result = IoResult::kOk;
  if (printer_type == GraphicsPrinter::kHp) {
    result = HpDump(channel, picture);
  } else if (printer_type == GraphicsPrinter::kEpson8) {
    result = EpsonDump(channel, picture, kEpson8PinMode);
  } else if (printer_type == GraphicsPrinter::kEpson24) {
    result = EpsonDump(channel, picture, kEpson24PinMode);
    if (result == IoResult::kOk) {
      static constexpr std::uint8_t kFormFeed[] = {12};
      result = channel.Write(kFormFeed);
      if (result == IoResult::kOk) result = channel.EndLine();
    }
  }
  // A job the spooler refused fails the dump as much as a printer that
  // stopped taking bytes.
  const bool delivered = channel.ports().EndJob(port - 1);
  if (result != IoResult::kOk || !delivered) return PrintOutcome::kFailedMidDump;
  return PrintOutcome::kPrinted;
}

}  // namespace vantolis
