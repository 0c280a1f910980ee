// Photo files read by Qt: their size is looked at before any pixel is decoded, a picture too
// large to be a photo is refused as unreadable, and a larger one is read at the size drawn.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "qt/painter_drawing.h"
#include "support/temp_folder.h"

namespace velmar {
namespace {

void Put16(std::string& bytes, std::uint32_t v) {
  bytes += static_cast<char>(v & 0xFF);
  bytes += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& bytes, std::uint32_t v) {
  Put16(bytes, v & 0xFFFF);
  Put16(bytes, v >> 16);
}

// A 24-bit BMP whose header claims width x height, followed by 16 bytes of pixels only.
std::string ClaimingBmp(std::uint32_t width, std::uint32_t height) {
  std::string b = "BM";
  Put32(b, 70);  // file size
  Put32(b, 0);
  Put32(b, 54);  // pixels start
  Put32(b, 40);  // header size
  Put32(b, width);
  Put32(b, height);
  Put16(b, 1);   // planes
  Put16(b, 24);  // bits per pixel
  Put32(b, 0);   // no compression
  Put32(b, 16);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  return b + std::string(16, '\x7f');
}

// A GIF of two colours whose screen and image claim width x height, with one code of data.
std::string ClaimingGif(std::uint32_t width, std::uint32_t height) {
  std::string g = "GIF89a";
  Put16(g, width);
  Put16(g, height);
  g += std::string("\x80\x00\x00", 3);  // a colour table of two entries
  g += std::string("\x00\x00\x00\xff\xff\xff", 6);
  g += '\x2c';
  Put16(g, 0);
  Put16(g, 0);
  Put16(g, width);
  Put16(g, height);
  g += '\x00';
  g += std::string("\x02\x02\x44\x01\x00", 5);  // code size 2, one block, end
  return g + "\x3b";
}

class PictureReaderTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  testing::TempFolder folder{"vlmpicture"};
};

TEST(PictureSizeTest, FiftyMegapixelsAndSixteenThousandPixelsASideAtMost) {
  const struct {
    long long w;
    long long h;
    bool allowed;
  } cases[] = {
      {10000, 5000, true},  {10000, 5001, false}, {16384, 3051, true}, {16385, 1, false},
      {1, 16385, false},    {1, 1, true},         {0, 10, false},      {16121858, 2, false},
      {1000, 18759, false}, {8000, 7000, false},  {8160, 6120, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPictureSizeAllowed(c.w, c.h), c.allowed) << c.w << " x " << c.h;
  }
}

// Files of a few dozen bytes that claim pictures of millions of pixels: refused as unreadable
// (the photo cell then shows the missing-photo picture) before anything is decoded.
TEST_F(PictureReaderTest, TinyFilesClaimingHugePicturesAreRefused) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"wide.jpg", ClaimingBmp(16121858, 2)},  // a BMP named as a photo
      {"tall.gif", ClaimingGif(1000, 18759)},
      {"many.bmp", ClaimingBmp(8000, 7000)},  // 56 megapixels
      // A GIF whose screen is 16,386 x 2 and whose one image claims 2 x 32,770: the reader
      // reports a size that passes, the decoder gives the screen (found by fuzzing).
      {"screen.gif", std::string("GIF89a\x02\x40\x02\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                                 "\x2c\x00\x00\x00\x00\x02\x00\x02\x80\x00\x02\x02\x44\x01"
                                 "\x00\x3b",
                                 35)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LT(c.bytes.size(), 80u);
    const std::string path = Write(c.name, c.bytes);
    EXPECT_THROW(ReadPictureFile(path, {320, 240}), std::runtime_error);
    EXPECT_THROW(ReadPictureFile(path), std::runtime_error);
  }
  // The same headers with a sane size read as pictures.
  const Picture bmp = ReadPictureFile(Write("small.bmp", ClaimingBmp(2, 2)));
  EXPECT_EQ(bmp.width, 2);
  EXPECT_EQ(bmp.height, 2);
  const Picture gif = ReadPictureFile(Write("small.gif", ClaimingGif(2, 2)));
  EXPECT_EQ(gif.width, 2);
  EXPECT_EQ(gif.height, 2);
}

// A camera photo is read at the size it is drawn, its ratio kept; a smaller one as it is.
TEST_F(PictureReaderTest, APictureIsReadAtMostAtTheSizeDrawn) {
  QImage image(2000, 1500, QImage::Format_RGB32);
  image.fill(QColor(200, 30, 20));
  const std::string jpeg = folder.File("camera.jpg");
  ASSERT_TRUE(image.save(QString::fromStdString(jpeg), "JPG", 90));
  const std::string png = folder.File("small.png");
  ASSERT_TRUE(image.scaled(80, 60).save(QString::fromStdString(png), "PNG"));
  const struct {
    std::string path;
    PictureFit fit;
    int w;
    int h;
  } cases[] = {
      {jpeg, {320, 240}, 320, 240},
      {jpeg, {102, 128}, 102, 76},  // 1500 x 102 / 2000 = 76.5
      {jpeg, {}, 2000, 1500},
      {png, {320, 240}, 80, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " in " + std::to_string(c.fit.width) + " x " +
                 std::to_string(c.fit.height));
    const Picture p = ReadPictureFile(c.path, c.fit);
    EXPECT_EQ(p.width, c.w);
    EXPECT_EQ(p.height, c.h);
    ASSERT_EQ(p.pixels.size(), static_cast<size_t>(c.w) * c.h);
    const QRgb middle = p.pixels[static_cast<size_t>(c.h / 2) * c.w + c.w / 2];
    EXPECT_NEAR(qRed(middle), 200, 12);
  }
}

}  // namespace
}  // namespace velmar
