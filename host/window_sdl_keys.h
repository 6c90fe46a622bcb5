#pragma once
// SDL's key events in the window mapping's own terms (host/window_mapping.h),
// so that the mapping and its tests need no SDL. Constants only: nothing here
// calls into libSDL2.

#include <SDL_keycode.h>

#include <cstdint>

#include "host/window_mapping.h"

namespace vantolis {

// The key of an SDL key code; kOther for any key the mapping does not tell
// apart.
[[nodiscard]] WindowKey WindowKeyOf(SDL_Keycode key);

// The modifiers of SDL's KMOD_ bits.
[[nodiscard]] WindowModifiers WindowModifiersOf(std::uint16_t mods);

}  // namespace vantolis
