// SDL's key codes and modifier bits in the window mapping's terms: each key
// the window tells apart becomes its own key, nothing swapped or shifted.

#include "host/window_sdl_keys.h"

#include <gtest/gtest.h>

namespace vantolis {
namespace {

TEST(WindowSdlKeys, EachSdlKeyBecomesItsWindowKey) {
  using enum WindowKeyName;
  // Letters are numbered from 1, so m, the 13th, gives 13. The keypad digits are listed one by one
  // because SDL places the code of keypad 0 after that of keypad 9, so a plain distance from
  // keypad 0 would give wrong numbers. F13 does not follow F12 in SDL's codes either, and it must
  // come out as kOther, not as function key 13.
  const struct {
    SDL_Keycode sdl;
    WindowKeyName name;
    int number;
  } cases[] = {
      {SDLK_UP, kUp, 0},
      {SDLK_DOWN, kDown, 0},
      {SDLK_LEFT, kLeft, 0},
      {SDLK_RIGHT, kRight, 0},
      {SDLK_PAGEUP, kPageUp, 0},
      {SDLK_PAGEDOWN, kPageDown, 0},
      {SDLK_HOME, kHome, 0},
      {SDLK_END, kEnd, 0},
      {SDLK_INSERT, kInsert, 0},
      {SDLK_DELETE, kDelete, 0},
      {SDLK_F1, kFunction, 1},
      {SDLK_F2, kFunction, 2},
      {SDLK_F5, kFunction, 5},
      {SDLK_F10, kFunction, 10},
      {SDLK_F11, kFunction, 11},
      {SDLK_F12, kFunction, 12},
      {SDLK_RETURN, kEnter, 0},
      {SDLK_KP_ENTER, kKeypadEnter, 0},
      {SDLK_BACKSPACE, kBackspace, 0},
      {SDLK_ESCAPE, kEscape, 0},
      {SDLK_TAB, kTab, 0},
      {SDLK_a, kLetter, 1},
      {SDLK_m, kLetter, 13},
      {SDLK_z, kLetter, 26},
      {SDLK_KP_0, kKeypadDigit, 0},
      {SDLK_KP_1, kKeypadDigit, 1},
      {SDLK_KP_2, kKeypadDigit, 2},
      {SDLK_KP_3, kKeypadDigit, 3},
      {SDLK_KP_4, kKeypadDigit, 4},
      {SDLK_KP_5, kKeypadDigit, 5},
      {SDLK_KP_6, kKeypadDigit, 6},
      {SDLK_KP_7, kKeypadDigit, 7},
      {SDLK_KP_8, kKeypadDigit, 8},
      {SDLK_KP_9, kKeypadDigit, 9},
      {SDLK_KP_PERIOD, kKeypadPeriod, 0},
      // Keys whose characters come as text input, and keys the tutor has none of.
      {SDLK_1, kOther, 0},
      {SDLK_SPACE, kOther, 0},
      {SDLK_F13, kOther, 0},
      {SDLK_CAPSLOCK, kOther, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "SDL key " << c.sdl);
    const WindowKey key = WindowKeyOf(c.sdl);
    // Name and number are compared together, since F1, the letter a and keypad 1 all carry the
    // number 1.
    EXPECT_EQ(key.name, c.name);
    EXPECT_EQ(key.number, c.number);
  }
}

TEST(WindowSdlKeys, EitherCtrlOrShiftAndNumLockAreTheModifiers) {
  // Left and right bits lead to the same flag, while Caps Lock and Alt set none. The last row
  // mixes a left Ctrl with a right Shift and Num Lock to show that the flags do not hide one
  // another.
  const struct {
    std::uint16_t sdl;
    bool ctrl, shift, num_lock;
  } cases[] = {
      {KMOD_NONE, false, false, false},
      {KMOD_LCTRL, true, false, false},
      {KMOD_RCTRL, true, false, false},
      {KMOD_LSHIFT, false, true, false},
      {KMOD_RSHIFT, false, true, false},
      {KMOD_NUM, false, false, true},
      {KMOD_CAPS | KMOD_LALT, false, false, false},
      {KMOD_LCTRL | KMOD_RSHIFT | KMOD_NUM, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "KMOD bits " << c.sdl);
    const WindowModifiers mods = WindowModifiersOf(c.sdl);
    EXPECT_EQ(mods.ctrl, c.ctrl);
    EXPECT_EQ(mods.shift, c.shift);
    EXPECT_EQ(mods.num_lock, c.num_lock);
  }
}

}  // namespace
}  // namespace vantolis
