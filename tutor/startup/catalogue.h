#pragma once
// The catalogue: every menu text and help text, from mainmenu.txt, titles.txt
// and cclasses.txt. (Filled in by the catalogue reader.)

namespace vantolis {

struct Catalogue {};

}  // namespace vantolis
