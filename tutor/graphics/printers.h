#pragma once
// The two printer channels. TextPrinter carries the printout of obtained data
// and drops without a word what the printer cannot take; DumpChannel carries
// screen dumps and reports why a dump could not be delivered. Both gather up
// to 128 bytes and flush when the buffer is full and at the end of every
// write operation (a text, a character, a line end).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/printer_port.h"

namespace vantolis {

// A channel's 128-byte buffer on one BIOS port (0 LPT1, 1 LPT2).
struct ChannelBuffer {
  static constexpr std::size_t kCapacity = 128;
  std::array<std::uint8_t, kCapacity> bytes{};
  std::size_t count = 0;
  int bios_port = 0;
};

class TextPrinter {
 public:
  explicit TextPrinter(PrinterPorts& ports) : ports_(ports) {}

  // Empty, on the port (1 LPT1, 2 LPT2).
  void Bind(int port);
  // On another port; what is buffered stays.
  void Point(int port) { buffer_.bios_port = port - 1; }
  [[nodiscard]] int port() const { return buffer_.bios_port + 1; }

  void WriteText(std::string_view text);
  void WriteChar(std::uint8_t ch);
  void EndLine();  // the bytes 13 and 10
  // Closing only flushes.
  void Close() { Flush(); }
  // The printout is complete: flushes and lets the port hand it on as one job.
  void EndJob();

 private:
  void Put(std::uint8_t byte);
  void Flush();

  PrinterPorts& ports_;
  ChannelBuffer buffer_{};
};

// The outcome of a dump channel write, numbered as the run time numbers
// input/output errors.
enum class IoResult : int { kOk = 0, kOutOfPaper = 159, kDeviceFault = 160 };

class DumpChannel {
 public:
  explicit DumpChannel(PrinterPorts& ports) : ports_(ports) {}

  // Empty, on the port (1 LPT1, 2 LPT2).
  void SetUp(int port);
  [[nodiscard]] int port() const { return buffer_.bios_port + 1; }

  // One write operation. A failed flush ends it at once: the rest of the
  // bytes are not buffered.
  IoResult Write(std::span<const std::uint8_t> bytes);
  IoResult WriteText(std::string_view text);
  IoResult EndLine();
  IoResult Close() { return Flush(); }

  // The port as the dump reaches it (for the readiness test and the end of a job).
  [[nodiscard]] PrinterPorts& ports() { return ports_; }

 private:
  IoResult Flush();

  PrinterPorts& ports_;
  ChannelBuffer buffer_{};
};

// Both channels, held for the whole run.
struct Printers {
  explicit Printers(PrinterPorts& host_ports)
      : ports(host_ports), text(host_ports), dump(host_ports) {}
  PrinterPorts& ports;
  TextPrinter text;
  DumpChannel dump;
};

// Status 144 (not busy, selected) or 16 (selected) exactly; port 0 (no printer
// configured) is never ready.
[[nodiscard]] bool TextPrinterReadyStatus(std::uint8_t status);
[[nodiscard]] bool TextPrinterReady(PrinterPorts& ports, int port);

// Not busy, and the test line end (13, 10) went through DumpChannel, which
// therefore has been set up on the port before.
[[nodiscard]] bool DumpPrinterReady(DumpChannel& channel, int port);

}  // namespace vantolis
