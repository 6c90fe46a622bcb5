#pragma once
// The small pieces every text screen of the tutor is built from: the error
// beep, a one-shot poll for a key or a button, the prompt that waits for
// either, the message box of screen rows 17 to 21, the framed input field and
// the three cursor shapes. They keep no state; they read MousePresent from the
// run's flags and, when it is false, never touch the mouse.

#include <cstdint>
#include <string>
#include <string_view>

#include "tutor/records/run_state.h"
#include "tutor/screen/input_pump.h"

namespace vantolis {

struct Screen;

// 400 Hz 40 ms, 200 Hz 50 ms, 400 Hz 40 ms, 100 Hz 50 ms, then silence.
void ErrorBeep(Screen& screen);

// Never waits long: a waiting keystroke is taken and dropped (true); else,
// with a mouse, true when a button is down; else false.
// It looks at once, or with kAfterWait first blocks until input comes.
bool KeyOrButton(Screen& screen, const RunState& run, InputLook look = InputLook::kAtOnce);

// The prompt at the window-relative (column, row) in light red, waiting for
// a key or a button: "Press any key or button to continue." with a mouse,
// "Press any key to continue." ten columns further on without. Leaves the
// text colour at 12.
void PressAnyKey(Screen& screen, const RunState& run, int column, int row);

// Shows a text of up to 255 characters word-wrapped in the message area,
// rows 17 to 21, and waits for a key or a button; the area is blanked
// afterwards. Leaves the window at rows 17 to 21, text colour 12 and
// background 0.
void MessageBox(Screen& screen, const RunState& run, std::string_view text);

enum class LettersOnly : std::uint8_t { kNo, kYes };

// Draws a double-line frame around the window-relative input area at
// (column, row) and reads at most `max_length` accepted characters: letters
// and "-" always; with LettersOnly::kNo also space, "(", ")", "," and digits.
// Backspace removes the last one; any other key beeps. Enter ends the input,
// and so does a full field at once.
std::string InputField(Screen& screen, int column, int row, int max_length,
                       LettersOnly letters_only);

// The one way a failure ends the run: sets QuitRequested, shows the message
// and "Program now ends; press Enter to continue." on a cleared black screen,
// waits for Enter and returns. Callers return at once afterwards.
void FatalEnd(Screen& screen, RunState& run, std::string_view message);

// The three cursor shapes: a thin line, the whole cell, none.
void NormalCursor(Screen& screen);
void BlockCursor(Screen& screen);
void HideCursor(Screen& screen);

}  // namespace vantolis
