/*
 * Exercises the Qt drawing backends: an ImageSurface that renders into a 100 x 100 pixel image at
 * 15 twips per pixel, and QtPageSurface and QtPrinters writing through the PDF printer. The image
 * tests draw lines, slices and text and then read pixels back with At, so each one relies on SetUp
 * clearing the surface to white first. The PDF tests write into a temporary folder and check the
 * result with the external pdfinfo and pdftotext tools, whose standard output RunTool returns.
 * Colour arguments are 0xBBGGRR integers, so 0xFF is red and 0xFF0000 is blue.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "qt/image_surface.h"
#include "qt/page_surface.h"
#include "qt_test_app.h"

namespace velmar {
namespace {

class ImageSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    surface.SetExtentSource([] { return Surface::Extent{1500, 1500}; });  // 100 x 100 pixels
    surface.BackColor = 0xFFFFFF;
    // Cls paints the whole image in BackColor, which is why the checks below expect untouched
    // pixels to read white.
    surface.Cls();
  }
  QColor At(int x, int y) { return surface.image().pixelColor(x, y); }
  // The scale matches the 15 twips per pixel that the tests divide by: an extent of 1500 twips
  // gives 100 pixels, and 3000 gives 200.
  ImageSurface surface{15.0};
};

TEST_F(ImageSurfaceTest, ColoursAreBlueGreenRed) {
  surface.Line(0, 150, 1485, 150, 0xFF);  // &HFF is red
  // Twip y 150 divided by 15 is pixel row 10, and x 0 to 1485 spans pixels 0 to 99, so column 50
  // lies on the line.
  EXPECT_EQ(At(50, 10), QColor(255, 0, 0));
  surface.Line(0, 300, 1485, 300, 0xFF0000);
  EXPECT_EQ(At(50, 20), QColor(0, 0, 255));
  // Row 30 was never drawn on and still holds the white from Cls.
  EXPECT_EQ(At(50, 30), QColor(255, 255, 255));
}

TEST_F(ImageSurfaceTest, FilledSliceLiesInItsQuadrant) {
  surface.FillStyle = 0;
  surface.FillColor = 0x00FF00;
  // From 0.2 to pi/2 - 0.2, counter-clockwise from 3 o'clock: the upper right quadrant.
  surface.Circle(750, 750, 600, 0, -0.2, -(std::numbers::pi / 2 - 0.2));
  // The centre (750, 750) is pixel (50, 50) and the radius of 600 twips is 40 pixels. Each probe
  // is 15 pixels along both axes, about 21 pixels out on a quadrant's diagonal, well inside the
  // radius and away from the slice's edges. A smaller pixel y is higher up.
  EXPECT_EQ(At(50 + 15, 50 - 15), QColor(0, 255, 0));
  EXPECT_EQ(At(50 - 15, 50 - 15), QColor(255, 255, 255));
  EXPECT_EQ(At(50 + 15, 50 + 15), QColor(255, 255, 255));
  EXPECT_EQ(At(50 - 15, 50 + 15), QColor(255, 255, 255));
}

TEST_F(ImageSurfaceTest, TextHangsFromTheTopOfItsLine) {
  surface.SetFont(FontSpec{"Courier New", 10, true});
  surface.Print({"MMMM"});
  // Ink in the line's band, none below it.
  int band = static_cast<int>(surface.TextHeight("M") / 15);
  // A pixel darker than lightness 128 counts as ink. Only columns 0 to 39 are scanned, which
  // covers the start of the printed text.
  auto inkIn = [this](int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (At(x, y).lightness() < 128) {
          return true;
        }
      }
    }
    return false;
  };
  EXPECT_TRUE(inkIn(0, band));
  EXPECT_FALSE(inkIn(band, 100));
  // Printing one line moves CurrentY down by exactly one text height.
  EXPECT_EQ(surface.CurrentY, surface.TextHeight("M"));
}

TEST_F(ImageSurfaceTest, KeepsItsDrawingWhenTheBoxGrows) {
  double size = 1500;
  // The lambda captures size by reference, so changing size later changes the extent the surface
  // sees.
  surface.SetExtentSource([&size] { return Surface::Extent{size, size}; });
  // 300 twips is 20 pixels, so the filled box covers pixels 0 to 20 of row 0.
  surface.Line(0, 0, 300, 0, 0xFF, LineBox::Filled);
  size = 3000;
  // Nothing is redrawn between the change and this check: asking for the image picks up the new
  // extent, 3000 / 15 = 200 pixels.
  EXPECT_EQ(surface.image().width(), 200);
  EXPECT_EQ(At(5, 0), QColor(255, 0, 0));
  EXPECT_EQ(At(150, 150), QColor(255, 255, 255));
  // The drawing is also the box's picture.
  Picture image = surface.Image();
  EXPECT_EQ(image.width, 200);
  // pixels is row-major, so index 5 is row 0, column 5. After the alpha byte is masked off, red
  // sits in the high byte here, unlike the 0xBBGGRR drawing colours.
  EXPECT_EQ(image.pixels[5] & 0xFFFFFFu, 0xFF0000u);
}

TEST_F(ImageSurfaceTest, ScreenFontSizesComeInWholePixels) {
  surface.SetFontSize(10);
  // 13 pixels at 0.75 points per pixel give 9.75 points; a size that is already a whole number of
  // pixels is kept unchanged, as the next check shows.
  EXPECT_DOUBLE_EQ(surface.Font().size, 9.75);  // 13 pixels
  surface.SetFontSize(9.75);
  EXPECT_DOUBLE_EQ(surface.Font().size, 9.75);
}

// Waits with no time limit and returns only standard output; a tool that cannot start yields an
// empty string, so the finds that follow fail.
std::string RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(-1);
  return p.readAllStandardOutput().toStdString();
}

class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApp(); }
  // Files go into the temporary directory, which QTemporaryDir removes when the fixture is
  // destroyed.
  std::string Path(const char* name) { return (dir.path() + "/" + name).toStdString(); }
  QTemporaryDir dir;
};

TEST_F(PdfPrinterTest, WritesItsPagesAtThePaperSize) {
  std::string path = Path("two.pdf");
  int asked = 0;
  // The callback supplies the output file name; asked counts how often the surface requests one.
  QtPageSurface page(kPdfPrinterName, [&] {
    ++asked;
    return path;
  });
  page.SetFontName("Courier New");
  page.SetFontSize(10);
  page.CurrentX = 1440;
  page.CurrentY = 1440;
  page.Print({"HELLO"});
  page.NewPage();
  page.Print({"second"});
  EXPECT_EQ(page.Page(), 2);
  page.EndDoc();
  // A two-page document asks for its file name only once, at EndDoc.
  EXPECT_EQ(asked, 1);
  // EndDoc resets the page number to 1 for the next document.
  EXPECT_EQ(page.Page(), 1);

  std::string info = RunTool("pdfinfo", {QString::fromStdString(path)});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;

  // One unit is one twip from the printable area's corner (a 0.2-inch margin, 14.4 points).
  std::string boxes =
      RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(path), "-"});
  size_t word = boxes.find(">HELLO<");
  ASSERT_NE(word, std::string::npos) << boxes;
  // Steps back from the word's text to the start of its enclosing word element, where the
  // bounding-box attributes begin.
  size_t start = boxes.rfind("<word", word);
  auto attribute = [&](const char* name) {
    size_t at = boxes.find(std::string(name) + "=\"", start);
    // Parses the number that follows name=" ; stod stops at the closing quote.
    return std::stod(boxes.substr(at + std::string(name).size() + 2));
  };
  // Points times 20 give twips. Subtracting the 14.4-point margin from xMin should leave the 1440
  // set in CurrentX.
  EXPECT_NEAR((attribute("xMin") - 14.4) * 20, 1440, 20);
  // Five Courier characters at 10 points should take 5 x 120 = 600 twips. The vertical check below
  // allows twice the slack, because the box top is where the glyphs start rather than the print
  // position.
  EXPECT_NEAR((attribute("xMax") - attribute("xMin")) * 20, 5 * 120, 20);
  EXPECT_NEAR((attribute("yMin") - 14.4) * 20, 1440, 40);
}

TEST_F(PdfPrinterTest, LegalLandscapeAndNoFileForAnEmptyDocument) {
  std::string path = Path("legal.pdf");
  int asked = 0;
  QtPageSurface page(kPdfPrinterName, [&] {
    ++asked;
    return path;
  });
  // Per the test's name this is legal paper in landscape, which pdfinfo reports as 1008 x 612
  // points.
  page.SetPaperSize(5);
  page.SetOrientation(2);
  // A rejected paper size throws and leaves the previous size, 5, in place.
  EXPECT_THROW(page.SetPaperSize(9), std::runtime_error);
  EXPECT_EQ(page.PaperSize(), 5);
  // Even an empty Print counts as content, so EndDoc writes this document.
  page.Print({}, PrintEnd::Keep);
  page.SetFontName("Arial");
  page.EndDoc();
  EXPECT_NE(RunTool("pdfinfo", {QString::fromStdString(path)}).find("1008 x 612 pts"),
            std::string::npos);

  std::string none = Path("none.pdf");
  path = none;
  asked = 0;
  page.CurrentX = 100;
  page.SetFontSize(12);
  // After only a position and a font change, EndDoc never asks for a path and writes no file.
  page.EndDoc();
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(none)));
}

TEST_F(PdfPrinterTest, OffersCourierAtTenPoints) {
  QtPageSurface page(kPdfPrinterName);
  std::vector<std::string> fonts = page.Fonts();
  EXPECT_EQ(page.FontCount(), static_cast<int>(fonts.size()));
  for (const char* name : {"Courier", "Courier New"}) {
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), name), fonts.end()) << name;
    page.SetFontName(name);
    page.SetFontSize(10);
    EXPECT_EQ(page.Font().name, name);
    EXPECT_EQ(std::lround(page.Font().size), 10);
    // Ten characters at 120 twips each are 1200 twips, within one twip.
    EXPECT_NEAR(page.TextWidth("0123456789"), 1200, 1);
  }
}

TEST_F(PdfPrinterTest, PrinterListAlwaysHasThePdfPrinter) {
  // The callback returns an empty string.
  QtPrinters printers([] { return std::string(); });
  std::vector<std::string> names = printers.DeviceNames();
  // The PDF printer comes last in the device list.
  EXPECT_EQ(names.back(), kPdfPrinterName);
  printers.Choose(kPdfPrinterName);
  EXPECT_EQ(printers.Current().DeviceName(), kPdfPrinterName);
  EXPECT_THROW(printers.Choose("No Such Printer"), std::runtime_error);
  // The chosen printer keeps its settings.
  printers.Current().SetOrientation(2);
  EXPECT_EQ(printers.Current().Orientation(), 2);
}

}  // namespace
}  // namespace velmar
