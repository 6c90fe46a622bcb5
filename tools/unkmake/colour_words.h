// Whether a compound's written colour makes it a coloured compound, the sign
// the physical-state result reads as a hint to nitro, azo or conjugated groups.
#pragma once

#include <string_view>

namespace vantolis::unkmake {

// The colour's own part is what comes before " to " or a comma (the rest is
// what it turns in air, or a remark); its last word names the colour, any
// words before it a tinge. "pinkish white", "greyish white", "off-white",
// "colourless to pale yellow" and "white to pale amber" are not coloured;
// "pale yellow", "pale yellow-brown" and "pale yellow to red-brown" are.
bool IsColoured(std::string_view colour);

}  // namespace vantolis::unkmake
