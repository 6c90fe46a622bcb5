#pragma once
// The menus of main-menu items 1 to 3: the fixed box of data items (spectra
// among them), and the box of compound classes that leads to the tests
// (item 2) or the derivatives (item 3) listed for the chosen class.

#include <cstdint>
#include <span>

namespace vantolis {

struct Tutor;

// Main-menu item 1; the entries depend on the current unknown's group.
void ShowDataMenu(Tutor& tutor);

// Main-menu item 2 or 3, by MenuItem.
void ShowClassMenus(Tutor& tutor);

// The entry lists, for tests of the fixed tables.
[[nodiscard]] std::span<const std::uint8_t> DataMenuEntries(int group);
[[nodiscard]] std::span<const std::uint8_t> ClassMenuEntries();
// The tests (menu item 2) or derivatives (menu item 3) of class 1..17.
[[nodiscard]] std::span<const std::uint8_t> ClassItemEntries(int menu_item, int compound_class);

}  // namespace vantolis
