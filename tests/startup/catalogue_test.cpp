// The catalogue files: positions, capacities, the "0" rule and the messages.
#include "tutor/records/catalogue.h"

#include <gtest/gtest.h>

#include "tests/support/stored_files.h"
#include "tests/support/tutor_fixture.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

TEST(Catalogue, MainMenuRecordsFollowTheTwoIntroductions) {
  Catalogue c;
  ParseMainMenu(c, testing_support::MainMenuFile() + "line 36\r\n");
  EXPECT_EQ(c.IntroText[1], "intro 1");
  EXPECT_EQ(c.IntroText[2], "intro 2");
  EXPECT_EQ(c.MenuTitle[1], "title 1");
  EXPECT_EQ(c.MenuHint[6], "hint 6");
  EXPECT_EQ(c.MenuHelp[11], "help 11");
  EXPECT_EQ(c.MenuTitle[12], "");  // outside the table: empty, and no harm done
}

TEST(Catalogue, TextsAreCutToTheirFieldsCapacity) {
  const std::string fifty(50, 't'), eighty(80, 'h'), three_hundred(300, 'x');
  Catalogue c;
  // The lines go to the two introductions, then to title, hint and help of entry 1. Texts of 300
  // characters are cut to 255, the 50 to 40 and the 80 to 75.
  ParseMainMenu(c, JoinCrLfLines({three_hundred, "", fifty, eighty, three_hundred}));
  EXPECT_EQ(c.IntroText[1].str(), std::string(255, 'x'));
  EXPECT_EQ(c.MenuTitle[1].str(), std::string(40, 't'));
  EXPECT_EQ(c.MenuHint[1].str(), std::string(75, 'h'));
  EXPECT_EQ(c.MenuHelp[1].str(), std::string(255, 'x'));
  EXPECT_EQ(c.MenuTitle[2], "");  // missing lines read as empty texts
}

TEST(Catalogue, TitlesSkipTheHeaderAndReadSixLinesAnItem) {
  Catalogue c;
  ParseTitles(c, testing_support::TitlesFile());
  EXPECT_EQ(c.ItemTitle[1], "title 1");
  EXPECT_EQ(c.ItemHint[1], "hint 1");
  EXPECT_EQ(c.ItemHelp[50], "help 50");
  EXPECT_EQ(c.GeneralFirstHelp[61], "general first 61");
  EXPECT_EQ(c.PrecludedHelp[99], "precluded 99");
  EXPECT_EQ(c.Prerequisites[99], "0");
  EXPECT_FALSE(c.HasPrerequisites[99]);
}

TEST(Catalogue, OnlyTheExactTextZeroMeansNoPrerequisites) {
  const std::string long_list = "0" + std::string(49, ' ');  // "0" and blanks, cut to 40
  Catalogue c;
  // The whole line is compared with 0, without trimming: a zero with a blank after it, and even an
  // empty line, count as having prerequisites.
  ParseTitles(c, testing_support::TitlesFile(
                     {{12, "0"}, {13, "0405"}, {14, "0 "}, {15, ""}, {16, long_list}}));
  EXPECT_FALSE(c.HasPrerequisites[12]);
  EXPECT_TRUE(c.HasPrerequisites[13]);
  EXPECT_EQ(c.Prerequisites[13], "0405");
  EXPECT_TRUE(c.HasPrerequisites[14]);
  EXPECT_TRUE(c.HasPrerequisites[15]);
  EXPECT_TRUE(c.HasPrerequisites[16]);  // compared before the cut
  EXPECT_EQ(c.Prerequisites[16].size(), 40U);

  // A file that ends early: the missing sixth lines are empty, so true.
  Catalogue short_file;
  // Twelve lines: the header and item 1, whose sixth line is 0. Item 2 has no lines at all.
  ParseTitles(short_file, JoinCrLfLines({"h", "h", "h", "h", "h", "h", "t1", "", "", "", "", "0"}));
  EXPECT_FALSE(short_file.HasPrerequisites[1]);
  EXPECT_TRUE(short_file.HasPrerequisites[2]);
  EXPECT_EQ(short_file.ItemTitle[2], "");
}

TEST(Catalogue, ClassesHaveNoHeaderAndLfOnlyLinesRead) {
  Catalogue c;
  std::string lf_only = testing_support::ClassesFile();
  // A reader that split at CR LF alone would now take the whole file for one line.
  std::erase(lf_only, '\r');
  ParseClasses(c, lf_only);
  EXPECT_EQ(c.ClassTitle[1], "class 1");
  EXPECT_EQ(c.ClassHint[17], "class hint 17");
  EXPECT_EQ(c.ClassHelp[17], "class help 17");
}

class LoadCatalogueTest : public TutorFixture {
 protected:
  // The tests of failure call this first and then take away or replace one file, so that file is
  // the sole cause.
  void WriteAll() {
    WriteFile("mainmenu.txt", testing_support::MainMenuFile());
    WriteFile("titles.txt", testing_support::TitlesFile());
    WriteFile("cclasses.txt", testing_support::ClassesFile());
  }
};

TEST_F(LoadCatalogueTest, ReadsTheThreeFilesFromTheProgramDirectory) {
  WriteAll();
  LoadCatalogue(*tutor);
  EXPECT_FALSE(tutor->run.QuitRequested);
  EXPECT_EQ(tutor->catalogue.MenuTitle[6], "title 6");
  EXPECT_EQ(tutor->catalogue.ItemTitle[99], "title 99");
  EXPECT_EQ(tutor->catalogue.ClassTitle[17], "class 17");
}

TEST_F(LoadCatalogueTest, OnlyTheFirstMissingFileIsReported) {
  struct Case {
    std::string missing;
    std::string message;
  } cases[] = {
      {"mainmenu.txt", "File mainmenu.txt is not in the Vantolis directory"},
      {"titles.txt", "File titles.txt is not in the Vantolis directory"},
      {"cclasses.txt", "File cclasses.txt is not in the Vantolis directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    // A new start for each case, so that a quit request or a catalogue left by the case before can
    // not decide this one.
    TearDown();
    SetUp();
    WriteAll();
    std::filesystem::remove(PathOf(c.missing));
    presenter.Enter();
    LoadCatalogue(*tutor);
    EXPECT_TRUE(tutor->run.QuitRequested);
    EXPECT_EQ(RowAtWait(presenter.screens_at_waits().size() - 1, 1).substr(0, c.message.size()),
              c.message);
    // The classes are read last, so an empty title shows that loading stopped at the missing file,
    // though cclasses.txt was there in the first two cases.
    EXPECT_EQ(tutor->catalogue.ClassTitle[1], "");
  }
}

TEST_F(LoadCatalogueTest, ADirectoryInPlaceOfAFileCountsAsMissing) {
  WriteAll();
  std::filesystem::remove(PathOf("titles.txt"));
  // The name still exists, so a test for existence alone would let this pass.
  std::filesystem::create_directory(PathOf("titles.txt"));
  presenter.Enter();
  LoadCatalogue(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
}

}  // namespace
}  // namespace vantolis
