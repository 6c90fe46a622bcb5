#pragma once
// Which kind of picture a terminal gets, and the graphics protocol that
// kitty, WezTerm, Ghostty and Konsole speak. Pure: the presenter sends the
// queries, hands the answers in here and writes out what comes back.
//
// Real pixels where the terminal has them (the graphics protocol, then
// sixel), else Braille dots with the picture's texts as characters, half
// blocks where Braille cannot be shown. Inside tmux the answers come from
// tmux itself: tmux offers sixel in its device attributes only where it
// draws them, and the graphics protocol reaches the outer terminal only
// through tmux's passthrough, which answers only where tmux allows it.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/indexed_image.h"
#include "host/cell_picture.h"
#include "host/host_config.h"

namespace vantolis {

enum class PictureKind : std::uint8_t { kKitty, kSixel, kBraille, kBlocks };

// What was learnt of the terminal at start.
struct TerminalFacts {
  bool utf8_locale = true;  // the locale the program was started in
  std::string term;         // TERM
  bool inside_tmux = false;
  bool offers_sixel = false;     // the device attributes name sixel (4)
  bool speaks_graphics = false;  // the graphics protocol query was answered OK
};

// Where the choice is forced, that kind; otherwise the best the facts allow.
[[nodiscard]] PictureKind ChoosePictureKind(PictureChoice choice, const TerminalFacts& facts);
// Braille where the locale is UTF-8 and the terminal's fonts have Braille
// (not the Linux console or a plain VT terminal); half blocks otherwise.
[[nodiscard]] CellStyle CellStyleFor(const TerminalFacts& facts);
// Inside tmux: TMUX is set, or TERM names tmux.
[[nodiscard]] bool InsideTmux(const char* tmux_variable, std::string_view term);

// The graphics protocol's query: a 1 x 1 picture that is only checked, not
// kept, under the id the answer carries.
[[nodiscard]] std::string GraphicsQuery();
// Whether `bytes` (what the terminal sent after the query and the device
// attributes query) hold an OK answer to GraphicsQuery.
[[nodiscard]] bool AnswerSpeaksGraphics(std::string_view bytes);

// `sequence` wrapped so that tmux passes it to the outer terminal (each ESC
// doubled inside a DCS tmux; ... ST).
[[nodiscard]] std::string TmuxPassthrough(std::string_view sequence);

// The commands that show `picture` (as PNG, in chunks) over `cols` x `rows`
// cells from the cursor, the terminal scaling it; nothing comes back. Empty
// when the picture cannot be encoded.
[[nodiscard]] std::string EncodeGraphicsPicture(const IndexedImage& picture, int cols, int rows);
// The command that removes every picture shown with it.
[[nodiscard]] std::string GraphicsDeleteAll();

}  // namespace vantolis
