#pragma once
// Turns the bytes a terminal sends into PC keystrokes, mouse reports and
// answers to queries. Pure: bytes in, events out, no terminal involved, so it
// is tested with byte strings and fuzzed.
//
// Keys become the codes a PC keyboard gives (KeyPress): a character, or 0 and
// a scan code (59 F1 ... 68 F10, 133 F11, 134 F12, 71 Home, 72 Up, 73 PgUp,
// 75 Left, 77 Right, 79 End, 80 Down, 81 PgDn, 82 Ins, 83 Del, 15 Shift-Tab).
// Backspace (DEL or BS) is 8, Enter (CR, or LF alone) 13, Esc 27. Characters
// beyond ASCII arrive as UTF-8 and become their code-page-437 byte; those the
// PC character set lacks are dropped.
//
// Mouse reports are those of SGR mode (1006) and the older X10 form, with
// motion; positions are 1-based cells. Answers to the primary device
// attributes query (CSI ? ... c) carry their attribute numbers. Application
// strings (ESC _ ... ESC \, the graphics protocol's answers) are taken only
// while the decoder is told to expect them, so that Esc and "_" typed
// quickly stay two keys.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console_presenter.h"

namespace vantolis {

struct TerminalEvent {
  enum class Kind : std::uint8_t { kKey, kMouse, kDeviceAttributes, kApplicationString };
  Kind kind = Kind::kKey;
  KeyPress key{};
  // kMouse: the cell under the pointer (1-based) and the buttons held after
  // this report (bit 0 left, bit 1 right, bit 2 middle).
  int col = 0;
  int row = 0;
  int buttons = 0;
  // kDeviceAttributes: the numbers of the answer, in order.
  std::vector<int> attributes;
  // kApplicationString: the bytes between ESC _ and ESC \.
  std::string text;

  friend bool operator==(const TerminalEvent&, const TerminalEvent&) = default;
};

class TerminalInputDecoder {
 public:
  // Decodes `bytes`, appending complete events to `out`. A sequence cut off
  // at the end of `bytes` is kept and finished by the next call.
  void Feed(std::string_view bytes, std::vector<TerminalEvent>& out);
  // Whether bytes of an unfinished sequence are held back.
  [[nodiscard]] bool HasPending() const { return state_ != State::kGround; }
  // Called when no more bytes came within the escape wait: a lone ESC is the
  // Esc key; any other unfinished sequence is dropped.
  void FlushPending(std::vector<TerminalEvent>& out);

  // While on, ESC _ starts an application string (see above).
  void ExpectApplicationStrings(bool on) { strings_expected_ = on; }

  // Longest control sequence taken; longer ones are dropped whole.
  static constexpr std::size_t kMaxSequence = 64;
  // Longest application string kept; longer ones are dropped whole.
  static constexpr std::size_t kMaxString = 256;

 private:
  enum class State : std::uint8_t {
    kGround,
    kEscape,
    kCsi,
    kSkip,
    kSs3,
    kLinuxFunction,
    kX10Mouse,
    kUtf8,
    kString,
    kStringEscape
  };

  void Ground(std::uint8_t b, std::vector<TerminalEvent>& out);
  void FinishCsi(std::uint8_t final_byte, std::vector<TerminalEvent>& out);
  void FinishX10Mouse(std::vector<TerminalEvent>& out);
  void MouseReport(int code, int col, int row, bool release, std::vector<TerminalEvent>& out);

  State state_ = State::kGround;
  std::string sequence_;  // parameter and intermediate bytes of a CSI, or X10/UTF-8 bytes
  char32_t utf8_value_ = 0;
  int utf8_left_ = 0;
  char32_t utf8_min_ = 0;
  bool last_was_cr_ = false;
  bool strings_expected_ = false;
  bool string_too_long_ = false;
  int buttons_ = 0;
};

// Decodes all of `bytes` and ends with FlushPending: the events they hold.
[[nodiscard]] std::vector<TerminalEvent> DecodeTerminalInput(std::string_view bytes);

}  // namespace vantolis
