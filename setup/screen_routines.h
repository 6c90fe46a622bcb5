#pragma once
// The small screen routines every setup dialogue shares: the title, a timed
// notice, a banner, the end message, a failure report, and key reading.

#include <cstdint>
#include <string_view>

#include "setup/setup_run.h"

namespace vantolis {

// How long a notice stays on screen.
inline constexpr int kNoticeShown_ms = 2000;

// A one-row blue box centred on screen row 8, shown for two seconds and then
// cleared; its window stays the current one.
void ShowNotice(SetupRun& run, std::string_view text);
// The same box on screen row 5, left standing as the heading of what follows.
void ShowBanner(SetupRun& run, std::string_view text);
// The text centred on row 10 of the screen below the title, "(Press a key)"
// under it, and a wait for any key.
void ShowEndMessage(SetupRun& run, std::string_view text);
// The two title rows with the maker's notice.
void ShowSetupTitle(SetupRun& run);
// A failure that ends the current flow: what could not be done and the
// system's reason, in a red box, until a key is pressed.
void ShowFailure(SetupRun& run, std::string_view what, std::string_view reason);

// Reads one key without echo: its character code, or 0 for a key without a
// character (whose scan code is taken as well, so that it can never pass for
// a letter).
std::uint8_t ReadPlainKey(Console& console);
[[nodiscard]] constexpr bool IsYes(std::uint8_t key) {
  return key == 'y' || key == 'Y';
}
[[nodiscard]] constexpr std::uint8_t UpperCase(std::uint8_t key) {
  return (key >= 'a' && key <= 'z') ? static_cast<std::uint8_t>(key - 'a' + 'A') : key;
}

}  // namespace vantolis
