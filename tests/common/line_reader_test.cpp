/*
 * Checks how files are read into lines and how they are written back. The reader tests work on
 * strings in memory; the others use real files, each in a temporary directory named after the
 * process so that parallel runs do not collide, and removed at the end. Write tests look at the
 * directory or the error text as well as the result, since leftovers and refusals matter as much
 * as the bytes.
 */
#include "common/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/text_writer.h"

namespace vantolis {
namespace {

TEST(LineReader, EndsLinesAtCrLfCrOrLfAndStopsAtCtrlZ) {
  // The literal is split after \x1a because a following f would be read as another hex digit of
  // the escape.
  LineReader r(
      std::string("a\r\nb\rc\nd\r\n\r\ne\x1a"
                  "f\r\n"));
  EXPECT_EQ(r.ReadLine(), "a");
  EXPECT_EQ(r.ReadLine(), "b");
  EXPECT_EQ(r.ReadLine(), "c");
  EXPECT_EQ(r.ReadLine(), "d");
  EXPECT_EQ(r.ReadLine(), "");
  EXPECT_EQ(r.ReadLine(), "e");
  // The end is reported although "f" and its line end still follow the Ctrl-Z.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadLine(), "");  // past the end: empty lines
}

TEST(LineReader, KeepsBytesAndBoundsLongLines) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte, where a plain literal would end the string.
  const std::string bytes = std::string(300, 'x') + "\r\nsecond\0\xE9\n"s;
  LineReader r(bytes, 255);
  EXPECT_EQ(r.ReadLine(), std::string(255, 'x'));
  // The 45 characters past the bound are dropped and do not come back as a line of their own. The
  // length 8 counts six letters, the zero byte and 0xE9.
  EXPECT_EQ(r.ReadLine(), std::string("second\0\xE9", 8));
}

TEST(LineReader, AFileWithoutFinalLineEndOrOfZeroBytes) {
  LineReader r("last");
  EXPECT_EQ(r.ReadLine(), "last");
  EXPECT_TRUE(r.AtEnd());
  // Zero bytes hold no line at all, so the end is reached before the first read.
  LineReader empty("");
  EXPECT_TRUE(empty.AtEnd());
  EXPECT_EQ(empty.ReadLine(), "");
}

TEST(ReadWholeFile, AFileOverTheBoundIsRefusedWholeNeverReadInPart) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("vantolis-bound-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "user.txt").string();
  const struct {
    std::size_t size;
    FileRead outcome;
  } cases[] = {{0, FileRead::kRead},
               {40000, FileRead::kRead},  // exactly the bound, over several reads
               {40001, FileRead::kTooLarge},
               {100000, FileRead::kTooLarge}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // The temporary stream closes at the end of the statement, so the whole file is written before
    // it is read back.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(c.size, 'x');
    const FileBytes file = ReadWholeFile(path, 40000);
    EXPECT_EQ(file.outcome, c.outcome);
    // A refused file hands over no bytes, so a caller cannot mistake a beginning for the whole.
    EXPECT_EQ(file.bytes.size(), c.outcome == FileRead::kRead ? c.size : 0U);
    EXPECT_EQ(ReadFileBytes(path, 40000).has_value(), c.outcome == FileRead::kRead);
  }
  EXPECT_EQ(ReadWholeFile((dir / "missing").string()).outcome, FileRead::kCannotOpen);
  EXPECT_EQ(ReadWholeFile(dir.string()).outcome, FileRead::kCannotOpen);  // a directory
  std::filesystem::remove_all(dir);
}

TEST(TextWriter, ReplacesAtomicallyAndAppends) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("vantolis-writer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "f.txt").string();
  ASSERT_TRUE(ReplaceFileAtomically(path, JoinCrLfLines({"one", "two"})).ok);
  EXPECT_EQ(*ReadFileBytes(path), "one\r\ntwo\r\n");
  ASSERT_TRUE(AppendAndFlush(path, "three\r\n").ok);
  EXPECT_EQ(*ReadFileBytes(path), "one\r\ntwo\r\nthree\r\n");
  // The missing directory is not created, and the count below shows that the failed save left
  // nothing beside f.txt either.
  EXPECT_FALSE(ReplaceFileAtomically((dir / "missing" / "f.txt").string(), "x").ok);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1U);  // no temporary left behind
  std::filesystem::remove_all(dir);
}

TEST(TextWriter, ASaveRemovesTheTemporariesThatKilledSavesOfItsFileLeft) {
  namespace fs = std::filesystem;
  const auto dir = fs::temp_directory_path() / ("vantolis-stale-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto touch = [&](const std::string& name) { std::ofstream(dir / name) << "partial"; };
  // A leftover is known by the target's full name, ".vantolis-save-" and six characters. The names
  // after the first two each miss one part of that and must survive.
  touch("user.txt.vantolis-save-a1B2c3");       // left by a killed save of user.txt
  touch("user.txt.vantolis-save-Zz9yY8");       // and another
  touch("unksdone.txt.vantolis-save-a1B2c3");   // another file's
  touch("user.txt.vantolis-save-toolongname");  // not one of ours
  touch("user.txt.bak");
  ASSERT_TRUE(ReplaceFileAtomically((dir / "user.txt").string(), "new\r\n").ok);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"unksdone.txt.vantolis-save-a1B2c3", "user.txt",
                                            "user.txt.bak", "user.txt.vantolis-save-toolongname"}));
  fs::remove_all(dir);
}

TEST(TextWriter, AppendingToAPipeOrADeviceIsRefusedWithoutWaiting) {
  // A FIFO named unksdone.txt with no reader would hold the open for ever.
  const auto dir =
      std::filesystem::temp_directory_path() / ("vantolis-append-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "unksdone.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The null device would accept the record and lose it, so a successful write there would prove
  // nothing.
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    const WriteResult result = AppendAndFlush(path, "a record\r\n");
    EXPECT_FALSE(result.ok);
    // The exact text shows that the kind of file was the reason, not a failed open.
    EXPECT_EQ(result.error, "not a regular file");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vantolis
