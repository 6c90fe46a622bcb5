// The printout of the obtained data, byte for byte, on a scripted printer.

#include "tutor/screen/print_obtained.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/printing/tutor_fixture.h"
#include "tutor/screen/printing.h"

namespace vantolis {
namespace {

// A fixture unknown: two tests, the proton spectrum and two of its three
// derivatives obtained.
void LoadFixtureUnknown(Tutor& tutor) {
  Catalogue& c = tutor.catalogue;
  c.ItemTitle[1] = "Physical state";
  c.ItemTitle[2] = "Proton NMR spectrum";
  c.ItemTitle[5] = "Solubility in water";
  c.ItemTitle[9] = "Never obtained";
  c.ItemTitle[61] = "Semicarbazone";
  c.ItemTitle[75] = "2,4-Dinitrophenylhydrazone";
  c.ItemTitle[88] = "Oxime";
  UnknownData& u = tutor.unknown;
  u.Description = "colourless liquid with a fruity smell";
  u.ResultText[1] = "A colourless liquid, bp 56 C";
  u.ResultText[2] = "Singlet at 2.1 ppm";
  u.ResultText[5] = "Soluble in all proportions";
  u.ResultText[9] = "not printed";
  // The string is read as two-digit catalogue items, 61, 75 and 88, and the position in it picks
  // the result: 61 goes with DerivativeResult[1], 75 with [2], 88 with [3]. Changing the order
  // here changes which melting point is printed under which name.
  u.Derivatives = "617588";
  u.DerivativeResult[1] = "mp 187 C";
  u.DerivativeResult[2] = "Orange crystals, mp 126 C";
  u.DerivativeResult[3] = "mp 59 C";
  UserProgress& p = tutor.progress;
  // Two digits per unknown as well: the headings that show an id expect "number 7" from the
  // leading "07", without its zero.
  p.AssignedUnknowns = "0712";
  // Items 9 and 61 have titles and results but are left out, so a printout that ignored Obtained
  // would fail the exact comparisons.
  for (const int item : {1, 2, 5, 75, 88}) p.Obtained[item] = true;
  tutor.settings.PrinterPort = Lpt::kLpt1;
  tutor.settings.GraphicsPrinter = GraphicsPrinter::kHp;
}

// The last line gets its "\r\n" too, so a job that ends in "\f" is expected to end in "\f\r\n".
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string Printed(const ScriptedPrinterPort& port) {
  // This check does not stop the test, so the next line has to handle an empty job list itself
  // before it reads jobs()[0].
  EXPECT_EQ(port.jobs().size(), 1U);
  return port.jobs().empty() ? "" : std::string(port.jobs()[0].begin(), port.jobs()[0].end());
}

TEST(PrintObtained, PrintsTheHeadingTheResultsAndTheDerivativesThenEjectsThePage) {
  struct Case {
    bool show_ids;
    std::string name;
    std::string heading;
  } cases[] = {
      {false, "", "This unknown is a colourless liquid with a fruity smell"},
      {true, "", "This unknown is a colourless liquid with a fruity smell, number 7"},
      {false, "Anna", "This unknown is a colourless liquid with a fruity smell, for Anna"},
      {true, "Anna", "This unknown is a colourless liquid with a fruity smell, number 7, for Anna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    // A new tutor for each case keeps the port at one job, as Printed requires.
    PrintingTutor t;
    LoadFixtureUnknown(t.tutor);
    t.tutor.settings.ShowUnknownIds = c.show_ids;
    t.tutor.progress.StudentName = c.name;
    PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                  t.tutor.progress);
    // Tests come first, in item order, then derivatives in the order of the unknown's string, with
    // " Derivative" added to their titles. The spectrum's own result text, "Singlet at 2.1 ppm",
    // is replaced by a notice.
    EXPECT_EQ(Printed(t.lpt1),
              Lines({c.heading, "", "*Physical state*", "A colourless liquid, bp 56 C", "",
                     "*Proton NMR spectrum*",
                     "Not available here, you may print the spectrum while viewing it.", "",
                     "*Solubility in water*", "Soluble in all proportions", "",
                     "*2,4-Dinitrophenylhydrazone Derivative*", "Orange crystals, mp 126 C", "",
                     "*Oxime Derivative*", "mp 59 C", "", "\f"}));
    EXPECT_TRUE(t.presenter.screens_at_waits().empty());  // no message
  }
}

TEST(PrintObtained, ASpectrumWithoutAGraphicsPrinterIsNotAvailable) {
  PrintingTutor t;
  LoadFixtureUnknown(t.tutor);
  t.tutor.settings.GraphicsPrinter = GraphicsPrinter::kNone;
  t.tutor.progress.Obtained.Clear();
  t.tutor.progress.Obtained[2] = true;
  // The port is chosen in two places, by this call and by the setting below; both name the second
  // port, and the first must stay empty.
  SelectTextPrinterPort(t.tutor.screen, Lpt::kLpt2);
  t.tutor.settings.PrinterPort = Lpt::kLpt2;
  PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                t.tutor.progress);
  EXPECT_EQ(Printed(t.lpt2), Lines({"This unknown is a colourless liquid with a fruity smell", "",
                                    "*Proton NMR spectrum*",
                                    "Display of this spectrum is not available here.", "", "\f"}));
  EXPECT_TRUE(t.lpt1.bytes().empty());
}

std::string MessageRow(const PrintingTutor& t) {
  EXPECT_FALSE(t.presenter.screens_at_waits().empty());
  // The expectation above lets the test run on, and front() on an empty list would be undefined
  // behaviour.
  if (t.presenter.screens_at_waits().empty()) return "";
  return t.presenter.screens_at_waits().front().RowText(17);
}

TEST(PrintObtained, APrinterThatCannotBeFoundOrNothingToPrintIsSaidAndNothingIsSent) {
  // Each case spoils one condition of a printout that would otherwise succeed. The idle status is
  // 144 (128 + 16); 208 is the same with the acknowledge bit 64 added, and even that counts as no
  // printer.
  struct Case {
    const char* what;
    std::uint8_t status;
    std::int8_t port;  // as the settings hold it
    bool data;
    std::string message;
  } cases[] = {
      {"off", 0x08 | 0x01, 1, true, "Can not find printer."},
      {"out of paper", 48, 1, true, "Can not find printer."},
      {"acknowledge", 208, 1, true, "Can not find printer."},
      {"no port", 144, 0, true, "Can not find printer."},
      {"nothing obtained", 144, 1, false,
       "No data about the unknown has yet been obtained to print."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintingTutor t;
    LoadFixtureUnknown(t.tutor);
    t.tutor.settings.PrinterPort = LptNumbered(c.port);
    t.lpt1.SetStatus(c.status);
    if (!c.data) t.tutor.progress.Obtained.Clear();
    // The message waits for a key, so one is queued before the call.
    t.presenter.Key(' ');
    PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                  t.tutor.progress);
    EXPECT_TRUE(t.lpt1.bytes().empty());
    // Only the start of the row is compared, one character more than the message for the leading
    // space: 22 characters for "Can not find printer."
    EXPECT_EQ(MessageRow(t).substr(0, c.message.size() + 1), " " + c.message);
  }
}

TEST(PrintObtained, OnlyDerivativesObtainedPrintUnlessTheyAreNeededBeforeNaming) {
  PrintingTutor t;
  LoadFixtureUnknown(t.tutor);
  t.tutor.progress.Obtained.Clear();
  t.tutor.progress.Obtained[61] = true;
  // With this set, an obtained derivative alone leaves nothing to print, so the first call shows a
  // message and takes the queued key.
  t.tutor.settings.DerivativesBeforeName = true;
  t.presenter.Key(' ');
  PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                t.tutor.progress);
  EXPECT_TRUE(t.lpt1.bytes().empty());
  // The same tutor is used again: the first call sent nothing, so Printed still finds exactly one
  // job.
  t.tutor.settings.DerivativesBeforeName = false;
  PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                t.tutor.progress);
  EXPECT_EQ(Printed(t.lpt1), Lines({"This unknown is a colourless liquid with a fruity smell", "",
                                    "*Semicarbazone Derivative*", "mp 187 C", "", "\f"}));
}

TEST(PrintObtained, APrinterThatGoesOffMidwayLosesTheRestWithoutAWord) {
  PrintingTutor t;
  LoadFixtureUnknown(t.tutor);
  t.lpt1.ChangeStatusAt(60, 0x08);  // switched off during the first result
  PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                t.tutor.progress);
  const std::string printed = Printed(t.lpt1);
  // The first result's line would end at byte 107, so a job under 100 bytes was cut before that
  // result was complete. The exact length is left open.
  EXPECT_LT(printed.size(), 100U);
  EXPECT_EQ(printed.substr(0, 57), "This unknown is a colourless liquid with a fruity smell\r\n");
  EXPECT_TRUE(t.presenter.screens_at_waits().empty());
}

TEST(PrintObtained, PutsTheMousePointerBackWhereTheBoxOpens) {
  PrintingTutor t;
  LoadFixtureUnknown(t.tutor);
  t.tutor.run.MousePresent = true;
  PrintObtained(t.tutor.screen, t.tutor.run, t.tutor.settings, t.tutor.catalogue, t.tutor.unknown,
                t.tutor.progress);
  EXPECT_EQ(t.presenter.Mouse().x, 320);
  EXPECT_EQ(t.presenter.Mouse().y, 110);
  EXPECT_TRUE(t.presenter.mouse_visible());
}

}  // namespace
}  // namespace vantolis
