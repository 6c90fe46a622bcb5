// Printing through the whole tutor: the fifth main-menu item's Print entry
// on the configured port, as start-up pointed the text printer at it.

#include <gtest/gtest.h>

#include <string>

#include "host/printer_scripted.h"
#include "tests/session/session_fixture.h"

namespace vantolis::session_test {
namespace {

struct PrintingSession {
  PrintingSession() {
    run.ini.lines[26] = "LPT2";
    run.ini.lines[29] = "EP8";
    run.printer_ports = PrinterPorts(&lpt1, &lpt2);
    run.catalogue.item_titles[4] = "Solubility in water";
    run.catalogue.item_titles[8] = "Infrared spectrum";
    run.catalogue.item_titles[75] = "Oxime";
    run.unknowns[5].results[4] = "Insoluble";
    run.progress.Obtained[4] = true;
    run.progress.Obtained[8] = true;
    run.progress.Obtained[75] = true;
  }
  // The instructions, then item 5 (Options), its third entry: Print.
  void ChoosePrint() {
    run.presenter.Ret().Right().Right().Right().Right().Ret().Down().Down().Ret();
  }

  SessionRun run;
  ScriptedPrinterPort lpt1;
  ScriptedPrinterPort lpt2;
};

TEST(SessionPrinting, PrintGoesToTheConfiguredPortAsOneJob) {
  PrintingSession s;
  s.run.WriteAll();
  s.ChoosePrint();
  EXPECT_TRUE(s.run.Run().exhausted);
  EXPECT_TRUE(s.lpt1.bytes().empty());
  ASSERT_EQ(s.lpt2.jobs().size(), 1U);
  const std::string printed(s.lpt2.jobs()[0].begin(), s.lpt2.jobs()[0].end());
  EXPECT_EQ(printed,
            "This unknown is a colourless liquid, number 5, for Anne\r\n"
            "\r\n"
            "*Solubility in water*\r\nInsoluble\r\n\r\n"
            "*Infrared spectrum*\r\n"
            "Not available here, you may print the spectrum while viewing it.\r\n\r\n"
            "*Oxime Derivative*\r\nDerivative 75 melts at 95 C\r\n\r\n"
            "\f\r\n");
  EXPECT_TRUE(s.run.Messages().empty());
}

TEST(SessionPrinting, APrinterThatIsOffIsNotFound) {
  PrintingSession s;
  s.lpt2.SetStatus(0x08 | 0x01);
  s.run.WriteAll();
  s.ChoosePrint();
  s.run.presenter.Ret();  // the message is read
  EXPECT_TRUE(s.run.Run().exhausted);
  EXPECT_TRUE(s.lpt2.bytes().empty());
  EXPECT_TRUE(s.run.SeenOnRow(17, " Can not find printer."));
}

}  // namespace
}  // namespace vantolis::session_test
