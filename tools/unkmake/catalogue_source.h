#pragma once
// The catalogue sources (data/catalogue/menus.toml, items.toml, classes.toml)
// and their compiled form, the three catalogue files of the program directory.

#include <array>
#include <string>
#include <vector>

#include "common/item_numbers.h"
#include "common/menu_tables.h"

namespace vantolis::unkmake {

struct CatalogueRecord {
  std::string title;  // all texts already in code page 437
  std::string hint;
  std::string help;
};

struct ItemRecord : CatalogueRecord {
  std::string general_first_help;
  std::string precluded_help;
  std::string prerequisites;  // compiled ItemList, "0" for none
};

struct Catalogue {
  std::array<std::string, 2> intro;
  std::array<CatalogueRecord, menu_tables::kMenuRecords + 1> menus;  // 1..11
  std::array<std::string, 6> header;
  std::array<ItemRecord, kLastItem + 1> items;                     // 1..99
  std::array<CatalogueRecord, menu_tables::kClasses + 1> classes;  // 1..17
  std::string menus_source;
  std::string items_source;
  std::string classes_source;
};

// Reads the three sources from `directory`, checking capacities and that every
// record is present once; then checks that the menu line and every box fit.
Catalogue LoadCatalogue(const std::string& directory);

// The lines of mainmenu.txt (35), titles.txt (600) and cclasses.txt (51).
std::vector<std::string> MainMenuLines(const Catalogue& catalogue);
std::vector<std::string> TitlesLines(const Catalogue& catalogue);
std::vector<std::string> ClassesLines(const Catalogue& catalogue);

// Throws CompileError when the menu line or a box would pass column 80.
void CheckScreenFit(const Catalogue& catalogue);

}  // namespace vantolis::unkmake
