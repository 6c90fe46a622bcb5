/*
 * Runs the installer's steps with scripted keys, in-memory disks and a modelled screen: finding
 * the master floppy, choosing the hard drive, and copying the files. A test queues the keys in the
 * order the questions come, calls one step, then compares its return value, the screen text and
 * what FakeDisks recorded. Keys left over or used up show whether a question was asked. Tables of
 * cases build their own presenter, console and disks, so no text or key carries over from one case
 * to the next.
 */
#include "setup/installer.h"

#include <cstring>

#include "setup/copy_list.h"
#include "tests/setup/setup_fixture.h"

namespace vantolis {
namespace {

TEST(CopyList, UnknownDataPatternMatchesAsTheCommandInterpreterDoes) {
  for (const char* name :
       {"unk01.txt", "unk99.txt", "UNK45.TXT", "unk1.txt", "unk.txt", "unkab.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsUnknownDataFileName(name));
  }
  // Three characters after "unk" are one too many, and a "?" does not stand for a dot, which rules
  // out unk.1.txt.
  for (const char* name : {"unk123.txt", "unk01.txt~", "unk01.doc", "xunk01.txt", "unk.1.txt",
                           "unk01txt", "titles.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsUnknownDataFileName(name));
  }
}

class FloppyTest : public SetupTest {};

// The limit itself still counts as a floppy: 2,000,000 bytes pass and 2,000,001 do not.
TEST_F(FloppyTest, SizeDecidesWhatIsAFloppy) {
  struct Case {
    std::int64_t size_bytes;  // -1: no such drive
    const char* message;
  };
  const Case cases[] = {
      {1'457'664, "Floppy ok."},
      {2'000'000, "Floppy ok."},
      {2'000'001, "Drive is not a floppy"},
      {-1, "Drive is not ready or does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size_bytes);
    ScriptedPresenter script;
    Console screen(script);
    FakeDisks place;
    SetupRun check(screen, place);
    // For -1 the drive is left out of the map, and the fake then reports -1 for it.
    if (c.size_bytes >= 0) place.size_bytes['A'] = c.size_bytes;
    place.AddFile("A:\\vantolis", "tutor");
    // The 'n' declines the offer to try again. When the floppy is accepted nobody asks, and that
    // key stays in the script.
    script.Key('a').Key('n');
    const bool ok = std::string_view(c.message) == "Floppy ok.";
    EXPECT_EQ(CheckMasterFloppy(check), ok ? std::optional<std::string>("A:") : std::nullopt);
    // The window starts at screen column 10, row 11: the message stands at 14, 14.
    EXPECT_EQ(screen.screen().RowText(14).substr(13, std::strlen(c.message)), c.message);
    EXPECT_EQ(script.steps_left(), ok ? 1U : 0U);  // no question after "Floppy ok."
  }
}

TEST_F(FloppyTest, TheMasterDiskIsKnownByTheTutorsProgram) {
  disks.size_bytes['A'] = 1'457'664;
  // The DOS name does not count: the file looked for is vantolis with no extension.
  disks.AddFile("A:\\vantolis.exe", "the DOS program");
  // A: is refused, 'y' asks for another try, B: does not exist, and 'n' gives up.
  presenter.Key('a').Key('y').Key('B').Key('n');
  EXPECT_EQ(CheckMasterFloppy(run), std::nullopt);
  EXPECT_TRUE(ShownAt("The disk in the floppy drive is not the VANTOLIS one", 14, 14));
  EXPECT_TRUE(ShownAt("Try again (Y/N) ?", 14, 16));
  // The second attempt, on B:, found no drive at all.
  EXPECT_EQ(disks.probed, std::vector<std::string>{"A:\\vantolis"});
  // Both messages use row 14, so the row now holds the second one, which is 36 characters long.
  EXPECT_EQ(Row(14).substr(13, 36), "Drive is not ready or does not exist");
}

TEST_F(FloppyTest, LowerCaseLetterIsEchoedAsTypedAndUsedInUpperCase) {
  GiveMasterDisk('B');
  presenter.Key('b');
  EXPECT_EQ(CheckMasterFloppy(run), "B:");
  EXPECT_TRUE(ShownAt("    Give letter of floppy drive ", 10, 12));
  // The prompt has 32 characters and starts at column 10, so the echo stands at column 42, which
  // is index 41 in the row text.
  EXPECT_EQ(Row(12).substr(41, 1), "b");
  EXPECT_TRUE(ShownAt(" Will copy files from Vantolis floppy to hard drive ", 15, 5));
  EXPECT_EQ(presenter.slept_ms(), 2000);  // "Checking drive"
}

// A: holds the right disk, yet '1' must not lead to it; it is reported like a drive that is
// absent.
TEST_F(FloppyTest, AKeyThatIsNoLetterNamesNoDrive) {
  GiveMasterDisk('A');
  presenter.Key('1').Key('n');
  EXPECT_EQ(CheckMasterFloppy(run), std::nullopt);
  EXPECT_EQ(Row(14).substr(13, 36), "Drive is not ready or does not exist");
}

class HardDriveTest : public SetupTest {};

// Exactly 3,000,000 free bytes are enough and one fewer is not. The largest case does not fit in
// 32 bits, so the size must stay 64 bits wide throughout.
TEST_F(HardDriveTest, FreeSpaceBound) {
  struct Case {
    std::int64_t free_bytes;  // -1: no such drive
    bool passes;
  };
  for (const Case c : {Case{3'000'000, true}, Case{2'999'999, false}, Case{-1, false},
                       Case{40'000'000'000, true}}) {
    SCOPED_TRACE(c.free_bytes);
    ScriptedPresenter script;
    Console screen(script);
    FakeDisks place;
    SetupRun choose(screen, place);
    if (c.free_bytes >= 0) place.free_bytes['C'] = c.free_bytes;
    script.Key('c').Key('n');
    EXPECT_EQ(ChooseHardDrive(choose),
              c.passes ? std::optional<std::string>("C:\\vantolis") : std::nullopt);
    const std::string message = "Problem with drive or insufficient space";
    // The two sides must agree: the message stands there exactly when the drive was refused.
    EXPECT_EQ(screen.screen().RowText(14).substr(13, message.size()) == message, !c.passes);
  }
}

TEST_F(HardDriveTest, AnExistingDirectoryIsEnteredUnchanged) {
  GiveHardDrive('D');
  disks.AddDirectory("D:\\vantolis");
  disks.AddFile("D:\\vantolis\\user.txt", "a student's progress");
  presenter.Key('d');
  EXPECT_EQ(ChooseHardDrive(run), "D:\\vantolis");
  EXPECT_EQ(Row(12).substr(40, 1), "d");
  // Nothing was made because entering succeeded at once, which also explains the single pause
  // below.
  EXPECT_TRUE(disks.made.empty());
  // The step returns the path with a backslash, while the fake keeps its own form with "/".
  EXPECT_EQ(disks.current_directory, "D:/vantolis");
  EXPECT_EQ(presenter.slept_ms(), 2000);  // only "Checking drive"
  EXPECT_TRUE(disks.HasFile("D:\\vantolis\\user.txt"));
}

TEST_F(HardDriveTest, AMissingDirectoryIsMadeAfterTheNotice) {
  GiveHardDrive('C');
  presenter.Key('c');
  EXPECT_EQ(ChooseHardDrive(run), "C:\\vantolis");
  EXPECT_EQ(disks.made, std::vector<std::string>{"C:/vantolis"});
  EXPECT_EQ(disks.current_directory, "C:/vantolis");
  // Two pauses of 2000 ms, one for each notice.
  EXPECT_EQ(presenter.slept_ms(), 4000);  // "Checking drive", "Now making VANTOLIS subdirectory"
}

// In the first case the directory is absent, so entering finds nothing and making it is refused.
// In the second it exists but entry is refused, so the wording is "use" and not "make".
TEST_F(HardDriveTest, ADirectoryThatCanBeNeitherEnteredNorMadeIsReported) {
  struct Case {
    const char* name;
    bool unmakeable;
    bool unenterable;
    const char* message;
  };
  const Case cases[] = {
      {"cannot be made", true, false, "Cannot make C:\\vantolis: Permission denied"},
      {"cannot be entered", false, true, "Cannot use C:\\vantolis: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPresenter script;
    Console screen(script);
    FakeDisks place;
    SetupRun choose(screen, place);
    // Well above the 3,000,000 needed, so that the run gets past the space check to the directory.
    place.free_bytes['C'] = 10'000'000;
    // The failure sets are searched without conversion, so their entries must be in the form Key
    // gives, unlike the paths passed to AddDirectory.
    if (c.unmakeable) place.unmakeable.insert("C:/vantolis");
    if (c.unenterable) {
      place.AddDirectory("C:\\vantolis");
      place.unenterable.insert("C:/vantolis");
    }
    script.Key('c').Key('n');
    EXPECT_EQ(ChooseHardDrive(choose), std::nullopt);
    const std::string message = c.message;
    EXPECT_EQ(screen.screen().RowText(14).substr(13, message.size()), message);
    EXPECT_EQ(screen.screen().RowText(16).substr(13, 17), "Try again (Y/N) ?");
    EXPECT_EQ(script.steps_left(), 0U);
  }
}

TEST_F(HardDriveTest, TryingAgainOffersAnotherDrive) {
  GiveHardDrive('E', 1'000);
  GiveHardDrive('F');
  // E: has too little space, a capital 'Y' is accepted as yes, and F: is then taken.
  presenter.Key('e').Key('Y').Key('f');
  EXPECT_EQ(ChooseHardDrive(run), "F:\\vantolis");
  EXPECT_TRUE(ShownAt("Problem with drive or insufficient space", 14, 14));
}

// Copying from A: to C:\vantolis, with what the screen showed at each copy:
// the line the presenter shows, not only the console's model of it.
std::string Trimmed(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  // A blank row has shrunk to the empty string, which is how the expected lists write it.
  return row;
}

class CopyTest : public SetupTest {
 protected:
  // The target directory is made here because CopyFiles is called directly, without
  // ChooseHardDrive, and the fake refuses to copy into a directory it does not know.
  void SetUp() override {
    GiveMasterDisk('A');
    GiveHardDrive('C');
    disks.AddDirectory("C:\\vantolis");
    // The row above the cursor as shown: blank when no line was written.
    disks.before_copy = [this](std::string_view) {
      const TextScreen& screen = presenter.shown_text();
      // An announcement ends its line before the copy starts, so it stands one row above the
      // cursor.
      line_before_copy.push_back(Trimmed(screen.RowText(screen.cursor_row - 1)));
    };
  }
  // One entry per copy attempted, in step with disks.copies; a test that copies twice clears it to
  // compare the second run alone.
  std::vector<std::string> line_before_copy;
};

TEST_F(CopyTest, FilesAreCopiedInOrderEachAnnouncedAndKaldoreOnlyAfterY) {
  for (const char answer : {'n', 'y'}) {
    SCOPED_TRACE(answer);
    disks.copies.clear();
    line_before_copy.clear();
    // The space answers "Press any key to continue"; the second key answers the question about
    // KALDORE.
    presenter.Key(' ').Key(static_cast<std::uint8_t>(answer));
    EXPECT_TRUE(CopyFiles(run, "A:", "C:\\vantolis"));
    std::vector<std::string> expected = {
        "A:unk01.txt -> C:\\vantolis",    "A:unk45.txt -> C:\\vantolis",
        "A:cclasses.txt -> C:\\vantolis", "A:mainmenu.txt -> C:\\vantolis",
        "A:titles.txt -> C:\\vantolis",   "A:vantolis -> C:\\vantolis",
        "A:vantolis.ini -> C:\\vantolis", "A:user.txt -> C:\\vantolis"};
    if (answer == 'y') expected.push_back("A:kaldore -> C:\\vantolis");
    EXPECT_EQ(disks.copies, expected);
    // Entry by entry this matches the copies above: the two unk files have no line, and from
    // cclasses.txt on the file's own name is shown.
    std::vector<std::string> announced = {
        "",  // nothing precedes the unknown data files
        "",           "A:cclasses.txt", "A:mainmenu.txt", "A:titles.txt",
        "A:vantolis", "A:vantolis.ini", "A:user.txt"};
    // The key is not echoed: the line follows the question on its row.
    if (answer == 'y') announced.push_back(" Copy this file now (Y for yes) ? A:kaldore");
    EXPECT_EQ(line_before_copy, announced);
    EXPECT_EQ(disks.FileBytes("C:\\vantolis\\titles.txt"), "contents of titles.txt");
    EXPECT_EQ(disks.HasFile("C:\\vantolis\\kaldore"), answer == 'y');
    for (const char* kept : {"vantolis.doc", "setup", "notes.txt"}) {
      EXPECT_FALSE(disks.HasFile(std::string("C:\\vantolis\\") + kept)) << kept;
    }
    EXPECT_TRUE(ShownAt(" Copy this file now (Y for yes) ? ", 1, 8));
    EXPECT_TRUE(ShownAt(" The next file is the program KALDORE.", 1, 4));
    EXPECT_TRUE(ShownAt(" Press any key to continue ", 10, 15));
    EXPECT_EQ(presenter.steps_left(), 0U);
    // The disks outlive the round, so kaldore is taken away again and cannot be mistaken for a
    // copy made by another round.
    disks.files.erase(disks.Key("C:\\vantolis\\kaldore"));
  }
}

TEST_F(CopyTest, AFailedCopyIsShownAndNothingMoreIsCopied) {
  disks.failing_copies["titles.txt"] = "No space left on device";
  // The second space dismisses the error box. With no keys left afterwards, the KALDORE question
  // cannot have been answered.
  presenter.Key(' ').Key(' ');
  EXPECT_FALSE(CopyFiles(run, "A:", "C:\\vantolis"));
  EXPECT_EQ(disks.copies.back(), "A:titles.txt -> C:\\vantolis");
  // Two unk files, cclasses.txt, mainmenu.txt and titles.txt; the fake logs the failing copy as
  // well.
  EXPECT_EQ(disks.copies.size(), 5U);
  EXPECT_TRUE(ShownAt(" Could not copy A:titles.txt to C:\\vantolis", 8, 11));
  EXPECT_TRUE(ShownAt(" No space left on device", 8, 12));
  EXPECT_TRUE(ShownAt("  (Press a key)", 8, 14));
  EXPECT_EQ(presenter.steps_left(), 0U);
}

TEST_F(CopyTest, AFileMissingOnTheMasterDiskIsAFailedCopy) {
  // No failure is arranged here: the reason comes from the fake not finding the source.
  disks.files.erase(disks.Key("A:\\user.txt"));
  presenter.Key(' ').Key(' ');
  EXPECT_FALSE(CopyFiles(run, "A:", "C:\\vantolis"));
  EXPECT_TRUE(ShownAt(" Could not copy A:user.txt to C:\\vantolis", 8, 11));
  EXPECT_TRUE(ShownAt(" No such file or directory", 8, 12));
}

// An empty match counts as an error and not as nothing to do. The unk files come first, so no copy
// has been tried yet, and the message names the pattern in place of a file.
TEST_F(CopyTest, NoUnknownDataFileIsAFailedCopy) {
  disks.files.erase(disks.Key("A:\\unk01.txt"));
  disks.files.erase(disks.Key("A:\\unk45.txt"));
  presenter.Key(' ').Key(' ');
  EXPECT_FALSE(CopyFiles(run, "A:", "C:\\vantolis"));
  EXPECT_TRUE(disks.copies.empty());
  EXPECT_TRUE(ShownAt(" Could not copy A:unk??.txt to C:\\vantolis", 8, 11));
}

TEST_F(CopyTest, HostSettingsComeAlongUnlessTheDirectoryHasItsOwn) {
  disks.AddFile("A:\\host.ini", "A=/media/floppy\r\n");
  presenter.Key(' ').Key('n');
  EXPECT_TRUE(CopyFiles(run, "A:", "C:\\vantolis"));
  // With KALDORE declined, host.ini is the last copy, and it is announced like the listed files.
  EXPECT_EQ(disks.copies.back(), "A:host.ini -> C:\\vantolis");
  EXPECT_EQ(line_before_copy.back(), "A:host.ini");

  // This overwrites the host.ini that the first run brought, giving the target different contents
  // from the master's, so an unwanted copy would show in the bytes.
  disks.AddFile("C:\\vantolis\\host.ini", "LPT1=/dev/usb/lp0\r\n");
  disks.copies.clear();
  presenter.Key(' ').Key('n');
  EXPECT_TRUE(CopyFiles(run, "A:", "C:\\vantolis"));
  // The list now ends at user.txt, as host.ini was not even attempted.
  EXPECT_EQ(disks.copies.back(), "A:user.txt -> C:\\vantolis");
  EXPECT_EQ(disks.FileBytes("C:\\vantolis\\host.ini"), "LPT1=/dev/usb/lp0\r\n");
}

}  // namespace
}  // namespace vantolis
