#pragma once
// Sixel graphics: whether a terminal draws them, and a picture as the bytes
// that draw it (through libsixel; no libsixel type appears here).

#include <string>
#include <string_view>

#include "common/indexed_image.h"

namespace vantolis {

// Whether `answer`, the bytes a terminal sent back to the primary device
// attributes query (ESC [ c), says it draws sixel graphics (attribute 4). Any
// other bytes around the answer are ignored; no answer means no.
[[nodiscard]] bool AnswerOffersSixel(std::string_view answer);

// The sixel bytes (DCS ... ST) that draw `picture` in the 16 EGA colours with
// square pixels (640 x 480). Empty when libsixel fails or cannot be loaded.
[[nodiscard]] std::string EncodeSixel(const IndexedImage& picture);

}  // namespace vantolis
