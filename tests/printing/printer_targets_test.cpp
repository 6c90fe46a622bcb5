// The host's printer targets: a device, a raw file and a CUPS queue, each
// answering within its time limits whatever the printer does.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/line_reader.h"
#include "host/printer_cups.h"
#include "host/printer_device.h"
#include "host/printer_file.h"

namespace vantolis {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

class PrinterTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vantolis-printers-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // An executable shell script standing in for a CUPS program.
  std::string Script(const std::string& name, const std::string& body) const {
    std::string path = Path(name);
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  fs::path dir;
};

TEST(PrinterStatusBits, ParallelAndUsbStatusesMapToTheBiosBits) {
  struct Case {
    int raw;
    std::uint8_t bios;
  } parallel[] = {
      {0xD8, 144},   // not busy, no acknowledge, selected, no error: ready
      {0x58, 16},    // busy and selected
      {0xF8, 0xB0},  // out of paper
      {0xC8, 0x80},  // deselected
      {0xD0, 0x98},  // error line active
      {0x98, 0xD0},  // acknowledge
      {0xDF, 144},   // unused low bits ignored
  };
  for (const Case& c : parallel) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(BiosStatusFromParallel(c.raw), c.bios);
  }
  EXPECT_EQ(BiosStatusFromUsb(0x18), 144);   // select, not error
  EXPECT_EQ(BiosStatusFromUsb(0x38), 0xB0);  // paper empty
  EXPECT_EQ(BiosStatusFromUsb(0x08), 0x80);  // not selected
  EXPECT_EQ(BiosStatusFromUsb(0x10), 0x98);  // error
}

TEST_F(PrinterTargets, ADeviceThatCannotBeOpenedIsNotReady) {
  PrinterDevice missing(Path("no-such-lp0"));
  EXPECT_EQ(missing.ReadStatus(), printer_status::kAbsent);
  EXPECT_EQ(missing.PrintByte('x'), printer_status::kAbsent);
  // A pipe nobody reads cannot be opened without blocking: an absent printer.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  PrinterDevice fifo(Path("fifo"));
  EXPECT_EQ(fifo.ReadStatus(), printer_status::kAbsent);
}

TEST_F(PrinterTargets, ADeviceWithoutStatusLinesIsReadyWhileItTakesBytes) {
  PrinterDevice null_device("/dev/null");
  EXPECT_EQ(null_device.ReadStatus(), printer_status::kIdle);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(null_device.PrintByte('x'), printer_status::kIdle);
  EXPECT_TRUE(null_device.EndJob());
}

TEST_F(PrinterTargets, AStalledDeviceTimesOutOnceAndThenAnswersAtOnce) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // The reader holds the pipe open but never reads: the printer is stalled.
  const int reader = ::open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
  PrinterDevice device(Path("fifo"), /*stall_time_limit_ms=*/100);
  const auto start = SteadyClock::now();
  int printed = 0;
  std::uint8_t status = 0;
  for (int i = 0; i < 60000; ++i) {
    status = device.PrintByte('x');
    if ((status & printer_status::kSelected) == 0) break;
    ++printed;
  }
  EXPECT_EQ(status, printer_status::kTimeOut);
  EXPECT_GE(printed, 4096);
  EXPECT_LT(printed, 60000);
  // The rest of the job does not wait again.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(device.PrintByte('x'), printer_status::kTimeOut);
  EXPECT_EQ(device.ReadStatus() & printer_status::kSelected, 0);
  EXPECT_LT(SteadyClock::now() - start, std::chrono::seconds(2));
  EXPECT_FALSE(device.EndJob());
  ::close(reader);
}

TEST_F(PrinterTargets, AFileTargetAppendsEveryJobAndMakesItsDirectory) {
  const std::string path = Path("prints/sub/lpt1.prn");
  PrinterFile file(path);
  EXPECT_EQ(file.ReadStatus(), printer_status::kIdle);
  const std::string first(5000, 'a');  // more than one chunk
  for (const char c : first) ASSERT_EQ(file.PrintByte(static_cast<std::uint8_t>(c)), 144);
  EXPECT_TRUE(file.EndJob());
  for (const char c : std::string("\r\nsecond\f"))
    (void)file.PrintByte(static_cast<std::uint8_t>(c));
  EXPECT_TRUE(file.EndJob());
  EXPECT_EQ(ReadFileBytes(path), first + "\r\nsecond\f");
}

TEST_F(PrinterTargets, AFileThatCannotBeWrittenIsNotReady) {
  // A directory where the file should be.
  fs::create_directories(dir / "lpt1.prn");
  PrinterFile file(Path("lpt1.prn"));
  EXPECT_FALSE(file.ReadStatus() == printer_status::kIdle);
  EXPECT_EQ(file.PrintByte('x') & printer_status::kSelected, 0);
  EXPECT_FALSE(file.EndJob());
}

TEST_F(PrinterTargets, AFileTargetThatIsAPipeOrATerminalIsRefusedAtOnce) {
  // Opening a FIFO that nobody reads for writing would wait for ever; a
  // terminal would take the printer's bytes as its controls.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string pts = ::ptsname(master);
  for (const std::string& target : {Path("fifo"), pts, std::string("/dev/null")}) {
    SCOPED_TRACE(target);
    PrinterFile file(target);
    EXPECT_NE(file.ReadStatus(), printer_status::kIdle);
    EXPECT_EQ(file.PrintByte('x') & printer_status::kSelected, 0);
    EXPECT_FALSE(file.EndJob());
  }
  // As a device target a terminal is no printer either.
  PrinterDevice device(pts);
  EXPECT_EQ(device.ReadStatus(), printer_status::kAbsent);
  ::close(master);
}

TEST_F(PrinterTargets, ACupsQueueSendsEachJobRawThroughLp) {
  const std::string job_file = Path("job.bin");
  const std::string args_file = Path("args.txt");
  CupsPrograms programs;
  programs.lp =
      Script("lp", "printf '%s\\n' \"$@\" > '" + args_file + "'\ncat > '" + job_file + "'");
  programs.lpstat = Script("lpstat", "[ \"$2\" = office ]");
  PrinterCupsQueue queue("office", programs);
  EXPECT_EQ(queue.ReadStatus(), printer_status::kIdle);
  const std::string bytes = std::string(
                                "\r\n\x1b"
                                "E",
                                4) +
                            std::string(1000, '\0') + "\f";
  for (const char c : bytes) ASSERT_EQ(queue.PrintByte(static_cast<std::uint8_t>(c)), 144);
  EXPECT_TRUE(queue.EndJob());
  EXPECT_EQ(ReadFileBytes(job_file), bytes);
  EXPECT_EQ(ReadFileBytes(args_file), "-d\noffice\n-o\nraw\n-t\nvantolis\n-s\n");
  // Nothing printed since: no job.
  fs::remove(job_file);
  EXPECT_TRUE(queue.EndJob());
  EXPECT_FALSE(fs::exists(job_file));
}

TEST_F(PrinterTargets, AMissingQueueOrAMissingLpIsNotReady) {
  CupsPrograms programs;
  programs.lp = Script("lp", "cat > /dev/null");
  programs.lpstat = Script("lpstat", "exit 1");
  PrinterCupsQueue missing_queue("nowhere", programs);
  EXPECT_FALSE(missing_queue.ReadStatus() == printer_status::kIdle);

  programs.lpstat = Script("lpstat2", "exit 0");
  programs.lp = Path("no-such-lp");
  PrinterCupsQueue missing_lp("office", programs);
  EXPECT_FALSE(missing_lp.ReadStatus() == printer_status::kIdle);
  (void)missing_lp.PrintByte('x');
  EXPECT_FALSE(missing_lp.EndJob());

  // Names lp would misread are never used.
  programs.lp = Script("lp3", "exit 0");
  for (const char* name : {"", "-d", "a b", "a/b", "a#b"}) {
    SCOPED_TRACE(name);
    PrinterCupsQueue bad(name, programs);
    EXPECT_FALSE(bad.ReadStatus() == printer_status::kIdle);
  }
}

TEST_F(PrinterTargets, ASpoolerThatDoesNotAnswerIsEndedAtTheTimeLimit) {
  CupsPrograms programs;
  programs.lp = Script("lp", "exec sleep 30");
  programs.lpstat = Script("lpstat", "exec sleep 30");
  PrinterCupsQueue queue("office", programs, /*time_limit_ms=*/200);
  const auto start = SteadyClock::now();
  EXPECT_FALSE(queue.ReadStatus() == printer_status::kIdle);
  (void)queue.PrintByte('x');
  EXPECT_FALSE(queue.EndJob());
  EXPECT_LT(SteadyClock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace vantolis
