/*
 * Turns the menu, item and class sources into one Catalogue, and that into the lines of three text
 * files. LoadCatalogue runs a reader for each source, which checks that its records are complete
 * and stores its path for later messages; the screen fit comes last because it needs titles from
 * all three. Texts become code page 437 as they are read, one byte to a character, so a title's
 * size is its width in columns. The first fault throws and ends the load. The functions that
 * produce lines check nothing themselves.
 */
#include "tools/unkmake/catalogue_source.h"

#include "common/data_fields.h"
#include "common/menu_line_layout.h"
#include "common/text_screen.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/compiled_text.h"
#include "tools/unkmake/menu_structure.h"
#include "tools/unkmake/source_table.h"

namespace vantolis::unkmake {

namespace {

constexpr std::size_t kTitleCapacity = data_fields::kTitle;
constexpr std::size_t kHintCapacity = data_fields::kHint;
constexpr std::size_t kHelpCapacity = data_fields::kHelp;

std::string Text(SourceTable& t, const std::string& key, std::size_t capacity) {
  return CompiledText(t.String(key), capacity, t.source(), t.FieldName(key));
}

CatalogueRecord ReadRecord(SourceTable& t) {
  CatalogueRecord r;
  r.title = Text(t, "title", kTitleCapacity);
  r.hint = Text(t, "hint", kHintCapacity);
  r.help = Text(t, "help", kHelpCapacity);
  return r;
}

// The range is tested on the long, before the cast, so an outsized number is refused rather than
// cut. Callers use the result as an array index without another test.
int Number(SourceTable& t, int low, int high) {
  const long n = t.Integer("number");
  if (n < low || n > high) {
    t.Fail("number", "must be " + std::to_string(low) + " to " + std::to_string(high));
  }
  return static_cast<int>(n);
}

// Meant for 0 to 99: 7 gives "07", 45 gives "45".
std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// An array of exactly N texts at `key`, each compiled at the help capacity.
template <std::size_t N>
void ReadFixedTexts(SourceTable& t, const std::string& path, const std::string& key,
                    const char* count_rule, std::array<std::string, N>& texts) {
  const auto given = t.StringArray(key);
  // Tested before the loop, which reads N elements by index.
  if (given.size() != N) t.Fail(key, count_rule);
  for (std::size_t k = 0; k < N; ++k) {
    texts[k] = CompiledText(given[k], kHelpCapacity, path, key + "[" + std::to_string(k + 1) + "]");
  }
}

void ReadMenus(Catalogue& c, const std::string& path) {
  const auto document = ParseTomlFile(path);
  SourceTable t(document, path, "");
  ReadFixedTexts(t, path, "intro", "must hold the two introductions", c.intro);
  auto menus = t.Tables("menu");
  // Menu records carry no number. Position decides which record is which, so a missing or extra
  // one would shift those after it.
  if (menus.size() != static_cast<std::size_t>(menu_tables::kMenuRecords)) {
    t.Fail("menu", "must hold the " + std::to_string(menu_tables::kMenuRecords) +
                       " menu records, in record order");
  }
  for (std::size_t k = 0; k < menus.size(); ++k) {
    c.menus[k + 1] = ReadRecord(menus[k]);
    menus[k].Finish();
  }
  t.Finish();
  c.menus_source = path;
}

void ReadItems(Catalogue& c, const std::string& path) {
  const auto document = ParseTomlFile(path);
  SourceTable t(document, path, "");
  ReadFixedTexts(t, path, "header", "must hold six lines", c.header);
  // One flag for each item number. Together with the loop after the reading it makes each item
  // appear exactly once, in whatever order the source lists them.
  std::array<bool, kLastItem + 1> seen{};
  for (auto item : t.Tables("item")) {
    const int n = Number(item, kFirstItem, kLastItem);
    if (seen[n]) item.Fail("number", "item " + std::to_string(n) + " is given twice");
    seen[n] = true;
    ItemRecord& r = c.items[n];
    // Assigns the three base fields only; those that ItemRecord adds are filled one by one below.
    static_cast<CatalogueRecord&>(r) = ReadRecord(item);
    r.general_first_help = Text(item, "general_first_help", kHelpCapacity);
    r.precluded_help = Text(item, "precluded_help", kHelpCapacity);
    r.prerequisites.clear();
    for (const long p : item.IntegerArray("prerequisites")) {
      // An item cannot require itself. The range test also keeps each number to two digits.
      if (p < kFirstItem || p > kLastItem || p == n)
        item.Fail("prerequisites", "item " + std::to_string(p) + " cannot be a prerequisite");
      // Numbers are joined without a separator, so [7, 45] becomes "0745"; the leading zero is
      // what keeps the pairs aligned.
      r.prerequisites += TwoDigits(static_cast<int>(p));
    }
    // One character long, so it cannot be mistaken for a list of two-digit numbers.
    if (r.prerequisites.empty()) r.prerequisites = "0";
    if (r.prerequisites.size() > data_fields::kPrerequisites) {
      item.Fail("prerequisites", "at most 20 items fit the 40-character list");
    }
    item.Finish();
  }
  // Reported on the whole document, as a missing item has no table of its own.
  for (int n = kFirstItem; n <= kLastItem; ++n) {
    if (!seen[n]) t.Fail("item", "item " + std::to_string(n) + " has no record");
  }
  t.Finish();
  c.items_source = path;
}

void ReadClasses(Catalogue& c, const std::string& path) {
  const auto document = ParseTomlFile(path);
  SourceTable t(document, path, "");
  std::array<bool, menu_tables::kClasses + 1> seen{};
  for (auto record : t.Tables("class")) {
    const int n = Number(record, 1, menu_tables::kClasses);
    if (seen[n]) record.Fail("number", "class " + std::to_string(n) + " is given twice");
    seen[n] = true;
    c.classes[n] = ReadRecord(record);
    record.Finish();
  }
  for (int n = 1; n <= menu_tables::kClasses; ++n) {
    if (!seen[n]) t.Fail("class", "class " + std::to_string(n) + " has no record");
  }
  t.Finish();
  c.classes_source = path;
}

int Length(const std::string& s) {
  return static_cast<int>(s.size());
}

}  // namespace

Catalogue LoadCatalogue(const std::string& directory) {
  Catalogue c;
  ReadMenus(c, directory + "/menus.toml");
  ReadItems(c, directory + "/items.toml");
  ReadClasses(c, directory + "/classes.toml");
  CheckScreenFit(c);
  return c;
}

// Works out where each box would open and end from title lengths alone. Left edges are computed
// from the main menu titles, so a longer menu title can make a box fail whose own titles did not
// change.
void CheckScreenFit(const Catalogue& c) {
  menu_line::TitleLengths line{};
  for (int k = 1; k <= menu_line::kItems; ++k) {
    line[static_cast<std::size_t>(k - 1)] = Length(c.menus[k].title);
  }
  const int line_end = menu_line::LineEnd(line);
  if (line_end > kScreenColumns) {
    throw CompileError(c.menus_source, "menu[1..6].title",
                       "the main menu line would reach column " + std::to_string(line_end));
  }
  auto item_lengths = [&](const std::vector<int>& items) {
    std::vector<int> lengths;
    lengths.reserve(items.size());
    for (int i : items) lengths.push_back(Length(c.items[i].title));
    return lengths;
  };
  // The last column itself still fits. The description tells the boxes apart, since several draw
  // their titles from the same source file.
  auto check = [](int left, const std::vector<int>& lengths, const std::string& source,
                  const std::string& what) {
    const int right = BoxRightColumn(left, lengths);
    if (right > kScreenColumns) {
      throw CompileError(source, what,
                         "the box opens at column " + std::to_string(left) +
                             " and would reach column " + std::to_string(right) +
                             "; shorten its titles");
    }
  };
  const int data_left = menu_line::BoxLeft(line, 1);
  check(data_left, item_lengths(kDataBoxGroups12), c.items_source,
        "item titles of the data box (groups 1 and 2)");
  check(data_left, item_lengths(kDataBoxGroup3), c.items_source,
        "item titles of the data box (group 3)");
  // The class box opens under two menu items, at two left edges, so one list of lengths is tested
  // twice.
  std::vector<int> class_lengths;
  class_lengths.reserve(kClassBoxOrder.size());
  for (int k : kClassBoxOrder) class_lengths.push_back(Length(c.classes[k].title));
  const int tests_left = menu_line::BoxLeft(line, 2);
  const int derivatives_left = menu_line::BoxLeft(line, 3);
  check(tests_left, class_lengths, c.classes_source,
        "class titles (class box of main-menu item 2)");
  check(derivatives_left, class_lengths, c.classes_source,
        "class titles (class box of main-menu item 3)");
  // Each class has its own test box and derivative box, tested at the same left edges as the class
  // box.
  for (int k = 1; k <= menu_tables::kClasses; ++k) {
    check(tests_left, item_lengths(kClassMenus[k].tests), c.items_source,
          "item titles of the test box of class " + std::to_string(k));
    check(derivatives_left, item_lengths(kClassMenus[k].derivatives), c.items_source,
          "item titles of the derivative box of class " + std::to_string(k));
  }
  const int user_left = menu_line::BoxLeft(line, 5);
  std::vector<int> user_lengths;
  user_lengths.reserve(kUserCommandRecords.size());
  for (int r : kUserCommandRecords) user_lengths.push_back(Length(c.menus[r].title));
  check(user_left, user_lengths, c.menus_source, "menu[7..11].title (the fifth item's box)");
}

// Two introductions, then title, hint and help of 11 records: 2 + 11 x 3 = 35 lines.
std::vector<std::string> MainMenuLines(const Catalogue& c) {
  std::vector<std::string> lines = {c.intro[0], c.intro[1]};
  for (int k = 1; k <= menu_tables::kMenuRecords; ++k) {
    lines.push_back(c.menus[k].title);
    lines.push_back(c.menus[k].hint);
    lines.push_back(c.menus[k].help);
  }
  return lines;
}

// Six header lines and six texts for each of 99 items: 6 + 99 x 6 = 600. An empty text still takes
// its line, so later positions do not move.
std::vector<std::string> TitlesLines(const Catalogue& c) {
  std::vector<std::string> lines(c.header.begin(), c.header.end());
  for (int i = kFirstItem; i <= kLastItem; ++i) {
    const auto& r = c.items[i];
    for (const auto* text :
         {&r.title, &r.hint, &r.help, &r.general_first_help, &r.precluded_help, &r.prerequisites}) {
      lines.push_back(*text);
    }
  }
  return lines;
}

// Index 0 is skipped; 17 classes with 3 texts each make 51 lines.
std::vector<std::string> ClassesLines(const Catalogue& c) {
  std::vector<std::string> lines;
  for (int k = 1; k <= menu_tables::kClasses; ++k) {
    lines.push_back(c.classes[k].title);
    lines.push_back(c.classes[k].hint);
    lines.push_back(c.classes[k].help);
  }
  return lines;
}

}  // namespace vantolis::unkmake
