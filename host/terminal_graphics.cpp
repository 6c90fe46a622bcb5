/*
 * Chooses how a terminal shows pictures and builds the graphics protocol's byte strings, leaving
 * all terminal input and output to the caller. The presenter sends GraphicsQuery, collects what
 * comes back and has AnswerSpeaksGraphics search it; the result is one of the facts
 * ChoosePictureKind weighs. A picture then passes through PNG, Base64 and chunked escape
 * sequences, and inside tmux through TmuxPassthrough as well.
 */
#include "host/terminal_graphics.h"

#include <array>
#include <cstdio>

#include "host/key_decoder.h"
#include "host/png_image.h"

namespace vantolis {
namespace {

// The id of the query picture; the answer names it.
constexpr std::string_view kQueryId = "31";
// Payload bytes of one chunk (the protocol's own limit is 4096).
constexpr std::size_t kChunk = 4096;

// Three bytes become four digits of 6 bits, a short last group being padded with '=': "Ma" gives
// "TWE=".
std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (left > 1) v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (left > 2) v |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += left > 1 ? kDigits[(v >> 6) & 63] : '=';
    out += left > 2 ? kDigits[v & 63] : '=';
  }
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal.
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

PictureKind ChoosePictureKind(PictureChoice choice, const TerminalFacts& facts) {
  switch (choice) {
    case PictureChoice::kSixel:
      return PictureKind::kSixel;
    case PictureChoice::kKitty:
      return PictureKind::kKitty;
    case PictureChoice::kBraille:
      return PictureKind::kBraille;
    case PictureChoice::kBlocks:
      return PictureKind::kBlocks;
    case PictureChoice::kAuto:
      break;
  }
  // Reached only for kAuto; a terminal with both kinds of pixel graphics gets the graphics
  // protocol.
  if (facts.speaks_graphics) return PictureKind::kKitty;
  if (facts.offers_sixel) return PictureKind::kSixel;
  return CellStyleFor(facts) == CellStyle::kBraille ? PictureKind::kBraille : PictureKind::kBlocks;
}

CellStyle CellStyleFor(const TerminalFacts& facts) {
  if (!facts.utf8_locale) return CellStyle::kHalfBlocks;
  // The Linux console's font holds code page 437's blocks but no Braille;
  // the VT terminals and their emulations of that name have neither.
  const std::string_view term = facts.term;
  // Matched as prefixes, so "vt" covers vt100 and vt220 alike.
  for (const std::string_view plain : {"linux", "con", "vt", "dumb", "ansi", "cygwin"}) {
    if (StartsWith(term, plain)) return CellStyle::kHalfBlocks;
  }
  return CellStyle::kBraille;
}

bool InsideTmux(const char* tmux_variable, std::string_view term) {
  return (tmux_variable != nullptr && *tmux_variable != '\0') || StartsWith(term, "tmux");
}

std::string GraphicsQuery() {
  std::string query = "\x1b_Gi=";
  // AAAA is Base64 for three zero bytes, the single 24-bit pixel that s=1, v=1 and f=24 announce.
  query.append(kQueryId).append(",s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\");
  return query;
}

bool AnswerSpeaksGraphics(std::string_view bytes) {
  TerminalInputDecoder decoder;
  decoder.ExpectApplicationStrings(true);
  std::vector<TerminalEvent> events;
  decoder.Feed(bytes, events);
  std::string ok = "Gi=";
  ok.append(kQueryId).append(";OK");
  for (const TerminalEvent& e : events) {
    // The whole text must match, so an error or an answer for another id does not count.
    if (e.kind == TerminalEvent::Kind::kApplicationString && e.text == ok) return true;
  }
  return false;
}

std::string TmuxPassthrough(std::string_view sequence) {
  std::string out = "\x1bPtmux;";
  for (const char c : sequence) {
    if (c == '\x1b') out += '\x1b';
    out += c;
  }
  out += "\x1b\\";
  return out;
}

std::string EncodeGraphicsPicture(const IndexedImage& picture, int cols, int rows) {
  if (cols < 1 || rows < 1) return {};
  const std::string png = EncodePng(ToPicture(picture));
  if (png.empty()) return {};
  const std::string payload = Base64(png);
  std::string out;
  for (std::size_t at = 0; at < payload.size(); at += kChunk) {
    // A payload of exactly 4096 is one chunk marked last; 5000 makes two, of 4096 and 904. As 4096
    // is a multiple of 4, no Base64 group is split.
    const bool last = at + kChunk >= payload.size();
    out += "\x1b_G";
    // Only the first chunk carries the format and size; C=1 keeps the cursor where it is.
    if (at == 0) {
      char size[64];
      std::snprintf(size, sizeof size, "a=T,f=100,C=1,c=%d,r=%d,", cols, rows);
      out += size;
    }
    // q=2 silences the terminal's replies, which would otherwise arrive among the keys.
    out += last ? "q=2,m=0;" : "q=2,m=1;";
    out.append(payload, at, kChunk);
    out += "\x1b\\";
  }
  return out;
}

std::string GraphicsDeleteAll() {
  // The capital A also frees the stored picture data, where a small a would only remove what is
  // shown.
  return "\x1b_Ga=d,d=A,q=2\x1b\\";
}

}  // namespace vantolis
