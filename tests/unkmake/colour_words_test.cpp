// Which written colours make a compound coloured: every form the compound
// sources use, and the tinged or air-darkened whites that once counted.
#include "tools/unkmake/colour_words.h"

#include <gtest/gtest.h>

#include <string>

namespace vantolis::unkmake {
namespace {

TEST(ColourWords, ATingedOrDarkeningWhiteIsNotColoured) {
  struct Case {
    std::string colour;
    bool coloured;
  };
  const Case cases[] = {
      {"colourless", false},
      {"white", false},
      {"pinkish white", false},  // a phenol reddening in air
      {"greyish white", false},  // a naphthol greying in air
      {"off-white", false},
      {"colourless to pale yellow", false},  // darkens on keeping
      {"colourless to yellowish", false},
      {"white to pale amber", false},
      {"colourless, syrupy", false},
      {"pale yellow", true},  // a nitro compound
      {"yellow", true},
      {"pale yellow-brown", true},         // aniline, oxidised by air
      {"pale yellow to red-brown", true},  // a toluidine, already tinted
      {"orange-red", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(IsColoured(c.colour), c.coloured);
  }
}

}  // namespace
}  // namespace vantolis::unkmake
