/*
 * Collects bytes in a buffer and sends them one by one through PrinterPorts. TextPrinter asks for
 * readiness once per flush and reports no failure, while DumpChannel checks the status after each
 * byte and returns an IoResult. Callers number ports from 1; the buffer holds port - 1.
 */
#include "tutor/graphics/printers.h"

namespace vantolis {

bool TextPrinterReadyStatus(std::uint8_t status) {
  // The whole byte is compared, so a status with further bits set beside either value is not
  // ready.
  return status == printer_status::kIdle || status == printer_status::kSelected;
}

bool TextPrinterReady(PrinterPorts& ports, int port) {
  if (port != 1 && port != 2) return false;
  return TextPrinterReadyStatus(ports.ReadStatus(port - 1));
}

void TextPrinter::Bind(int port) {
  buffer_.count = 0;
  buffer_.bios_port = port - 1;
}

void TextPrinter::Put(std::uint8_t byte) {
  buffer_.bytes[buffer_.count++] = byte;
  if (buffer_.count == ChannelBuffer::kCapacity) Flush();
}

// Sent only when the printer reports ready; otherwise the bytes are dropped.
// The status of each byte sent is not looked at: text never fails.
void TextPrinter::Flush() {
  if (buffer_.count == 0) return;
  if (TextPrinterReady(ports_, port())) {
    for (std::size_t i = 0; i < buffer_.count; ++i) {
      (void)ports_.PrintByte(buffer_.bios_port, buffer_.bytes[i]);
    }
  }
  buffer_.count = 0;
}

void TextPrinter::WriteText(std::string_view text) {
  for (const char c : text) Put(static_cast<std::uint8_t>(c));
  Flush();
}

void TextPrinter::WriteChar(std::uint8_t ch) {
  Put(ch);
  Flush();
}

void TextPrinter::EndLine() {
  Put(13);
  Put(10);
  Flush();
}

void TextPrinter::EndJob() {
  Flush();
  (void)ports_.EndJob(buffer_.bios_port);
}

void DumpChannel::SetUp(int port) {
  buffer_.count = 0;
  buffer_.bios_port = port - 1;
}

// Every byte is sent until a returned status lacks "selected"; the rest of the
// buffer is dropped then. The last status decides the outcome.
IoResult DumpChannel::Flush() {
  const std::size_t count = buffer_.count;
  // Emptied before sending, so a failed flush leaves nothing to go out with the next Write.
  buffer_.count = 0;
  if (count == 0) return IoResult::kOk;
  std::uint8_t status = 0;
  for (std::size_t i = 0; i < count; ++i) {
    status = ports_.PrintByte(buffer_.bios_port, buffer_.bytes[i]);
    if ((status & printer_status::kSelected) == 0) break;
  }
  // The out-of-paper bit matters only once "selected" is missing; with both set the result is
  // still kOk.
  if ((status & printer_status::kSelected) != 0) return IoResult::kOk;
  return (status & printer_status::kOutOfPaper) != 0 ? IoResult::kOutOfPaper
                                                     : IoResult::kDeviceFault;
}

IoResult DumpChannel::Write(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    buffer_.bytes[buffer_.count++] = byte;
    if (buffer_.count == ChannelBuffer::kCapacity) {
      if (const IoResult result = Flush(); result != IoResult::kOk) return result;
    }
  }
  // If the bytes filled the buffer exactly, the loop has already sent them and this flush returns
  // kOk for an empty buffer.
  return Flush();
}

IoResult DumpChannel::WriteText(std::string_view text) {
  return Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

IoResult DumpChannel::EndLine() {
  static constexpr std::array<std::uint8_t, 2> kLineEnd = {13, 10};
  return Write(kLineEnd);
}

bool DumpPrinterReady(DumpChannel& channel, int port) {
  if (port != 1 && port != 2) return false;
  if ((channel.ports().ReadStatus(port - 1) & printer_status::kNotBusy) == 0) return false;
  // The final test really prints a line end. It goes to the port given to SetUp, while the status
  // above comes from `port`, so the two must agree.
  return channel.EndLine() == IoResult::kOk;
}

}  // namespace vantolis
