#pragma once
// The menus of main-menu items 1 to 3: the fixed box of data items (spectra
// among them), and the box of compound classes that leads to the tests
// (item 2) or the derivatives (item 3) listed for the chosen class.

namespace vantolis {

struct Tutor;

// Main-menu item 1; the entries depend on the current unknown's group.
void ShowDataMenu(Tutor& tutor);

// Main-menu item 2 or 3, by MenuItem.
void ShowClassMenus(Tutor& tutor);

}  // namespace vantolis
