/*
 * Translates SDL key codes and modifier bits into the WindowKey and WindowModifiers that
 * KeyForWindowKey takes. WindowKeyOf tries the letter and function-key ranges, then the single
 * named keys, and hands the rest to KeypadKeyOf. A key none of them knows comes out as kOther, for
 * which KeyForWindowKey gives no keystroke.
 */
#include "host/window_sdl_keys.h"

namespace vantolis {
namespace {

// The number-pad keys, which SDL does not number in the digits' order.
WindowKey KeypadKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_0:
      return WindowKey::KeypadDigit(0);
    case SDLK_KP_1:
      return WindowKey::KeypadDigit(1);
    case SDLK_KP_2:
      return WindowKey::KeypadDigit(2);
    case SDLK_KP_3:
      return WindowKey::KeypadDigit(3);
    case SDLK_KP_4:
      return WindowKey::KeypadDigit(4);
    case SDLK_KP_5:
      return WindowKey::KeypadDigit(5);
    case SDLK_KP_6:
      return WindowKey::KeypadDigit(6);
    case SDLK_KP_7:
      return WindowKey::KeypadDigit(7);
    case SDLK_KP_8:
      return WindowKey::KeypadDigit(8);
    case SDLK_KP_9:
      return WindowKey::KeypadDigit(9);
    case SDLK_KP_PERIOD:
      return {WindowKeyName::kKeypadPeriod};
    case SDLK_KP_ENTER:
      return {WindowKeyName::kKeypadEnter};
    default:
      // The default WindowKey: kOther with number 0.
      return {};
  }
}

}  // namespace

WindowKey WindowKeyOf(SDL_Keycode key) {
  // SDL's letter codes are the lower-case ASCII values whether or not Shift is held, so one range
  // is enough: SDLK_c gives 1 + 2 = 3.
  if (key >= SDLK_a && key <= SDLK_z) return {WindowKeyName::kLetter, 1 + (key - SDLK_a)};
  // F1 to F12 have consecutive codes, so F12 gives 1 + 11 = 12. Higher function keys fall through
  // to kOther.
  if (key >= SDLK_F1 && key <= SDLK_F12) return WindowKey::Function(1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_RETURN:
      return {WindowKeyName::kEnter};
    case SDLK_BACKSPACE:
      return {WindowKeyName::kBackspace};
    case SDLK_ESCAPE:
      return {WindowKeyName::kEscape};
    case SDLK_TAB:
      return {WindowKeyName::kTab};
    case SDLK_UP:
      return {WindowKeyName::kUp};
    case SDLK_DOWN:
      return {WindowKeyName::kDown};
    case SDLK_LEFT:
      return {WindowKeyName::kLeft};
    case SDLK_RIGHT:
      return {WindowKeyName::kRight};
    case SDLK_PAGEUP:
      return {WindowKeyName::kPageUp};
    case SDLK_PAGEDOWN:
      return {WindowKeyName::kPageDown};
    case SDLK_HOME:
      return {WindowKeyName::kHome};
    case SDLK_END:
      return {WindowKeyName::kEnd};
    case SDLK_INSERT:
      return {WindowKeyName::kInsert};
    case SDLK_DELETE:
      return {WindowKeyName::kDelete};
    default:
      return KeypadKeyOf(key);
  }
}

WindowModifiers WindowModifiersOf(std::uint16_t mods) {
  // KMOD_CTRL and KMOD_SHIFT each combine the left and right key's bits, so the test must be for
  // non-zero, not for equality with the mask.
  return {(mods & KMOD_CTRL) != 0, (mods & KMOD_SHIFT) != 0, (mods & KMOD_NUM) != 0};
}

}  // namespace vantolis
