/*
 * Cuts a written colour down to one word and tests that: "off-white, darkening" becomes
 * "off-white", then "white", and so is not coloured.
 */
#include "tools/unkmake/colour_words.h"

namespace vantolis::unkmake {

bool IsColoured(std::string_view colour) {
  std::string_view own = colour.substr(0, colour.find(" to "));
  own = own.substr(0, own.find(','));
  while (!own.empty() && own.back() == ' ') own.remove_suffix(1);
  const auto cut = own.find_last_of(" -");
  const std::string_view word = cut == std::string_view::npos ? own : own.substr(cut + 1);
  return word != "colourless" && word != "white";
}

}  // namespace vantolis::unkmake
