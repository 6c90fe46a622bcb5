/*
 * Fills the catalogue from three text files in which a line's meaning depends only on its
 * position. LoadCatalogue maps and reads each file in turn and passes its bytes to the matching
 * parser, which takes the lines strictly in order. One line too many or too few in a file
 * therefore shifts every text after it.
 */
#include "tutor/records/catalogue.h"

#include "common/line_reader.h"

namespace vantolis {

void ParseMainMenu(Catalogue& c, const std::string& file_bytes) {
  LineReader lines(file_bytes);
  c.IntroText[1] = lines.ReadLine();
  c.IntroText[2] = lines.ReadLine();
  for (int k = 1; k <= kMenuRecords; ++k) {
    c.MenuTitle[k] = lines.ReadLine();
    c.MenuHint[k] = lines.ReadLine();
    c.MenuHelp[k] = lines.ReadLine();
  }
}

void ParseTitles(Catalogue& c, const std::string& file_bytes) {
  LineReader lines(file_bytes);
  for (int header = 1; header <= 6; ++header) (void)lines.ReadLine();
  for (int i = 1; i <= kItems; ++i) {
    c.ItemTitle[i] = lines.ReadLine();
    c.ItemHint[i] = lines.ReadLine();
    c.ItemHelp[i] = lines.ReadLine();
    c.GeneralFirstHelp[i] = lines.ReadLine();
    c.PrecludedHelp[i] = lines.ReadLine();
    // Compared as read, before the cut to the field's capacity.
    const std::string prerequisites = lines.ReadLine();
    c.Prerequisites[i] = prerequisites;
    c.HasPrerequisites[i] = prerequisites != "0";
  }
}

void ParseClasses(Catalogue& c, const std::string& file_bytes) {
  LineReader lines(file_bytes);
  for (int j = 1; j <= kClasses; ++j) {
    c.ClassTitle[j] = lines.ReadLine();
    c.ClassHint[j] = lines.ReadLine();
    c.ClassHelp[j] = lines.ReadLine();
  }
}

FileProblem LoadCatalogue(Catalogue& catalogue, std::string_view program_dir,
                          const PathMapping& paths) {
  using Parser = void (*)(Catalogue&, const std::string&);
  constexpr struct {
    std::string_view name;
    Parser parse;
  } kFiles[] = {
      {kMainMenuFile, ParseMainMenu},
      {kTitlesFile, ParseTitles},
      {kClassesFile, ParseClasses},
  };
  for (const auto& file : kFiles) {
    const std::string dos_path = std::string(program_dir) + std::string(file.name);
    const auto host_path = paths.ToHost(dos_path);
    const auto bytes = host_path ? ReadFileBytes(*host_path) : std::nullopt;
    // Texts parsed from earlier files stay in the catalogue when a later one fails.
    if (!bytes) return "File " + std::string(file.name) + " is not in the Vantolis directory";
    file.parse(catalogue, *bytes);
  }
  return std::nullopt;
}

}  // namespace vantolis
