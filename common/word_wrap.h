#pragma once
// Lines of a message for a screen `width` columns wide: each line ends at the
// last blank that lets it fit (the blank itself is dropped), and only a word
// longer than the whole width is cut. The programs' own messages wrap so, never
// in the middle of a word.

#include <string>
#include <string_view>
#include <vector>

namespace vantolis {

[[nodiscard]] std::vector<std::string> WrapAtBlanks(std::string_view text, int width);

}  // namespace vantolis
