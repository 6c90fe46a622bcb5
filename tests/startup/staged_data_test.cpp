// The program directory the build stages: every file the tutor reads there
// reads by its rules, the unknowns' accepted names included.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/line_reader.h"
#include "common/name_key.h"
#include "tutor/records/catalogue.h"
#include "tutor/records/load_unknown.h"
#include "tutor/records/progress_file.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

// VANTOLIS_STAGE_DIR is not defined here: the build has to supply it as a path literal.
const std::filesystem::path kStage = VANTOLIS_STAGE_DIR;

// An unreadable file is a non-fatal failure and yields empty bytes, so the caller still goes on to
// parse them and may report further failures for the same file.
std::string Bytes(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path.string());
  EXPECT_TRUE(bytes.has_value()) << path;
  return bytes.value_or("");
}

TEST(StagedData, EveryUnknownFileReadsWholeWithItsNames) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kStage)) {
    const std::string name = entry.path().filename().string();
    // Nine characters with "unk" in front and ".txt" from index 5 leave two for the number, as in
    // unk05.txt. The size test comes first because substr(5) throws on a name shorter than five.
    if (name.size() != 9 || name.rfind("unk", 0) != 0 || name.substr(5) != ".txt") continue;
    SCOPED_TRACE(name);
    ++files;
    UnknownData unknown;
    EXPECT_EQ(ParseUnknown(unknown, Bytes(entry.path()), NameKey()), "");
    EXPECT_GE(unknown.AcceptedNameCount, 1);
    for (int k = 1; k <= unknown.AcceptedNameCount; ++k) {
      const std::string& accepted = unknown.AcceptedName[k].str();
      EXPECT_FALSE(accepted.empty());
      for (const char c : accepted) {
        // Digits, hyphens and blanks pass, as in "1-CHLOROBUTANE"; bytes above 126 fail whether
        // char is signed or not.
        EXPECT_TRUE(c >= ' ' && c <= '~' && !(c >= 'a' && c <= 'z'))
            << "accepted name " << k << " is not plain capitals: " << accepted;
      }
    }
    EXPECT_FALSE(unknown.Description.empty());
  }
  if (files == 0) GTEST_SKIP() << "no unknown data files staged";
}

TEST(StagedData, TheCatalogueAndTheNewStudentsProgressFileRead) {
  // Once titles.txt is staged the other two catalogue files must be there too, since Bytes reports
  // a missing one.
  if (!std::filesystem::exists(kStage / "titles.txt")) GTEST_SKIP() << "no catalogue staged";
  Catalogue c;
  ParseMainMenu(c, Bytes(kStage / "mainmenu.txt"));
  ParseTitles(c, Bytes(kStage / "titles.txt"));
  ParseClasses(c, Bytes(kStage / "cclasses.txt"));
  // The highest entry of each table is checked because it is read last.
  EXPECT_FALSE(c.MenuTitle[11].empty());
  EXPECT_FALSE(c.ItemTitle[99].empty());
  EXPECT_FALSE(c.ClassTitle[17].empty());
  if (std::filesystem::exists(kStage / "user.txt")) {
    UserProgress p;
    EXPECT_EQ(ParseProgress(p, Bytes(kStage / "user.txt")), ProgressParse::kOk);
    // Unknown numbers take two digits each, so two characters are one assigned unknown.
    EXPECT_GE(p.AssignedUnknowns.size(), 2U);
  }
}

}  // namespace
}  // namespace vantolis
