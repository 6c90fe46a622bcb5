// PNG files of pictures: written in the 16 EGA colours, read back exactly,
// and bad files refused with a reason.

#include "host/png_image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace vantolis {
namespace {

// Writes pictures to PNG files in a temporary directory of each test's own, reads them back and
// compares the pixels, and checks that unusable input fails with a message. SetUp makes the
// directory and TearDown removes it with its contents, so tests share no files.
class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vantolis-png-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be a writable array and holds the
    // real name afterwards.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { (void)std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

TEST_F(PngFiles, AScreenOfAllSixteenColoursComesBackExactly) {
  IndexedImage image;
  // The 640 columns make 16 bands of 40, so each row holds all sixteen colours, shifted by one
  // band per row: x 600 is 15 on row 0 and 0 on row 1.
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x)
      image.Set(x, y, static_cast<std::uint8_t>((x / 40 + y) % 16));
  }
  std::string error;
  ASSERT_TRUE(WritePng(image, Path("screen.png"), &error)) << error;
  const auto back = ReadScreenPng(Path("screen.png"), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->pixels, image.pixels);
  const auto decoded = DecodePng(EncodePng(ToPicture(image)), &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->pixels, ToPicture(image).pixels);

  // A palette image: colour type 3 in the header, the EGA colours in PLTE.
  std::ifstream in(Path("screen.png"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // The colour type follows the 8 byte signature, 8 bytes of chunk length and name, 4 each of
  // width and height, and 1 of bit depth, which makes it byte 25.
  EXPECT_EQ(bytes[25], 3);
  const auto plte = bytes.find("PLTE");
  ASSERT_NE(plte, std::string::npos);
  // Entries are three bytes each and start right after the four letters of the name, so entry 6
  // begins 18 bytes in and its green is one further.
  EXPECT_EQ(static_cast<unsigned char>(bytes[plte + 4 + 3 * 6 + 1]), 0x55);  // brown's green
}

TEST_F(PngFiles, PicturesOfOtherSizesForPrintedPages) {
  IndexedPicture page{3, 2, {0, 15, 4, 1, 2, 14}};
  ASSERT_TRUE(WritePng(page, Path("page.png")));
  const auto back = ReadPng(Path("page.png"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->pixels, page.pixels);
  std::string error;
  EXPECT_FALSE(ReadScreenPng(Path("page.png"), &error));
  EXPECT_NE(error.find("640 x 350"), std::string::npos);
  EXPECT_TRUE(EncodePng(IndexedPicture{2, 2, {0, 1, 2}}).empty());  // sizes disagree
}

TEST_F(PngFiles, BadFilesAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(ReadPng(Path("missing.png"), &error));
  EXPECT_FALSE(error.empty());

  // The signature is valid, so the refusal has to come from what follows it. The temporary stream
  // closes at the end of this statement, so the file is complete before it is read.
  std::ofstream(Path("junk.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n this is not a png";
  EXPECT_FALSE(DecodePng("\x89PNG\r\n\x1a\n this is not a png", &error));
  // Emptied so that the message checked below can only come from ReadPng.
  error.clear();
  EXPECT_FALSE(ReadPng(Path("junk.png"), &error));
  EXPECT_FALSE(error.empty());

  // A true-colour file with a colour that is not one of the sixteen.
  png_image image;
  // libpng's simplified interface expects the structure zeroed and its version set before use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGB;
  // The first pixel is black, an EGA colour, so only the second can cause the refusal.
  const std::uint8_t rgb[] = {0, 0, 0, 0x12, 0x34, 0x56};
  ASSERT_TRUE(png_image_write_to_file(&image, Path("odd.png").c_str(), 0, rgb, 0, nullptr));
  error.clear();
  EXPECT_FALSE(ReadPng(Path("odd.png"), &error));
  EXPECT_NE(error.find("EGA"), std::string::npos);
}

TEST_F(PngFiles, AnUnwritablePlaceIsReported) {
  std::string error;
  EXPECT_FALSE(WritePng(IndexedImage{}, Path("no/such/dir/x.png"), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vantolis
