#pragma once
// The screens of naming the compound: the name asked in the naming window,
// the celebration of a correct name, and the verdict under it.

#include <string>

#include "tutor/records/run_state.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

class Console;
struct Screen;

// The naming window: columns 8 to 72 of the message rows (17 to 21), yellow
// on blue, where the name is asked and the next unknown announced.
inline constexpr int kNamingLeft = 8;
inline constexpr int kNamingRight = 72;
void SetNamingWindow(Console& console);

// Reads the name in the naming window (columns 8 to 72, rows 17 to 21,
// yellow on blue); the entry folded to capitals.
[[nodiscard]] std::string AskForTheName(Screen& screen, const RunState& run);

// The verdict on the name just read: the celebration and congratulations by
// StudentName, or the encouragement to keep trying; waits for a key or
// button, then clears the naming window and puts the pointer back in its home.
void ShowNamingVerdict(Screen& screen, const RunState& run, const UserProgress& progress,
                       bool correct);

// The animation for a correct name over the screen rectangle (x1, y1) to
// (x2, y2): fourteen passes of nested coloured rectangles, each wiped black.
void Celebrate(Screen& screen, int x1, int y1, int x2, int y2);

}  // namespace vantolis
