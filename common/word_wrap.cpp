/*
 * Cuts lines off the front until the rest fits; empty text still gives one empty line.
 */
#include "common/word_wrap.h"

#include <algorithm>

namespace vantolis {

std::vector<std::string> WrapAtBlanks(std::string_view text, int width) {
  const auto columns = static_cast<std::size_t>(std::max(1, width));
  std::vector<std::string> lines;
  while (text.size() > columns) {
    // The search includes index `columns`, as a dropped blank needs no room: "ab cd" at width 2
    // gives "ab" and "cd".
    const std::size_t blank = text.rfind(' ', columns);
    if (blank == std::string_view::npos || blank == 0) {
      lines.emplace_back(text.substr(0, columns));  // one word wider than the screen
      text.remove_prefix(columns);
    } else {
      lines.emplace_back(text.substr(0, blank));
      text.remove_prefix(blank + 1);
    }
  }
  if (!text.empty() || lines.empty()) lines.emplace_back(text);
  return lines;
}

}  // namespace vantolis
