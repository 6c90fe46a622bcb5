/*
 * Checks the byte streams that screen dumps send to a printer, for the types HP, EP8 and EP24. One
 * group of tests calls the dump routines directly through a helper and compares every printed bit
 * with a fixture picture. The other goes through `PrintScreen` and checks the port, the job size
 * and the outcome, also when the printer refuses or fails. Expected positions are computed from
 * the header and block lengths declared after the helpers, so a change in the stream layout has to
 * be carried into those constants and the literal sizes together.
 */
#include "tutor/graphics/screen_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/printer_scripted.h"
#include "tests/printing/tutor_fixture.h"
#include "tutor/screen/printing.h"

namespace vantolis {
namespace {

using ByteStream = std::vector<std::uint8_t>;

ByteStream Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

ByteStream Slice(const ByteStream& s, std::size_t from, std::size_t count) {
  return {s.begin() + static_cast<std::ptrdiff_t>(from),
          s.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// A picture with lit corners of the printed area, a lit row below it (the
// prompt's place, never printed) and a diagonal.
IndexedImage FixturePicture() {
  IndexedImage picture;
  picture.Set(0, 0, 15);
  picture.Set(639, 331, 1);
  for (int x = 0; x < kGraphicsWidth; ++x) picture.Set(x, 340, 12);
  // The diagonal's colours run from 1 to 15 and never reach 0, which would leave a gap. It starts
  // at (0, 0), so that corner ends as colour 1, not 15; the tests only ask whether a pixel is
  // nonzero.
  for (int i = 0; i < 300; ++i) picture.Set(i * 2, i, static_cast<std::uint8_t>(1 + i % 15));
  return picture;
}

// Runs one dump on a fresh scripted port and returns all the bytes it received, including the line
// end ahead of the picture. A type that matches none of the three leaves `result` at kOk, so a
// misspelt name shows up only as a short stream.
ByteStream Dump(std::string_view type, const IndexedImage& picture) {
  ScriptedPrinterPort lpt1;
  PrinterPorts ports(&lpt1, nullptr);
  DumpChannel channel(ports);
  channel.SetUp(1);
  EXPECT_TRUE(DumpPrinterReady(channel, 1));
  IoResult result = IoResult::kOk;
  if (type == "HP") result = HpDump(channel, picture);
  if (type == "EP8") result = EpsonDump(channel, picture, kEpson8PinMode);
  if (type == "EP24") result = EpsonDump(channel, picture, kEpson24PinMode);
  EXPECT_EQ(result, IoResult::kOk);
  return lpt1.bytes();
}

// The line end, then four escape sequences of 2, 7, 5 and 5 bytes: 21 in all.
constexpr std::size_t kHpHeader = 2 + 2 + 7 + 5 + 5;
// Six bytes of command and 640 / 8 = 80 bytes of pixels for one printed row.
constexpr std::size_t kHpTransfer = 86;
constexpr std::size_t kEpsonHeader = 2 + 3;

TEST(HpDump, SendsTheLaserJetRasterImageOfRows0To331EachTwice) {
  const IndexedImage picture = FixturePicture();
  const ByteStream s = Dump("HP", picture);
  // 21 + 332 rows * 2 copies * 86 + 6 closing bytes = 57131.
  ASSERT_EQ(s.size(), 57131U);
  // The literal is split before the E because E is a hex digit and would otherwise be read as part
  // of the \x1b escape.
  EXPECT_EQ(Slice(s, 0, kHpHeader), Bytes("\r\n\x1b"
                                          "E\x1b*t100R\x1b&a6C\x1b*r1A"));
  EXPECT_EQ(Slice(s, s.size() - 6, 6), Bytes("\x1b*rB\x1b"
                                             "E"));
  for (int y = 0; y <= 331; ++y) {
    for (int copy = 0; copy < 2; ++copy) {
      const std::size_t at = kHpHeader + static_cast<std::size_t>(2 * y + copy) * kHpTransfer;
      ASSERT_EQ(Slice(s, at, 6), Bytes("\x1b*b80W")) << "row " << y;
      for (int x = 0; x < kGraphicsWidth; ++x) {
        // The leftmost pixel is the highest bit: x = 9 is looked up in byte 1 with mask 0x40.
        const bool bit = (s[at + 6 + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
        ASSERT_EQ(bit, picture.At(x, y) != 0) << x << "," << y;
      }
    }
  }
  // (0, 0): bit 7 of the first data byte of both copies of row 0;
  // (639, 331): the last bit of the last two transfers.
  EXPECT_EQ(s[kHpHeader + 6], 0x80);
  EXPECT_EQ(s[kHpHeader + kHpTransfer + 6], 0x80);
  EXPECT_EQ(s[s.size() - 7], 0x01);
  EXPECT_EQ(s[s.size() - 7 - kHpTransfer], 0x01);
}

TEST(EpsonDump, SendsFortyTwoBandsOfRows0To330) {
  const IndexedImage picture = FixturePicture();
  // EP8 takes 5 + 42 bands * 647 = 27179 bytes. The EP24 mode sequence is one byte shorter, so 5 +
  // 42 * 646 = 27137; the 3 subtracted are the form feed and line end that `PrintScreen` sends
  // after the dump.
  struct Case {
    std::string type;
    ByteStream mode;
    std::size_t size;
  } cases[] = {{"EP8", {27, '*', 1}, 27179}, {"EP24", {27, 'L'}, 27140 - 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const ByteStream s = Dump(c.type, picture);
    ASSERT_EQ(s.size(), c.size);
    EXPECT_EQ(Slice(s, 0, kEpsonHeader), (ByteStream{13, 10, 27, '3', 24}));
    const std::size_t band = c.mode.size() + 2 + 640 + 2;
    for (int b = 0; b < 42; ++b) {
      const std::size_t at = kEpsonHeader + static_cast<std::size_t>(b) * band;
      ASSERT_EQ(Slice(s, at, c.mode.size()), c.mode);
      // The column count, low byte first: 128 + 2 * 256 = 640.
      ASSERT_EQ(s[at + c.mode.size()], 128);
      ASSERT_EQ(s[at + c.mode.size() + 1], 2);
      ASSERT_EQ(Slice(s, at + band - 2, 2), (ByteStream{13, 10}));
      for (int x = 0; x < kGraphicsWidth; ++x) {
        const std::uint8_t column = s[at + c.mode.size() + 2 + static_cast<std::size_t>(x)];
        for (int bit = 0; bit < 8; ++bit) {
          const int y = 8 * b + bit;
          // The last band covers rows 328 to 335, but only its top three rows can carry ink.
          const bool printed = y <= 330 && picture.At(x, y) != 0;
          ASSERT_EQ((column & (0x80 >> bit)) != 0, printed) << x << "," << y;
        }
      }
    }
    // (0, 0) is bit 7 of the first column of the first band; (639, 331) is
    // below the printed rows.
    EXPECT_EQ(s[kEpsonHeader + c.mode.size() + 2] & 0x80, 0x80);
    // Row 331 would be mask 0x10 of this column, so a zero shows that the lit corner was left out.
    EXPECT_EQ(s[kEpsonHeader + 41 * band + c.mode.size() + 2 + 639], 0);
  }
}

TEST(PrintScreen, SendsTheWholeStreamOfEachPrinterTypeAsOneJob) {
  // A name that is not matched exactly, such as lower-case hp, still counts as printed but sends
  // just the two-byte line end.
  struct Case {
    std::string type;
    std::size_t size;
  } cases[] = {{"HP", 57131}, {"EP8", 27179}, {"EP24", 27140}, {"", 2}, {"hp", 2}, {"EP9", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PrintingTutor t;
    EXPECT_EQ(PrintScreen(t.tutor.screen, Lpt::kLpt2, ParseGraphicsPrinter(c.type)),
              PrintOutcome::kPrinted);
    EXPECT_TRUE(t.lpt1.bytes().empty());
    ASSERT_EQ(t.lpt2.jobs().size(), 1U);
    const ByteStream& job = t.lpt2.jobs().front();
    EXPECT_EQ(job.size(), c.size);
    EXPECT_EQ(Slice(job, 0, 2), (ByteStream{13, 10}));
    if (c.type == "EP24") {
      EXPECT_EQ(Slice(job, job.size() - 3, 3), (ByteStream{12, 13, 10}));
    }
  }
}

TEST(PrintScreen, UsesTheConfiguredPortAndPrinterType) {
  PrintingTutor t;
  t.tutor.settings.PrinterPort = Lpt::kLpt1;
  t.tutor.settings.GraphicsPrinter = GraphicsPrinter::kEpson8;
  PrintScreen(t.tutor.screen, t.tutor.settings);
  ASSERT_EQ(t.lpt1.jobs().size(), 1U);
  EXPECT_EQ(t.lpt1.jobs().front().size(), 27179U);
}

TEST(PrintScreen, APrinterThatIsNotReadyGetsNothingButTheTestLineEnd) {
  // With the first two statuses no byte leaves at all; with the last two, one byte goes out before
  // the printer is given up.
  struct Case {
    std::uint8_t status;
    std::size_t sent;
  } cases[] = {{16, 0}, {0x08 | 0x01, 0}, {0x80, 1}, {0xA0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    PrintingTutor t;
    t.lpt1.SetStatus(c.status);
    EXPECT_EQ(PrintScreen(t.tutor.screen, Lpt::kLpt1, GraphicsPrinter::kHp),
              PrintOutcome::kNotReady);
    EXPECT_EQ(t.lpt1.bytes().size(), c.sent);
  }
}

TEST(PrintScreen, APrinterThatFailsMidDumpGetsNoMoreBytes) {
  struct Case {
    std::string type;
    std::uint8_t status;
  } cases[] = {{"HP", 0x08}, {"HP", 0x28}, {"EP8", 0x08}, {"EP24", 0x00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PrintingTutor t;
    // Byte 1000 lies past the header of each stream, inside the twelfth HP transfer or the second
    // Epson band, so the failure hits picture data.
    t.lpt1.ChangeStatusAt(1000, c.status);  // switched off or out of paper
    EXPECT_EQ(PrintScreen(t.tutor.screen, Lpt::kLpt1, ParseGraphicsPrinter(c.type)),
              PrintOutcome::kFailedMidDump);
    EXPECT_EQ(t.lpt1.bytes().size(), 1000U);
    // The partial output is still closed as one job.
    EXPECT_EQ(t.lpt1.jobs().size(), 1U);
  }
}

TEST(PrintScreen, AJobTheSpoolerRefusesIsReported) {
  PrintingTutor t;
  t.lpt1.SetJobsDelivered(false);
  EXPECT_EQ(PrintScreen(t.tutor.screen, Lpt::kLpt1, GraphicsPrinter::kEpson8),
            PrintOutcome::kFailedMidDump);
  // The port took the whole dump; the failure shows only when the job is handed over.
  EXPECT_EQ(t.lpt1.bytes().size(), 27179U);
}

}  // namespace
}  // namespace vantolis
