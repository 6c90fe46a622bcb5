// Reading printer jobs back: the dumps decode to the framebuffer rows they
// print, text jobs to their pages, and no job can make the reader misbehave.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "host/printer_scripted.h"
#include "host/printer_stream_decoder.h"
#include "tutor/graphics/screen_dump.h"

namespace vantolis {
namespace {

// Lights about one pixel in eleven, shifted from row to row (columns 0, 11, 22 in row 0; 6, 17, 28
// in row 1), plus a diagonal, so that a row or column decoded out of place does not match. Colours
// stay within 1 to 15, since 0 would count as unlit.
IndexedImage PatternPicture() {
  IndexedImage picture;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if ((x * 7 + y * 13) % 11 == 0 || x == y)
        picture.Set(x, y, static_cast<std::uint8_t>(1 + (x + y) % 15));
    }
  }
  picture.Set(0, 0, 15);
  // The pattern misses this pixel, the last one the HP dump prints.
  picture.Set(639, 331, 15);
  return picture;
}

std::string DumpJob(std::string_view type, const IndexedImage& picture) {
  ScriptedPrinterPort port;
  PrinterPorts ports(&port, nullptr);
  DumpChannel channel(ports);
  channel.SetUp(1);
  EXPECT_TRUE(DumpPrinterReady(channel, 1));
  IoResult result = IoResult::kOk;
  if (type == "HP") result = HpDump(channel, picture);
  if (type == "EP8") result = EpsonDump(channel, picture, kEpson8PinMode);
  if (type == "EP24") {
    result = EpsonDump(channel, picture, kEpson24PinMode);
    // `PrintScreen` ends an EP24 job with these bytes; a direct dump has to add them.
    const std::uint8_t form_feed[] = {12, 13, 10};
    EXPECT_EQ(channel.Write(form_feed), IoResult::kOk);
  }
  EXPECT_EQ(result, IoResult::kOk);
  // Building the string from a range keeps the zero bytes of the raster data.
  return {port.bytes().begin(), port.bytes().end()};
}

// The oracle: a decoded dump holds exactly the printed framebuffer rows.
void ExpectPrintsTheScreen(const DecodedJob& job, std::string_view type,
                           const IndexedImage& picture) {
  ASSERT_EQ(job.rasters.size(), 1U);
  EXPECT_TRUE(job.text_pages.empty());
  const PrintedRaster& r = job.rasters.front();
  ASSERT_EQ(r.width, 640);
  if (type == "HP") {
    EXPECT_EQ(r.language, PrinterLanguage::kPcl);
    EXPECT_EQ(r.dpi_x, 100);
    ASSERT_EQ(r.height, 664);
    // Each screen row comes out twice: page rows 662 and 663 are both screen row 331.
    for (int y = 0; y < 664; ++y) {
      for (int x = 0; x < 640; ++x)
        ASSERT_EQ(r.At(x, y), picture.At(x, y / 2) != 0) << x << "," << y;
    }
  } else {
    EXPECT_EQ(r.language, PrinterLanguage::kEscP);
    EXPECT_EQ(r.dpi_x, 120);
    EXPECT_EQ(r.dpi_y, 72);
    // 42 bands of 8 rows; rows 331 to 335 must be there and be blank.
    ASSERT_EQ(r.height, 336);
    for (int y = 0; y < 336; ++y) {
      for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(r.At(x, y), y <= 330 && picture.At(x, y) != 0) << x << "," << y;
      }
    }
  }
}

TEST(DecodePrinterJob, EveryDumpReadsBackAsThePrintedRowsOfTheScreen) {
  const IndexedImage picture = PatternPicture();
  for (const char* type : {"HP", "EP8", "EP24"}) {
    SCOPED_TRACE(type);
    // A failed ASSERT leaves only the helper, so the remaining types are still decoded.
    ExpectPrintsTheScreen(DecodePrinterJob(DumpJob(type, picture)), type, picture);
  }
}

TEST(DecodePrinterJob, TextJobsBecomePagesEndedByFormFeeds) {
  // The line end after a form feed belongs to the next page, which is why the second page starts
  // with one. After the last form feed it stands alone and makes no page.
  const DecodedJob job = DecodePrinterJob("first\r\n\r\nline\r\n\f\r\nsecond page\r\n\f\r\n");
  ASSERT_EQ(job.text_pages.size(), 2U);
  EXPECT_EQ(job.text_pages[0], "first\r\n\r\nline\r\n");
  EXPECT_EQ(job.text_pages[1], "\r\nsecond page\r\n");
  EXPECT_TRUE(job.rasters.empty());
  // Line ends alone print nothing worth a page.
  EXPECT_TRUE(DecodePrinterJob("\r\n\r\n\f\r\n").text_pages.empty());
}

TEST(DecodePrinterJob, TruncatedAndOversizedCommandsStayWithinTheJob) {
  // The explicit lengths keep embedded zero bytes, and in the last case they also cut the literal:
  // 12 bytes end after the first letter, while the command announces five columns.
  const std::string cases[] = {
      std::string("\x1b*b80W\x01", 7),  // fewer data bytes than announced
      std::string("\x1b"
                  "E\x1b*b99999999W",
                  14),  // a huge row
      std::string("\x1b*", 2),
      std::string("\x1b", 1),
      std::string("\x1b*\x01\xff\xff\x80", 6),  // a huge band, one column sent
      std::string("\x1bL\x80\x02", 4),
      std::string("\x1b*t100R\x1b*b5000Y\x1b*b1W\xff", 21),
      std::string("\x1bJ\xff\x1bJ\xff\x1b*!\x05\x00"
                  "abc",
                  12),  // a 24-dot band cut short
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const DecodedJob job = DecodePrinterJob(c);
    // What such input decodes to is left open; the checks hold only the size limits and that
    // `dots` has exactly one entry for each dot of the stated size.
    for (const PrintedRaster& r : job.rasters) {
      EXPECT_LE(r.width, kMaxDots);
      EXPECT_LE(r.height, kMaxDots);
      EXPECT_EQ(r.dots.size(),
                static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    }
  }
  // Random bytes after a LaserJet reset and after an ESC/P command.
  std::mt19937 random(7);
  // The seed is fixed and the output of std::mt19937 is laid down by the C++ standard, so each run
  // tries the same bytes and a failing round can be repeated.
  for (int round = 0; round < 200; ++round) {
    std::string bytes = round % 2 ? "\x1b"
                                    "E"
                                  : "\x1b@";
    for (int i = 0; i < 400; ++i) bytes.push_back(static_cast<char>(random() % 256));
    const DecodedJob job = DecodePrinterJob(bytes);
    for (const PrintedRaster& r : job.rasters) {
      ASSERT_EQ(r.dots.size(),
                static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    }
  }
}

}  // namespace
}  // namespace vantolis
