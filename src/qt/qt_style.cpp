/*
 * Maps the program's colours and font names onto Qt. Plain colours are unpacked from 0x00BBGGRR,
 * system colours are looked up in the application palette, and fonts get a substitute face, style
 * flags and a pixel size in twips or screen pixels.
 */
#include "qt/qt_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace velmar {

QColor ToQColor(Color color) {
  auto value = static_cast<std::uint32_t>(color);
  // The high bit marks a system colour: its low byte picks the palette role, and any index not
  // listed falls back to the button colour.
  if (value & 0x80000000u) {
    QPalette palette = QGuiApplication::palette();
    switch (value & 0xFFu) {
      case 0x05:  // window background
        return palette.color(QPalette::Base);
      case 0x08:  // window text
      case 0x12:  // button text
        return palette.color(QPalette::Text);
      case 0x0D:  // highlight
        return palette.color(QPalette::Highlight);
      case 0x0E:
        return palette.color(QPalette::HighlightedText);
      case 0x0F:  // button face
      default:
        return palette.color(QPalette::Button);
    }
  }
  // The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

Color FromQColor(const QColor& color) {
  // Alpha is dropped and the high bit stays clear, so the result is always a plain colour.
  return static_cast<Color>(static_cast<std::uint32_t>(color.red()) |
                            (static_cast<std::uint32_t>(color.green()) << 8) |
                            (static_cast<std::uint32_t>(color.blue()) << 16));
}

QString FaceFor(const std::string& fontName) {
  // Matching ignores case and surrounding spaces; an unknown name is returned trimmed but with its
  // own case.
  QString name = QString::fromLatin1(fontName.c_str()).trimmed();
  QString key = name.toLower();
  if (key == "times new roman" || key == "times" || key == "ms serif") {
    return QStringLiteral("Liberation Serif");
  }
  if (key == "courier new" || key == "courier") {
    return QStringLiteral("Liberation Mono");
  }
  // The dialogs' bitmap face is narrower than Arial: its texts fit their controls only in the
  // narrow cut of Arial's twin.
  if (key == "ms sans serif" || key == "microsoft sans serif") {
    return QStringLiteral("Liberation Sans Narrow");
  }
  if (key == "arial" || key == "helvetica") {
    return QStringLiteral("Liberation Sans");
  }
  if (key == "small fonts") {
    return QStringLiteral("DejaVu Sans");
  }
  return name;
}

namespace {

QFont BaseFont(const FontSpec& font, TextMedium medium) {
  const QString face = FaceFor(font.name);
  QFont f(face);
  if (medium == TextMedium::kScreen && face == QLatin1String("Liberation Serif")) {
    f.setStretch(kScreenSerifStretch);
  }
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
  return f;
}

}  // namespace

QFont TwipFont(const FontSpec& font, TextMedium medium) {
  QFont f = BaseFont(font, medium);
  // Twenty twips a point: a 10-point font gets pixel size 200, and a size rounding to 0 still gets
  // 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0))));
  return f;
}

QFont WidgetFont(const FontSpec& font, double logicalDpi) {
  QFont f = BaseFont(font, TextMedium::kScreen);
  // The original sized fonts in whole pixels of its screen.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * logicalDpi / 72.0))));
  return f;
}

}  // namespace velmar
