// Student photos on the real form host: JPEG files read by Qt, the drawn photo and sheet, and
// printing them to the "PDF File" printer, read back with pdfinfo and pdfimages.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "platform_qt/form1_host_fixture.h"
#include "platform_qt/pdf_words.h"
#include "qt/page_surface.h"

namespace velmar {
namespace {

// Form 3 as a user who picks "PDF File".
class PdfDialog : public DialogRunner {
 public:
  explicit PdfDialog(Printers& printers) : printers_(printers) {}
  void ShowForm(int formNumber, std::string& tag) override {
    ++shown;
    if (formNumber == 3 && !cancel) {
      printers_.Choose(kPdfPrinterName);
      tag = "True";
    } else {
      tag = "False";
    }
  }
  int shown = 0;
  bool cancel = false;

 private:
  Printers& printers_;
};

void WriteJpeg(const std::string& path, int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "JPG", 95)) << path;
}

class PhotosHostTest : public Form1HostTest {
 protected:
  Form1& Show(int n) {
    const std::string bin = MakeFolder("bin");
    WriteJpeg(bin + "MissingPhoto.jpg", 120, 150, QColor(128, 128, 128));
    photos_ = MakeFolder("photos");
    pdf_ = dir_ + "/photos.pdf";
    Form1Services services = Services(pdfDialog, &printers);
    services.programFolder = bin;
    form_ = std::make_unique<Form1>(services, "");
    Form1& f = *form_;
    ShowOnHost(f);
    for (int r = 1; r <= n; ++r) {
      f.book.StudentInfo[r][Slot::LastName] = "Last" + std::to_string(r);
      f.book.StudentInfo[r][Slot::GivenName] = "Given" + std::to_string(r);
      std::string number = std::to_string(r);
      f.book.StudentInfo[r][Slot::StudentNumber] = std::string(9 - number.size(), '0') + number;
    }
    f.book.NumStudents = n;
    f.PhotoFolder = photos_;
    f.SetVscrollMax();
    f.GridRefresh(3);
    host_->Sync();
    return f;
  }

  QRgb PixelOf(Form1& f, int index, int x, int y) {
    const Picture p = f.Ctl("Picture7", index).Canvas().Image();
    EXPECT_LT(x, p.width);
    EXPECT_LT(y, p.height);
    return p.pixels[static_cast<std::size_t>(y) * p.width + x];
  }

  std::string photos_;
  std::string pdf_;
  QtPrinters printers{[this] { return pdf_; }};
  PdfDialog pdfDialog{printers};
};

bool Near(QRgb pixel, QColor colour) {
  return std::abs(qRed(pixel) - colour.red()) < 12 &&
         std::abs(qGreen(pixel) - colour.green()) < 12 &&
         std::abs(qBlue(pixel) - colour.blue()) < 12;
}

TEST_F(PhotosHostTest, TheSinglePhotoShowsTheJpegOrThePlaceholder) {
  Form1& f = Show(3);
  WriteJpeg(photos_ + "P000000001.jpg", 640, 480, QColor(200, 30, 20));
  {
    std::ofstream corrupt(photos_ + "000000002.jpg");
    corrupt << "\xFF\xD8\xFF\xE0 not really a picture";
  }
  f.ViewDisplay_Click(2);
  host_->Sync();
  EXPECT_TRUE(Near(PixelOf(f, 0, 160, 60), QColor(200, 30, 20)));
  // The second student's file is no picture: the placeholder, without a message.
  f.Panes.PaneRow[0] = 2;
  f.LoadPhoto();
  EXPECT_TRUE(Near(PixelOf(f, 0, 10, 10), QColor(128, 128, 128)));
  EXPECT_TRUE(ui.Shown().empty());
}

// A photo file of 70 bytes whose header claims 16,121,858 x 2 pixels is no photo: the
// placeholder, as for a corrupt file, without decoding it.
TEST_F(PhotosHostTest, APhotoClaimingAHugeSizeShowsThePlaceholder) {
  Form1& f = Show(1);
  std::string bmp = std::string("BM") + std::string("\x46\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                    std::string("\x28\0\0\0\x02\x00\xf6\x00\x02\0\0\0\x01\0\x18\0", 16) +
                    std::string(24, '\0') + std::string(16, '\x7f');
  ASSERT_EQ(bmp.size(), 70u);
  std::ofstream(photos_ + "000000001.jpg", std::ios::binary) << bmp;
  f.ViewDisplay_Click(2);
  host_->Sync();
  EXPECT_TRUE(Near(PixelOf(f, 0, 10, 10), QColor(128, 128, 128)));
  EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(PhotosHostTest, PrintAllOfTenStudentsOnSheetsOfNineMakesTwoPages) {
  Form1& f = Show(10);
  WriteJpeg(photos_ + "P000000010.jpg", 100, 120, QColor(20, 160, 40));
  ui.ExpectMessage(
      "Class Photo Display Options\r\n\r\nYes...All Students\r\nNo....Flagged Students Only",
      MsgStyle::kYesNoCancel, "Velmar System", MsgAnswer::kYes);
  f.ViewDisplay_Click(3);
  // A sheet of 400 x 500 pixels holds 3 x 3 photos.
  Control& sheet = f.Ctl("Picture7", 2);
  sheet.width = 400 * host_->twipsPerPixel();
  sheet.height = 500 * host_->twipsPerPixel();
  f.SheetFirst = 4;
  f.LoadPhoto();
  f.mnuPrintPhotos_Click(1);
  ui.VerifyAndClear();
  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(pdf_)});
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  // The last sheet stays on screen: student 10 alone, in green.
  EXPECT_EQ(f.SheetFirst, 10);
  EXPECT_TRUE(Near(PixelOf(f, 2, 40, 40), QColor(20, 160, 40)));
}

TEST_F(PhotosHostTest, PrintScreenPhotoOfAWidePhotoIsOneLandscapePageWithOneImage) {
  Form1& f = Show(1);
  WriteJpeg(photos_ + "000000001.jpg", 640, 360, QColor(30, 60, 200));
  f.ViewDisplay_Click(2);
  f.mnuPrintPhotos_Click(0);
  const std::string info = RunPdfTool("pdfinfo", {QString::fromStdString(pdf_)});
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
  const std::string images = RunPdfTool("pdfimages", {"-list", QString::fromStdString(pdf_)});
  int rows = 0;
  for (std::size_t at = images.find('\n'); at != std::string::npos; at = images.find('\n', at + 1))
    ++rows;
  // A heading, a rule and one image.
  EXPECT_EQ(rows, 3) << images;
}

}  // namespace
}  // namespace velmar
