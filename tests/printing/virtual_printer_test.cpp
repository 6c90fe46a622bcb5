// The virtual printer as the tests' oracle: every spectrum of the fixture
// unknown printed from under its prompt, in each printer language, comes out
// of the virtual printer as a PNG holding exactly the printed screen rows.

#include "host/virtual_printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/line_reader.h"
#include "host/png_image.h"
#include "host/printer_cups.h"
#include "host/printer_device.h"
#include "host/printer_file.h"
#include "host/printer_targets.h"
#include "tests/graphics/graphics_fixture.h"
#include "tutor/graphics/spectra.h"
#include "tutor/screen/spectrum_plots.h"

namespace vantolis {
namespace {

namespace fs = std::filesystem;
using testing_graphics::Fixture;
using testing_graphics::FixtureSpectra;

// Gives each test its own directory path, built from the process id and the test name so that
// parallel runs do not meet. The path is only cleared, not created: a test that needs files there
// beforehand makes it first, and otherwise the printers make it when they print.
class VirtualPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vantolis-vprinter-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// Whether the page pixel is inked, by the rules of the printer type: the
// LaserJet prints screen rows 0 to 331 twice at 100 x 100 dpi; the Epson
// printers rows 0 to 330 in 42 bands at 120 x 72 dpi, shown with square dots.
bool ExpectedInk(std::string_view type, const IndexedImage& screen, int x, int y) {
  if (type == "HP") return screen.At(x, y / 2) != 0;
  // Five page rows cover three screen rows: page rows 0 to 4 give 0, 0, 1, 1, 2. Page row 551 is
  // still screen row 330; from 552 on the page must be white.
  const int row = y * 72 / 120;
  return row <= 330 && screen.At(x, row) != 0;
}

void ExpectPageOfScreen(const std::string& png, std::string_view type, const IndexedImage& screen) {
  std::string error;
  const auto page = ReadPng(png, &error);
  ASSERT_TRUE(page) << error;
  ASSERT_EQ(page->width, 640);
  // The 336 Epson rows at 72 dpi become 336 * 120 / 72 = 560 rows of square dots.
  ASSERT_EQ(page->height, type == "HP" ? 664 : 560);
  // Ink mismatches are counted, so that a shifted page reports one number instead of thousands of
  // failures.
  int wrong = 0;
  for (int y = 0; y < page->height; ++y) {
    for (int x = 0; x < page->width; ++x) {
      const bool ink = page->At(x, y) == 0;
      if (ink != ExpectedInk(type, screen, x, y)) ++wrong;
      if (!ink) {
        EXPECT_EQ(page->At(x, y), 15);  // white paper
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The base class, with its host, is built before `printer` exists, so the port can be set only in
// the constructor body.
struct PrintingRig : testing_graphics::TutorRig {
  explicit PrintingRig(const fs::path& dir) : printer(dir.string(), "lpt1") {
    host.printer_ports = PrinterPorts(&printer, nullptr);
  }
  VirtualPrinter printer;
};

TEST_F(VirtualPrinterTest, EverySpectrumPrintsAsItsScreenRowsInEachLanguage) {
  const FixtureSpectra& f = Fixture();
  // Wraps the four drawing calls, which take different spectrum data, in one signature so that a
  // single loop can run them against each printer type.
  const std::function<void(Tutor&, const PromptOptions&, bool&)> plots[] = {
      [&](Tutor& t, const PromptOptions& o, bool& h) {
        h = DrawPmrSpectrum(t.screen, f.pmr_caption, f.pmr1, f.pmr2, f.pmr3, f.pmr4, o);
      },
      [&](Tutor& t, const PromptOptions& o, bool& h) {
        h = DrawMassSpectrum(t.screen, f.mass_caption, f.mass, o);
      },
      [&](Tutor& t, const PromptOptions& o, bool& h) {
        h = DrawIrSpectrum(t.screen, f.ir_caption, f.ir1, f.ir2, o);
      },
      [&](Tutor& t, const PromptOptions& o, bool& h) {
        h = DrawCnmrSpectrum(t.screen, f.carbon_caption, f.carbon, o);
      },
  };
  int plot_number = 0;
  for (const auto& plot : plots) {
    ++plot_number;
    for (const char* type : {"HP", "EP8", "EP24"}) {
      SCOPED_TRACE(std::string(type) + " plot " + std::to_string(plot_number));
      // A separate directory for each combination keeps the expected file number at 0001.
      const fs::path out = dir / (type + std::to_string(plot_number));
      PrintingRig rig(out);
      // The keys must be queued before the plot starts, since its prompt takes them before the
      // call returns; with none left the scripted presenter throws.
      rig.presenter.Key('p').Key(' ');
      bool help_shown = false;
      plot(rig.tutor, PromptOptions{"help", false, Lpt::kLpt1, ParseGraphicsPrinter(type)},
           help_shown);
      ASSERT_EQ(rig.printer.files().size(), 1U);
      EXPECT_EQ(rig.printer.files().front(), out.string() + "/lpt1-0001.png");
      // The page is compared with the picture the presenter last showed, not with a stored image,
      // so this test judges the printing and not the drawing.
      ExpectPageOfScreen(rig.printer.files().front(), type, rig.presenter.last_picture());
    }
  }
}

TEST_F(VirtualPrinterTest, TextJobsBecomeTextFilesNumberedOnFromThoseThere) {
  fs::create_directories(dir);
  { std::ofstream(dir / "lpt2-0041.png") << "old"; }
  // The stream above is a temporary, closed at the end of its statement, so the old file is
  // complete by now. Numbering runs across extensions: a .png numbered 41 makes the next text file
  // 42.
  VirtualPrinter printer(dir.string(), "lpt2");
  EXPECT_EQ(printer.ReadStatus(), printer_status::kIdle);
  for (const char c :
       std::string("This unknown is a liquid\r\n\r\n*Colour*\r\nColourless\r\n\r\n\f\r\n")) {
    (void)printer.PrintByte(static_cast<std::uint8_t>(c));
  }
  EXPECT_TRUE(printer.EndJob());
  ASSERT_EQ(printer.files().size(), 1U);
  EXPECT_EQ(printer.files().front(), (dir / "lpt2-0042.txt").string());
  // The job's bytes whole, its closing form feed and line end too.
  EXPECT_EQ(ReadFileBytes(printer.files().front()),
            "This unknown is a liquid\r\n\r\n*Colour*\r\nColourless\r\n\r\n\f\r\n");
  // A job of line ends alone leaves no file.
  (void)printer.PrintByte(13);
  (void)printer.PrintByte(10);
  // Ending the job succeeds even though nothing is filed; an empty printout is not a failure.
  EXPECT_TRUE(printer.EndJob());
  EXPECT_EQ(printer.files().size(), 1U);
}

// Two tutors printing into one directory (two students on one computer)
// never file a printout under a name the other has taken.
TEST_F(VirtualPrinterTest, TwoPrintersOnOneDirectoryKeepEachOthersFiles) {
  auto print = [](VirtualPrinter& printer, std::string_view text) {
    for (const char c : text) (void)printer.PrintByte(static_cast<std::uint8_t>(c));
    EXPECT_TRUE(printer.EndJob());
  };
  // Both printers are built before either prints, and their jobs alternate. A number fixed at
  // construction, or counted on from a printer's own last file, would therefore collide: the first
  // printer's second job would take 2, which the second printer already holds.
  VirtualPrinter first(dir.string(), "lpt1");
  VirtualPrinter second(dir.string(), "lpt1");
  print(first, "first student, page 1\r\n");
  print(second, "second student\r\n");
  print(first, "first student, page 2\r\n");
  ASSERT_EQ(first.files().size(), 2U);
  ASSERT_EQ(second.files().size(), 1U);
  EXPECT_EQ(ReadFileBytes(first.files()[0]), "first student, page 1\r\n");
  EXPECT_EQ(ReadFileBytes(second.files()[0]), "second student\r\n");
  EXPECT_EQ(ReadFileBytes(first.files()[1]), "first student, page 2\r\n");
  EXPECT_NE(first.files()[1], second.files()[0]);
}

TEST_F(VirtualPrinterTest, ADirectoryThatCannotBeMadeIsAPrinterThatIsNotReady) {
  fs::create_directories(dir);
  { std::ofstream(dir / "file") << "x"; }
  // A plain file stands where a parent directory is needed, so making the path fails whatever
  // rights the user has.
  VirtualPrinter printer((dir / "file" / "prints").string(), "lpt1");
  // Construction alone records no problem; it appears once the printer is used.
  EXPECT_EQ(printer.Problem(), "");
  EXPECT_NE(printer.ReadStatus(), printer_status::kIdle);
  (void)printer.PrintByte('x');
  EXPECT_FALSE(printer.EndJob());
  // Why, for the program to say after its screen.
  EXPECT_EQ(printer.Problem(), (dir / "file" / "prints").string() + "/: Not a directory");
}

TEST_F(VirtualPrinterTest, HostIniSettingsNameTheirTargets) {
  // The closing slash is needed, because a relative target is expected to be this text with the
  // target put straight after it.
  const std::string program_dir = dir.string() + "/";
  auto file = MakePrinterTarget("file:prints/lpt1.prn", program_dir, "lpt1");
  // ASSERT stops the test here, since the lines below dereference `file`.
  ASSERT_NE(dynamic_cast<PrinterFile*>(file.get()), nullptr);
  (void)file->PrintByte('A');
  EXPECT_TRUE(file->EndJob());
  EXPECT_EQ(ReadFileBytes(program_dir + "prints/lpt1.prn"), "A");

  // Only the class chosen by the prefix matters here; nothing is printed to this path.
  auto png = MakePrinterTarget("png:/tmp/elsewhere", program_dir, "lpt2");
  EXPECT_NE(dynamic_cast<VirtualPrinter*>(png.get()), nullptr);
  EXPECT_NE(
      dynamic_cast<PrinterCupsQueue*>(MakePrinterTarget("cups:office", program_dir, "lpt1").get()),
      nullptr);
  // A target without a prefix is taken as a device.
  EXPECT_NE(
      dynamic_cast<PrinterDevice*>(MakePrinterTarget("/dev/usb/lp0", program_dir, "lpt1").get()),
      nullptr);
  EXPECT_EQ(PrinterTargetPath("/abs/x", program_dir), "/abs/x");
  EXPECT_EQ(PrinterTargetPath("rel/x", program_dir), program_dir + "rel/x");

  HostConfig config;  // the defaults: /dev/lp0 and /dev/lp1
  const HostPrinters printers = MakeHostPrinters(config, program_dir);
  EXPECT_NE(dynamic_cast<PrinterDevice*>(printers.lpt1.get()), nullptr);
  EXPECT_NE(dynamic_cast<PrinterDevice*>(printers.lpt2.get()), nullptr);
}

// A student who cannot write the program directory prints into their home.
TEST_F(VirtualPrinterTest, TargetsInTheHomeFormPrintIntoTheUsersHome) {
  const std::string program_dir = dir.string() + "/program/";
  const std::string home = dir.string() + "/home/ann";
  // A home with or without a closing slash must give the same path, with no doubled slash. Only
  // the ~/ form uses the home: a plain relative path still goes under the program directory, and
  // an absolute one stays as it is.
  const struct {
    const char* path;
    std::string home;
    std::string host;
  } cases[] = {
      {"~/vantolis/prints", home, home + "/vantolis/prints"},
      {"~/vantolis/prints", home + "/", home + "/vantolis/prints"},
      {"~/lpt1.prn", home, home + "/lpt1.prn"},
      {"~/vantolis/prints", "", ""},  // no home: a printer that is never ready
      {"prints", home, program_dir + "prints"},
      {"/srv/prints", home, "/srv/prints"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " with home " + c.home);
    EXPECT_EQ(PrinterTargetPath(c.path, program_dir, c.home), c.host);
  }

  HostConfig config;
  config.lpt1 = "png:~/vantolis/prints";
  // Neither directory exists yet, so the first job also has to create the whole path under the
  // home.
  const HostPrinters printers = MakeHostPrinters(config, program_dir, home);
  for (const char ch : std::string("obtained data\r\n\f"))
    (void)printers.lpt1->PrintByte(static_cast<std::uint8_t>(ch));
  EXPECT_TRUE(printers.lpt1->EndJob());
  // The job is text, hence .txt, and it takes the first number in a new directory.
  EXPECT_TRUE(fs::exists(home + "/vantolis/prints/lpt1-0001.txt"));
  EXPECT_FALSE(fs::exists(program_dir + "prints"));

  config.lpt1 = "png:~/vantolis/prints";
  const HostPrinters homeless = MakeHostPrinters(config, program_dir, "");
  // A printer object is made even without a home; the trouble is reported through its status and
  // `Problem`, so callers need no null check for this case.
  EXPECT_NE(homeless.lpt1->ReadStatus(), printer_status::kIdle);
  EXPECT_EQ(homeless.lpt1->Problem(), "no home directory for a printer target in ~/");
}

}  // namespace
}  // namespace vantolis
