/*
 * Decodes terminal input one byte at a time with a state machine. Feed dispatches on state_;
 * Ground handles a byte outside any sequence and opens ESC and UTF-8 sequences, while FinishCsi
 * interprets a complete control sequence and may itself open a further state. Progress lives in
 * members, so a sequence may be split between calls at any byte. sequence_ serves CSI, X10 mouse
 * and application strings, one at a time, and buttons_ carries the held mouse buttons from one
 * report to the next. Without FlushPending a lone ESC at the end of the input stays pending.
 */
#include "host/key_decoder.h"

#include "common/pc_keys.h"
#include "host/cp437.h"

namespace vantolis {
namespace {

TerminalEvent KeyEvent(std::uint8_t ch, std::uint8_t scan = 0) {
  TerminalEvent e;
  e.kind = TerminalEvent::Kind::kKey;
  e.key = KeyPress{ch, scan};
  return e;
}

TerminalEvent ScanEvent(std::uint8_t scan) {
  return KeyEvent(0, scan);
}

// The numbers of a parameter string "12;3;;4" (an empty field is 0). Each is
// capped so that no report can overflow; at most 16 are kept.
std::vector<int> Parameters(std::string_view text) {
  // An empty text gives an empty list, but "5;" gives 5 and 0, as a separator promises another
  // field. Bytes other than digits and separators are passed over.
  constexpr int kCap = 100000;
  std::vector<int> numbers;
  int value = 0;
  bool any = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Capping after each digit keeps the next step at 100000 * 10 + 9 at most, which fits an
      // int.
      if (value > kCap) value = kCap;
      any = true;
    } else if (c == ';' || c == ':') {
      if (numbers.size() < 16) numbers.push_back(value);
      value = 0;
      any = true;
    }
  }
  if (any && numbers.size() < 16) numbers.push_back(value);
  return numbers;
}

// The key of "CSI n ~".
std::uint8_t TildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return Code(ScanCode::kHome);
    case 2:
      return Code(ScanCode::kInsert);
    case 3:
      return Code(ScanCode::kDelete);
    case 4:
    case 8:
      return Code(ScanCode::kEnd);
    case 5:
      return Code(ScanCode::kPageUp);
    case 6:
      return Code(ScanCode::kPageDown);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return FunctionKeyScan(n - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      // The numbering skips 16, so the offset grows by one: 17 - 11 = 6, which is F6.
      return FunctionKeyScan(n - 11);
    case 23:
      return Code(ScanCode::kF11);
    case 24:
      return Code(ScanCode::kF12);
    default:
      return 0;
  }
}

// The key of a final letter after CSI (with or without modifiers) or SS3.
std::uint8_t LetterKey(std::uint8_t letter) {
  switch (letter) {
    case 'A':
      return Code(ScanCode::kUp);
    case 'B':
      return Code(ScanCode::kDown);
    case 'C':
      return Code(ScanCode::kRight);
    case 'D':
      return Code(ScanCode::kLeft);
    case 'H':
      return Code(ScanCode::kHome);
    case 'F':
      return Code(ScanCode::kEnd);
    case 'P':
      return Code(ScanCode::kF1);
    case 'Q':
      return FunctionKeyScan(2);
    case 'R':
      return FunctionKeyScan(3);
    case 'S':
      return FunctionKeyScan(4);
    default:
      return 0;
  }
}

// Reports number the buttons left, middle, right, whereas the event's bits run left, right,
// middle, so the last two swap places: code 1 gives 4 and code 2 gives 2. Code 3 names no button.
int ButtonBit(int code) {
  switch (code & 3) {
    case 0:
      return 1;  // left
    case 1:
      return 4;  // middle
    case 2:
      return 2;  // right
    default:
      return 0;
  }
}

}  // namespace

void TerminalInputDecoder::Feed(std::string_view bytes, std::vector<TerminalEvent>& out) {
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    switch (state_) {
      case State::kGround:
        Ground(b, out);
        break;
      case State::kEscape:
        if (b == '[') {
          state_ = State::kCsi;
          sequence_.clear();
        } else if (b == 'O') {
          state_ = State::kSs3;
        } else if (b == '_' && strings_expected_) {
          state_ = State::kString;
          sequence_.clear();
          string_too_long_ = false;
        } else {
          // ESC and something else: the Esc key, then that byte on its own.
          out.push_back(KeyEvent(Code(KeyCode::kEscape)));
          // The reset must come before Ground, which may set a new state itself: after ESC ESC the
          // first is a key and the second waits in kEscape.
          state_ = State::kGround;
          Ground(b, out);
        }
        break;
      case State::kCsi:
        if (b >= 0x40 && b <= 0x7E) {
          // The reset comes before FinishCsi, which may move on to kX10Mouse or kLinuxFunction;
          // resetting afterwards would lose that.
          state_ = State::kGround;
          FinishCsi(b, out);
        } else if (b >= 0x20 && b <= 0x3F) {
          if (sequence_.size() < kMaxSequence) {
            sequence_.push_back(static_cast<char>(b));
          } else {
            state_ = State::kSkip;  // overlong: dropped up to its final byte
          }
        } else {
          // A broken or overlong sequence is dropped; a control byte in it
          // counts on its own (an ESC starts the next sequence).
          state_ = State::kGround;
          if (b < 0x20) Ground(b, out);
        }
        break;
      case State::kSkip:
        if (b >= 0x40 && b <= 0x7E) {
          state_ = State::kGround;
        } else if (b < 0x20 || b > 0x7E) {
          state_ = State::kGround;
          Ground(b, out);
        }
        break;
      case State::kSs3:
        state_ = State::kGround;
        if (b == 'M') {
          out.push_back(KeyEvent(Code(KeyCode::kEnter)));  // keypad Enter
        } else if (const std::uint8_t scan = LetterKey(b); scan != 0) {
          out.push_back(ScanEvent(scan));
        } else if (b < 0x20) {
          Ground(b, out);
        }
        break;
      case State::kLinuxFunction:  // the Linux console's F1..F5: ESC [ [ A..E
        state_ = State::kGround;
        if (b >= 'A' && b <= 'E') out.push_back(ScanEvent(FunctionKeyScan(b - 'A' + 1)));
        break;
      case State::kX10Mouse:
        // FinishCsi enters this state only with sequence_ empty, so its size counts the three
        // bytes: code, column, row. They are taken whatever their values, even an ESC.
        sequence_.push_back(static_cast<char>(b));
        if (sequence_.size() == 3) {
          state_ = State::kGround;
          FinishX10Mouse(out);
        }
        break;
      case State::kString:
        if (b == Code(KeyCode::kEscape)) {
          state_ = State::kStringEscape;
        } else if (sequence_.size() < kMaxString) {
          sequence_.push_back(static_cast<char>(b));
        } else {
          // The rest is still consumed up to the ESC, so the tail of an overlong string is not
          // taken for typing.
          string_too_long_ = true;
        }
        break;
      case State::kStringEscape:
        if (b == '\\') {
          state_ = State::kGround;
          if (!string_too_long_) {
            TerminalEvent e;
            e.kind = TerminalEvent::Kind::kApplicationString;
            e.text = sequence_;
            out.push_back(std::move(e));
          }
        } else {
          // Not a string terminator: the string is dropped and the ESC
          // starts whatever follows.
          state_ = State::kEscape;
          // Feed runs again for this one byte, now in kEscape, where the held ESC is combined with
          // it. No branch of kEscape calls Feed, so this goes only one level deep.
          Feed(std::string_view(&c, 1), out);
        }
        break;
      case State::kUtf8:
        if ((b & 0xC0) != 0x80) {
          state_ = State::kGround;  // a broken character is dropped
          Ground(b, out);
          break;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 << 6 | 0x29 =
        // 0xE9.
        utf8_value_ = (utf8_value_ << 6) | (b & 0x3F);
        if (--utf8_left_ == 0) {
          state_ = State::kGround;
          // A value below the minimum for its length is an overlong form, such as C0 80 for 0, and
          // gives no key.
          if (utf8_value_ >= utf8_min_) {
            if (const auto byte = UnicodeToCp437(utf8_value_)) out.push_back(KeyEvent(*byte));
          }
        }
        break;
    }
  }
}

void TerminalInputDecoder::Ground(std::uint8_t b, std::vector<TerminalEvent>& out) {
  // last_was_cr_ is refreshed by every byte that comes here, so an LF is swallowed only directly
  // after a CR, also when the two arrive in separate Feed calls.
  const bool was_cr = last_was_cr_;
  last_was_cr_ = b == 0x0D;
  if (b == Code(KeyCode::kEscape)) {
    state_ = State::kEscape;
  } else if (b == 0x7F || b == 0x08) {
    out.push_back(KeyEvent(Code(KeyCode::kBackspace)));
  } else if (b == 0x0D) {
    out.push_back(KeyEvent(Code(KeyCode::kEnter)));
  } else if (b == 0x0A) {
    if (!was_cr)
      out.push_back(KeyEvent(Code(KeyCode::kEnter)));  // LF alone is Enter; CR LF is one Enter
  } else if (b == 0x00) {
    out.push_back(ScanEvent(3));  // Ctrl-@ gives 0 and 3 on a PC
  } else if (b < 0x80) {
    out.push_back(KeyEvent(b));
  } else if ((b & 0xE0) == 0xC0) {
    state_ = State::kUtf8;
    utf8_value_ = b & 0x1F;
    utf8_left_ = 1;
    utf8_min_ = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    state_ = State::kUtf8;
    utf8_value_ = b & 0x0F;
    utf8_left_ = 2;
    utf8_min_ = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    state_ = State::kUtf8;
    utf8_value_ = b & 0x07;
    utf8_left_ = 3;
    utf8_min_ = 0x10000;
  }
  // Any other byte cannot start a character and is dropped.
}

void TerminalInputDecoder::FinishCsi(std::uint8_t final_byte, std::vector<TerminalEvent>& out) {
  const std::string_view seq = sequence_;
  const char prefix = seq.empty() ? '\0' : seq.front();
  if (prefix == '<' && (final_byte == 'M' || final_byte == 'm')) {
    // The text "<0;10;5" with a final M is a left press at column 10, row 5; a final m is the
    // release.
    const std::vector<int> p = Parameters(seq.substr(1));
    if (p.size() == 3) MouseReport(p[0], p[1], p[2], final_byte == 'm', out);
    return;
  }
  if (prefix == '?' && final_byte == 'c') {
    TerminalEvent e;
    e.kind = TerminalEvent::Kind::kDeviceAttributes;
    e.attributes = Parameters(seq.substr(1));
    out.push_back(std::move(e));
    return;
  }
  // Leaving here keeps an answer that ends in a letter such as A or R from being read as an arrow
  // or function key below.
  if (prefix == '<' || prefix == '=' || prefix == '>' || prefix == '?') return;  // other answers
  if (seq.empty() && final_byte == 'M') {
    state_ = State::kX10Mouse;
    return;
  }
  if (seq.empty() && final_byte == '[') {
    state_ = State::kLinuxFunction;
    return;
  }
  const std::vector<int> p = Parameters(seq);
  if (final_byte == '~') {
    if (!p.empty()) {
      if (const std::uint8_t scan = TildeKey(p[0]); scan != 0) out.push_back(ScanEvent(scan));
    }
  } else if (final_byte == 'Z') {
    out.push_back(ScanEvent(Code(ScanCode::kShiftTab)));
  } else if (const std::uint8_t scan = LetterKey(final_byte); scan != 0) {
    out.push_back(ScanEvent(scan));  // modifiers ("1;5A") give the plain key
  }
}

void TerminalInputDecoder::FinishX10Mouse(std::vector<TerminalEvent>& out) {
  // Each byte carries its value plus 32, so 32, 42, 37 means code 0, column 10, row 5. The cast
  // matters where char is signed: a byte of 200 would otherwise turn negative and the report would
  // be dropped.
  const int code = static_cast<std::uint8_t>(sequence_[0]) - 32;
  const int col = static_cast<std::uint8_t>(sequence_[1]) - 32;
  const int row = static_cast<std::uint8_t>(sequence_[2]) - 32;
  if (code < 0 || col < 1 || row < 1) return;
  if ((code & 3) == 3 && (code & 32) == 0) {
    // X10 releases do not say which button: all are up.
    buttons_ = 0;
    MouseReport(code, col, row, true, out);
    return;
  }
  MouseReport(code, col, row, false, out);
}

void TerminalInputDecoder::MouseReport(int code, int col, int row, bool release,
                                       std::vector<TerminalEvent>& out) {
  if (col < 1 || row < 1) return;
  const bool wheel = (code & 64) != 0;
  const bool motion = (code & 32) != 0;
  // Wheel codes reuse the low two bits (64 is up, 65 is down), which must not be taken for
  // buttons. A plain wheel report therefore gives an event with the position and the held buttons
  // unchanged.
  const int bit = wheel ? 0 : ButtonBit(code);
  if (release) {
    buttons_ &= ~bit;
  } else if (motion) {
    // A motion report names the one button held, or none (3).
    buttons_ = bit == 0 ? 0 : (buttons_ | bit);
  } else {
    buttons_ |= bit;
  }
  TerminalEvent e;
  e.kind = TerminalEvent::Kind::kMouse;
  e.col = col;
  e.row = row;
  e.buttons = buttons_;
  out.push_back(std::move(e));
}

void TerminalInputDecoder::FlushPending(std::vector<TerminalEvent>& out) {
  if (state_ == State::kEscape) out.push_back(KeyEvent(Code(KeyCode::kEscape)));
  state_ = State::kGround;
  sequence_.clear();
}

// A fresh decoder expects no application strings, so ESC _ in the bytes gives the Esc key and then
// "_".
std::vector<TerminalEvent> DecodeTerminalInput(std::string_view bytes) {
  TerminalInputDecoder decoder;
  std::vector<TerminalEvent> events;
  decoder.Feed(bytes, events);
  decoder.FlushPending(events);
  return events;
}

}  // namespace vantolis
