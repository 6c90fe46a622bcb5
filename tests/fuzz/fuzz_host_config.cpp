// The host.ini reader over any bytes: it never fails, and every line it
// reports as ignored reaches the terminal without a control byte.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/terminal_safe_text.h"
#include "host/host_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vantolis::HostConfig config = vantolis::ParseHostConfig(bytes);
  for (const auto charset : {vantolis::TerminalCharset::kUtf8, vantolis::TerminalCharset::kAscii}) {
    for (const auto& line : config.bad_lines) {
      for (const char c : vantolis::SafeForTerminal(line, charset)) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20 || byte == 0x7F) __builtin_trap();
        if (charset == vantolis::TerminalCharset::kAscii && byte >= 0x80) __builtin_trap();
      }
    }
  }
  return 0;
}
