#pragma once
// Shows the spectrum of a spectrum item in graphics mode until the student
// leaves it, with the help text on F2; returns in text mode.

#include <string>

namespace vantolis {

struct Screen;
struct RunState;
struct Settings;
struct UnknownData;

// Item 2 proton NMR, 3 mass, 8 infrared, 15 carbon-13 NMR. Answers whether
// the student displayed the help text.
// The prompt offers printing as the settings configure it.
[[nodiscard]] bool ShowSpectrum(Screen& screen, const RunState& run, const Settings& settings,
                                const UnknownData& unknown, int item, const std::string& help_text);

}  // namespace vantolis
