// Text measured and drawn on the Qt surfaces gives exactly what a font made afresh for every
// call gives: the same widths, heights and pixels, the first time and every time after, for
// more fonts than are kept at once.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "qt/painter_drawing.h"
#include "qt/qt_style.h"
#include "qt/qt_text.h"
#include "qt_test_app.h"

namespace velmar {
namespace {

std::vector<FontSpec> Fonts() {
  std::vector<FontSpec> fonts;
  for (const char* name : {"MS Sans Serif", "Arial", "Times New Roman", "Courier New"}) {
    for (double size : {8.25, 9.75, 12.0, 18.0}) {
      for (int style = 0; style < 3; ++style) {
        FontSpec f;
        f.name = name;
        f.size = size;
        f.bold = style == 1;
        f.italic = style == 2;
        f.underline = style == 2;
        fonts.push_back(f);
      }
    }
  }
  return fonts;  // 48, more than are kept
}

const std::vector<std::string> kTexts = {"",
                                         "8",
                                         "85.25",
                                         "NGR",
                                         "M\xfcller",
                                         "Student 2500",
                                         "Final (A+B)/2",
                                         "WWWWiiii",
                                         " x ",
                                         "\xc9lise-Fran\xe7oise Garc\xed"
                                         "a"};

TEST(TextDrawing, MetricsAreThoseOfAFreshFont) {
  TestApp();
  for (int round = 0; round < 3; ++round) {
    for (const TextMedium medium : {TextMedium::kPaper, TextMedium::kScreen}) {
      for (const FontSpec& font : Fonts()) {
        const QFontMetricsF fresh(TwipFont(font, medium));
        EXPECT_EQ(TextLineHeight(font, medium), fresh.height()) << font.name << " " << font.size;
        EXPECT_EQ(TextColumnWidth(font, medium), fresh.averageCharWidth()) << font.name;
        for (const std::string& text : kTexts) {
          ASSERT_EQ(TextAdvance(text, font, medium), fresh.horizontalAdvance(ToQString(text)))
              << font.name << " " << font.size << " [" << text << "]";
        }
      }
    }
  }
}

// Every text in every font, drawn as the painter functions draw it, against the same texts
// drawn with a font and metrics made for each.
TEST(TextDrawing, PixelsAreThoseOfAFreshFont) {
  TestApp();
  const std::vector<FontSpec> fonts = Fonts();
  auto draw = [&](bool fresh) {
    QImage image(900, 48 * 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / 15, 1.0 / 15);  // twips, at 15 a pixel
    for (int round = 0; round < 2; ++round) {
      for (std::size_t i = 0; i < fonts.size(); ++i) {
        double x = 30 + round * 60;
        const double top = static_cast<double>(i) * 450 + 20;
        for (const std::string& text : kTexts) {
          if (fresh) {
            const QFont f = TwipFont(fonts[i]);
            p.setFont(f);
            p.setPen(QColor(0x12, 0x34, 0x56));
            p.drawText(QPointF(x, top + QFontMetricsF(f).ascent()), ToQString(text));
            x += QFontMetricsF(f).horizontalAdvance(ToQString(text)) + 45;
          } else {
            PaintText(p, x, top, text, fonts[i], TextMedium::kPaper, 0x563412);
            x += TextAdvance(text, fonts[i], TextMedium::kPaper) + 45;
          }
        }
      }
    }
    return image;
  };
  const QImage want = draw(true);
  const QImage got = draw(false);
  ASSERT_EQ(got.size(), want.size());
  int differing = 0;
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      differing += got.pixel(x, y) != want.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  // Something was drawn at all.
  QImage blank(want.size(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_NE(want, blank);
}

}  // namespace
}  // namespace velmar
