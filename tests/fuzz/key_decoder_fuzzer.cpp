// libFuzzer target: terminal input bytes, whatever they are, decode without
// a crash into well-formed events, and cutting them at any point between two
// reads gives the same events as reading them whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/key_decoder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckEvent(const vantolis::TerminalEvent& e) {
  using Kind = vantolis::TerminalEvent::Kind;
  switch (e.kind) {
    case Kind::kKey:
      // A character, or 0 and a scan code; never both, never neither.
      Check((e.key.ch != 0) != (e.key.scan != 0));
      break;
    case Kind::kMouse:
      Check(e.col >= 1 && e.row >= 1 && e.col <= 100000 && e.row <= 100000);
      Check(e.buttons >= 0 && e.buttons <= 7);
      break;
    case Kind::kDeviceAttributes:
      Check(e.attributes.size() <= 16);
      break;
    case Kind::kApplicationString:
      Check(e.text.size() <= vantolis::TerminalInputDecoder::kMaxString);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<vantolis::TerminalEvent> whole = vantolis::DecodeTerminalInput(bytes);
  for (const auto& e : whole) CheckEvent(e);

  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  vantolis::TerminalInputDecoder decoder;
  std::vector<vantolis::TerminalEvent> split;
  decoder.Feed(bytes.substr(0, cut), split);
  decoder.Feed(bytes.substr(cut), split);
  decoder.FlushPending(split);
  Check(split == whole);

  // While the answers to the start-up queries are awaited.
  vantolis::TerminalInputDecoder asking;
  asking.ExpectApplicationStrings(true);
  std::vector<vantolis::TerminalEvent> answers;
  asking.Feed(bytes, answers);
  asking.FlushPending(answers);
  for (const auto& e : answers) CheckEvent(e);
  return 0;
}
