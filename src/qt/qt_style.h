#pragma once

// Colours and fonts of the program's vocabulary, as Qt takes them.

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/font_spec.h"
#include "platform/surface.h"

namespace velmar {

// &HBBGGRR, or a system colour (&H800000xx) from the application palette.
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

// The installed face that stands in for a font name of the program (Times New Roman ->
// Liberation Serif, Courier New and Courier -> Liberation Mono, MS Sans Serif -> Liberation
// Sans Narrow, Arial -> Liberation Sans, Small Fonts -> DejaVu Sans); other names are passed on.
QString FaceFor(const std::string& fontName);

// Where a text is drawn. On paper every face keeps its twin's metrics. On the screen the serif
// twin is drawn condensed to 90%: at the screen's few pixels a letter, the texts the window
// places in fixed boxes (the statistics names, the course title, the grade codes) need it to
// fit, as they did in the original's hinted screen face.
enum class TextMedium { kPaper, kScreen };
inline constexpr int kScreenSerifStretch = 90;

// A font whose pixel size is in twips (20 per point), for painters whose unit is the twip.
QFont TwipFont(const FontSpec& font, TextMedium medium = TextMedium::kPaper);
// A font for a widget on a screen of the given logical dpi.
QFont WidgetFont(const FontSpec& font, double logicalDpi);

}  // namespace velmar
