/*
 * Exercises HostDiskServices against real directories, checking return values, the reason texts of
 * failures and what is left on disk. The fixture builds a scratch root and a drive table, and a
 * test asks Disks() for the services after its set-up is done. Entering a directory moves the
 * current directory of the whole process, so TearDown has to move it back. Failed copies are
 * judged by the old file's bytes and by the directory's list of names, where a leftover partial
 * file would show.
 */
#include "host/disk_services.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vantolis {
namespace {

namespace fs = std::filesystem;

// A scratch directory with drive A mapped to master/ (by a relative path)
// and C to hard/; the current directory is given back afterwards.
class HostDisksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantolis-disks.XXXXXX").string();
    // mkdtemp writes the final name over the X's in pattern, so root can be taken only after this
    // call succeeds.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    fs::create_directory(root / "master");
    fs::create_directory(root / "hard");
    start_dir = fs::current_path();
    config.drives[0] = "master";
    config.drives[2] = (root / "hard").string();
    // This directory is never created: D is a mapped drive whose target is absent, while B has no
    // mapping.
    config.drives[3] = (root / "missing").string();
  }
  void TearDown() override {
    // The current directory may lie inside root after a test, so the process leaves before the
    // tree is removed.
    fs::current_path(start_dir);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  // The last argument is the base for relative mappings: "master" becomes root/master. Changes to
  // config must come before this call.
  HostDiskServices Disks() { return HostDiskServices(config, "/home/nobody", root.string()); }
  void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Lists subdirectories as well as files. Directory iteration has no fixed order, so the names
  // are sorted before they are compared.
  [[nodiscard]] std::vector<std::string> Names(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root;
  fs::path start_dir;
  HostConfig config;
};

TEST_F(HostDisksTest, DriveSizesComeFromTheMappedDirectoryOrAreMinusOne) {
  HostDiskServices disks = Disks();
  const std::int64_t size = disks.DriveSize_bytes(DriveNumberOfLetter('c'));
  const std::int64_t free = disks.DriveFree_bytes(DriveNumberOfLetter('C'));
  EXPECT_GT(size, 0);
  EXPECT_GE(free, 0);
  EXPECT_LE(free, size);
  // Drive numbers start at 1 but config.drives starts at 0, so drive 1 is drives[0].
  EXPECT_GT(disks.DriveSize_bytes(1), 0);  // A: by its relative path
  // B is unmapped, D points to nothing, 0, 27 and -5 lie outside 1 to 26, and '1' is no letter;
  // they share the answer -1.
  for (const int drive :
       {DriveNumberOfLetter('B'), DriveNumberOfLetter('D'), 0, 27, -5, DriveNumberOfLetter('1')}) {
    SCOPED_TRACE(drive);
    EXPECT_EQ(disks.DriveSize_bytes(drive), -1);
    EXPECT_EQ(disks.DriveFree_bytes(drive), -1);
  }
}

TEST_F(HostDisksTest, RelativeDrivesKeepTheirPlaceWhenTheCurrentDirectoryChanges) {
  Write(root / "master" / "vantolis", "tutor");
  HostDiskServices disks = Disks();
  // From here a mapping resolved against the current directory would look for hard/master, which
  // does not exist.
  fs::current_path(root / "hard");
  EXPECT_TRUE(disks.CanOpenForReading("A:\\vantolis"));
  EXPECT_FALSE(disks.CanOpenForReading("A:\\vantolis.exe"));
  EXPECT_FALSE(disks.CanOpenForReading("A:\\"));  // a directory is no file
  EXPECT_FALSE(disks.CanOpenForReading("B:\\vantolis"));
}

TEST_F(HostDisksTest, EnteringAndMakingTheTutorsDirectory) {
  HostDiskServices disks = Disks();
  // kNotFound is kept apart from kFailed because only an absent directory is worth making.
  EXPECT_EQ(disks.EnterDirectory("C:\\vantolis").outcome, EnterOutcome::kNotFound);
  EXPECT_TRUE(disks.MakeDirectory("C:\\vantolis").ok);
  EXPECT_EQ(disks.EnterDirectory("C:\\vantolis").outcome, EnterOutcome::kEntered);
  // The system reports the current directory with symbolic links resolved, so the expected path is
  // made canonical too.
  EXPECT_EQ(fs::current_path(), fs::canonical(root / "hard" / "vantolis"));
  const DiskResult again = disks.MakeDirectory("C:\\vantolis");
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.reason, "File exists");

  Write(root / "hard" / "afile", "");
  const EnterResult file = disks.EnterDirectory("C:\\afile");
  // The name exists but is a file, so the answer is kFailed and not kNotFound.
  EXPECT_EQ(file.outcome, EnterOutcome::kFailed);
  EXPECT_EQ(file.reason, "Not a directory");
  EXPECT_FALSE(disks.MakeDirectory("C:\\no\\such\\parent").ok);
  EXPECT_FALSE(disks.MakeDirectory("B:\\vantolis").ok);
  EXPECT_EQ(disks.EnterDirectory("B:\\vantolis").outcome, EnterOutcome::kFailed);
}

TEST_F(HostDisksTest, ListsRegularFilesSorted) {
  Write(root / "master" / "unk45.txt", "");
  Write(root / "master" / "unk01.txt", "");
  // A directory whose name fits among the files must stay out of the list; the files were written
  // in reverse order to show the sorting.
  fs::create_directory(root / "master" / "unk02.txt");
  EXPECT_EQ(Disks().ListFiles("A:"), (std::vector<std::string>{"unk01.txt", "unk45.txt"}));
  EXPECT_TRUE(Disks().ListFiles("B:").empty());
}

TEST_F(HostDisksTest, CopyKeepsContentsAndPermissionsAndReplacesTheOldFile) {
  Write(root / "master" / "vantolis", std::string(200'000, '\x7f'));
  ::chmod((root / "master" / "vantolis").c_str(), 0755);
  Write(root / "hard" / "vantolis", "an older tutor");
  HostDiskServices disks = Disks();
  const DiskResult copied = disks.CopyFile("A:", "vantolis", "C:\\");
  ASSERT_TRUE(copied.ok) << copied.reason;
  EXPECT_EQ(Read(root / "hard" / "vantolis"), std::string(200'000, '\x7f'));
  struct stat info {};
  ASSERT_EQ(::stat((root / "hard" / "vantolis").c_str(), &info), 0);
  // Write creates files without execute permission, so 0755 can only have come from the source
  // file.
  EXPECT_EQ(info.st_mode & 0777, 0755U);
  EXPECT_EQ(Names(root / "hard"), std::vector<std::string>{"vantolis"});
}

TEST_F(HostDisksTest, AFailedCopyIsReportedAndLeavesTheOldFile) {
  Write(root / "hard" / "titles.txt", "the old titles");
  HostDiskServices disks = Disks();
  // The source is absent here; below, first the target directory and then the target drive is.
  const DiskResult missing = disks.CopyFile("A:", "titles.txt", "C:");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.reason, "No such file or directory");
  EXPECT_EQ(Read(root / "hard" / "titles.txt"), "the old titles");
  Write(root / "master" / "titles.txt", "new");
  EXPECT_FALSE(disks.CopyFile("A:", "titles.txt", "C:\\nowhere").ok);
  EXPECT_FALSE(disks.CopyFile("A:", "titles.txt", "B:").ok);
  EXPECT_EQ(Names(root / "hard"), std::vector<std::string>{"titles.txt"});
}

TEST_F(HostDisksTest, TextFilesAreReadWholeAndReplacedAtomically) {
  HostDiskServices disks = Disks();
  std::string bytes;
  const DiskResult missing = disks.ReadTextFile("C:\\vantolis.ini", bytes);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.reason, "No such file or directory");
  EXPECT_FALSE(disks.ReadTextFile("C:\\", bytes).ok);
  ASSERT_TRUE(disks.ReplaceFile("C:\\vantolis.ini", "line\r\n").ok);
  ASSERT_TRUE(disks.ReadTextFile("C:\\vantolis.ini", bytes).ok);
  // The carriage return survives both ways: neither call translates line ends.
  EXPECT_EQ(bytes, "line\r\n");
  EXPECT_FALSE(disks.ReplaceFile("C:\\nowhere\\vantolis.ini", "x").ok);
  EXPECT_EQ(Names(root / "hard"), std::vector<std::string>{"vantolis.ini"});
}

// A disk that fills while copying: a small RAM disk, where the system lets
// this test make one.
TEST_F(HostDisksTest, ADiskThatFillsDuringACopyKeepsTheOldFile) {
  const fs::path small = root / "small";
  fs::create_directory(small);
  // Mounting needs privileges, so a refusal skips the test. The 64k limit is 65,536 bytes, far
  // below the 1,000,000 bytes to be copied, yet leaves room for the short old file.
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot make a RAM disk here";
  }
  config.drives[4] = small.string();
  Write(root / "master" / "vantolis", std::string(1'000'000, 'x'));
  Write(small / "vantolis", "the old tutor");
  HostDiskServices disks = Disks();
  const DiskResult copied = disks.CopyFile("A:", "vantolis", "E:");
  // The contents vanish with the unmount, so they are read first. The checks wait until after it,
  // so that no early return leaves the disk mounted when TearDown removes the tree.
  const std::string old_bytes = Read(small / "vantolis");
  const auto names = Names(small);
  ::umount(small.c_str());
  EXPECT_FALSE(copied.ok);
  EXPECT_EQ(copied.reason, "No space left on device");
  EXPECT_EQ(old_bytes, "the old tutor");
  EXPECT_EQ(names, std::vector<std::string>{"vantolis"});
}

}  // namespace
}  // namespace vantolis
