#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/printer_scripted.h"
#include "tests/printing/tutor_fixture.h"
#include "tutor/graphics/printers.h"
#include "tutor/screen/printing.h"

namespace vantolis {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(TextPrinterReady, OnlyStatus144And16AreReady) {
  for (int status = 0; status < 256; ++status) {
    SCOPED_TRACE(status);
    EXPECT_EQ(TextPrinterReadyStatus(static_cast<std::uint8_t>(status)),
              status == 144 || status == 16);
  }
  ScriptedPrinterPort lpt1(208);  // not busy, selected, acknowledge
  ScriptedPrinterPort lpt2(16);
  PrinterPorts ports(&lpt1, &lpt2);
  EXPECT_FALSE(TextPrinterReady(ports, 1));
  EXPECT_TRUE(TextPrinterReady(ports, 2));
  lpt1.SetStatus(48);  // out of paper, selected
  EXPECT_FALSE(TextPrinterReady(ports, 1));
  lpt1.SetStatus(144);
  EXPECT_TRUE(TextPrinterReady(ports, 1));
  EXPECT_FALSE(TextPrinterReady(ports, 0));  // no printer configured
  EXPECT_FALSE(TextPrinterReady(ports, 3));
  EXPECT_EQ(lpt1.status_reads(), 3);
}

TEST(TextPrinter, EachWriteIsFlushedToTheBoundPort) {
  PrintingTutor t;
  BindTextPrinter(t.tutor.screen, Lpt::kLpt1);
  TextPrinter& printer = t.tutor.screen.printers.text;
  printer.WriteText("abc");
  EXPECT_EQ(t.lpt1.bytes(), Bytes("abc"));
  printer.WriteChar('d');
  printer.EndLine();
  EXPECT_EQ(t.lpt1.bytes(), Bytes("abcd\r\n"));
  SelectTextPrinterPort(t.tutor.screen, Lpt::kLpt2);
  printer.WriteText("x");
  EXPECT_EQ(t.lpt2.bytes(), Bytes("x"));
  EXPECT_EQ(t.lpt1.bytes().size(), 6U);
  printer.EndJob();
  ASSERT_EQ(t.lpt2.jobs().size(), 1U);
  EXPECT_TRUE(t.lpt1.jobs().empty());
}

TEST(TextPrinter, FlushesAFullBufferAndDropsWhatAPrinterThatIsNotReadyCannotTake) {
  PrintingTutor t;
  TextPrinter& printer = t.tutor.screen.printers.text;
  // A printer that goes off after the first full buffer: the first 128 bytes
  // of a long text arrive, the rest of it is dropped without a word.
  const std::string text(300, 'x');
  t.lpt1.ChangeStatusAt(128, 0x08 | 0x01);
  printer.WriteText(text);
  EXPECT_EQ(t.lpt1.bytes().size(), 128U);
  EXPECT_EQ(t.lpt1.status_reads(), 3);  // two full buffers and the end of the write
  printer.EndLine();
  EXPECT_EQ(t.lpt1.bytes().size(), 128U);
  // Switched on again: the next write arrives.
  t.lpt1.SetStatus(144);
  printer.WriteText("on");
  EXPECT_EQ(t.lpt1.bytes().size(), 130U);
}

TEST(TextPrinter, ASwitchedOffPrinterGetsNothing) {
  PrintingTutor t;
  t.lpt1.SetStatus(0x08 | 0x01);
  t.tutor.screen.printers.text.WriteText("lost");
  t.tutor.screen.printers.text.EndLine();
  EXPECT_TRUE(t.lpt1.bytes().empty());
}

TEST(DumpChannel, StopsAtTheFirstStatusWithoutSelectedAndReportsItsCause) {
  struct Case {
    std::uint8_t status;
    IoResult expected;
  } cases[] = {
      {0x20 | 0x08, IoResult::kOutOfPaper},  // out of paper, not selected
      {0x08, IoResult::kDeviceFault},        // deselected
      {0x01, IoResult::kDeviceFault},        // time-out
      {0x10, IoResult::kOk},                 // busy but selected goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    ScriptedPrinterPort lpt1;
    PrinterPorts ports(&lpt1, nullptr);
    DumpChannel channel(ports);
    channel.SetUp(1);
    lpt1.ChangeStatusAt(10, c.status);
    const std::string text(200, 'y');
    EXPECT_EQ(channel.WriteText(text), c.expected);
    // The tenth byte brings the status; the rest of its buffer is dropped and
    // the failed write buffers nothing more.
    EXPECT_EQ(lpt1.bytes().size(), c.expected == IoResult::kOk ? 200U : 10U);
  }
}

TEST(DumpChannel, AnEmptyFlushSucceedsAndAWriteEndsWithAFlush) {
  ScriptedPrinterPort lpt2;
  PrinterPorts ports(nullptr, &lpt2);
  DumpChannel channel(ports);
  channel.SetUp(2);
  EXPECT_EQ(channel.Close(), IoResult::kOk);
  EXPECT_EQ(channel.EndLine(), IoResult::kOk);
  EXPECT_EQ(lpt2.bytes(), Bytes("\r\n"));
  // A port without a target answers as an absent printer.
  channel.SetUp(1);
  EXPECT_EQ(channel.EndLine(), IoResult::kDeviceFault);
}

TEST(DumpPrinterReady, NeedsNotBusyAndATestLineEndThatGoesThrough) {
  struct Case {
    std::uint8_t status;
    bool ready;
    std::size_t bytes_sent;
  } cases[] = {
      {144, true, 2},           // idle: the line end is sent
      {16, false, 0},           // selected but busy: nothing is sent
      {0x80, false, 1},         // not busy but not selected: CR fails, LF is dropped
      {0x80 | 0x20, false, 1},  // out of paper
      {208, true, 2},           // acknowledge does not matter here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    ScriptedPrinterPort lpt1(c.status);
    PrinterPorts ports(&lpt1, nullptr);
    DumpChannel channel(ports);
    channel.SetUp(1);
    EXPECT_EQ(DumpPrinterReady(channel, 1), c.ready);
    EXPECT_EQ(lpt1.bytes().size(), c.bytes_sent);
  }
}

}  // namespace
}  // namespace vantolis
