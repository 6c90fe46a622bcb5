#pragma once
// Shows the spectrum of a spectrum item in graphics mode until the student
// leaves it, with the help text on F2; returns in text mode.

#include <string>

namespace vantolis {

struct Tutor;

// Item 2 proton NMR, 3 mass, 8 infrared, 15 carbon-13 NMR. Answers whether
// the student displayed the help text.
[[nodiscard]] bool ShowSpectrum(Tutor& tutor, int item, const std::string& help_text);

}  // namespace vantolis
