#pragma once
// The catalogue: every menu text and help text, read once at start-up from
// mainmenu.txt, titles.txt and cclasses.txt in ProgramDir and read-only
// afterwards. Tables are indexed from 1 (an index outside a table reads as an
// empty text, see IndexedTable).

#include <string>
#include <string_view>

#include "common/bounded_text.h"
#include "common/data_fields.h"
#include "common/indexed_table.h"
#include "common/item_numbers.h"
#include "common/menu_tables.h"
#include "common/path_mapping.h"
#include "tutor/records/file_problem.h"

namespace vantolis {

inline constexpr int kMenuRecords = menu_tables::kMenuRecords;
inline constexpr int kItems = kLastItem;  // data items: 1..60 results, 61..99 derivatives
inline constexpr int kClasses = menu_tables::kClasses;

inline constexpr std::size_t kTitleCapacity = data_fields::kTitle;
inline constexpr std::size_t kHintCapacity = data_fields::kHint;
inline constexpr std::size_t kHelpCapacity = data_fields::kHelp;

template <int Last>
using TextTable = IndexedTable<BoundedText, 1, Last>;

struct Catalogue {
  TextTable<2> IntroText{BoundedText(kHelpCapacity)};
  TextTable<kMenuRecords> MenuTitle{BoundedText(kTitleCapacity)};
  TextTable<kMenuRecords> MenuHint{BoundedText(kHintCapacity)};
  TextTable<kMenuRecords> MenuHelp{BoundedText(kHelpCapacity)};

  TextTable<kItems> ItemTitle{BoundedText(kTitleCapacity)};
  TextTable<kItems> ItemHint{BoundedText(kHintCapacity)};
  TextTable<kItems> ItemHelp{BoundedText(kHelpCapacity)};
  TextTable<kItems> GeneralFirstHelp{BoundedText(kHelpCapacity)};
  TextTable<kItems> PrecludedHelp{BoundedText(kHelpCapacity)};
  TextTable<kItems> Prerequisites{BoundedText(data_fields::kPrerequisites)};  // an ItemList
  // False only when the sixth line of the item's record is exactly "0".
  FlagTable<1, kItems> HasPrerequisites;

  TextTable<kClasses> ClassTitle{BoundedText(kTitleCapacity)};
  TextTable<kClasses> ClassHint{BoundedText(kHintCapacity)};
  TextTable<kClasses> ClassHelp{BoundedText(kHelpCapacity)};
};

// The three files, their messages when one cannot be opened.
inline constexpr std::string_view kMainMenuFile = "mainmenu.txt";
inline constexpr std::string_view kTitlesFile = "titles.txt";
inline constexpr std::string_view kClassesFile = "cclasses.txt";

// Reads mainmenu.txt, titles.txt and cclasses.txt (each program_dir + the
// bare name) into the catalogue. The first file that cannot be opened is the
// problem answered, and the files after it are not read.
[[nodiscard]] FileProblem LoadCatalogue(Catalogue& catalogue, std::string_view program_dir,
                                        const PathMapping& paths);

// The rules of each file on bytes already read, so they can be tested (and
// fuzzed) without the disk. Missing lines read as empty texts.
void ParseMainMenu(Catalogue& catalogue, const std::string& file_bytes);
void ParseTitles(Catalogue& catalogue, const std::string& file_bytes);
void ParseClasses(Catalogue& catalogue, const std::string& file_bytes);

}  // namespace vantolis
