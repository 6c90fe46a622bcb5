#pragma once
// Main-menu item 4: naming the compound. A premature attempt is refused and
// counted; a wrong name is counted; a correct one is celebrated, logged, and
// the next assigned unknown begins.

#include <string>
#include <string_view>

namespace vantolis {

struct Tutor;

void NameCompound(Tutor& tutor);

// The animation for a correct name over the screen rectangle (x1, y1) to
// (x2, y2): fourteen passes of nested coloured rectangles, each wiped black.
void Celebrate(Tutor& tutor, int x1, int y1, int x2, int y2);

// The student's entry as it is compared: letters a to z made capitals,
// nothing else changed.
[[nodiscard]] std::string FoldToCapitals(std::string_view name);

// Whether the folded entry equals one of the accepted names exactly.
[[nodiscard]] bool IsAcceptedName(const Tutor& tutor, std::string_view folded_name);

}  // namespace vantolis
