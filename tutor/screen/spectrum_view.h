#pragma once
// Shows the spectrum of a spectrum item in graphics mode until the student
// leaves it, with the help text on F2; returns in text mode.

#include <string>

namespace vantolis {

struct Tutor;

// Item 2 proton NMR, 3 mass, 8 infrared, 15 carbon-13 NMR. `help_shown`
// becomes true when the student displayed the help text.
void ShowSpectrum(Tutor& tutor, int item, const std::string& help_text, bool& help_shown);

}  // namespace vantolis
