#pragma once
// Where things stand on the tutor's 80 x 25 text screen, and the pointer's
// home, in one place.

#include "common/menu_line_layout.h"
#include "common/pointer_units.h"

namespace vantolis::layout {

inline constexpr int kStatusRow = 1;                // which unknown the student is working on
inline constexpr int kMenuRow = menu_line::kRow;    // the main menu line
inline constexpr int kBoxTop = menu_line::kBoxTop;  // the first entry of a pull-down box
inline constexpr int kMessageTop = 17;              // the message box, rows 17 to 21
inline constexpr int kMessageBottom = 21;
inline constexpr int kHintRow = 23;  // the hint of the highlighted item or entry
inline constexpr int kKeyReminderRow = 25;

// Where the pointer is put after a key and whenever a screen is built anew:
// the middle of the screen, column 41, row 14.
inline constexpr int kPointerHomeX = 320;
inline constexpr int kPointerHomeY = 110;
static_assert(PointerColumn(kPointerHomeX) == 41 && PointerRow(kPointerHomeY) == 14);

}  // namespace vantolis::layout
