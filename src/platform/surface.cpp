/*
 * Implements the shared Surface drawing API over the protected twip-based primitives that each
 * derived surface supplies. Public calls take coordinates in the current ScaleMode, convert them
 * to twips with TwipsPerUnit, and keep the pen position CurrentX/CurrentY in scale units. Print
 * and PrintText lay text out line by line, measuring with the derived MeasureText, LineHeight and
 * ColumnWidth. Most drawing calls run BeforeDrawing before their first primitive; Cls and
 * SetPicture draw without calling it.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/conversions.h"

namespace velmar {

namespace {

// A picture's natural size counts its pixels as screen pixels.
constexpr double kPictureTwipsPerPixel = 15.0;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Twips per unit of a scale mode (1 twips, 2 points, 3 pixels, 5 inches, 6 mm, 7 cm).
double TwipsPerUnit(int mode, double twipsPerPixel) {
  // Any other mode, including 0 and 4, counts as twips. Example: mode 6 gives 1440/25.4, so 10 mm
  // is about 566.9 twips.
  switch (mode) {
    case 2:
      return 20.0;
    case 3:
      return twipsPerPixel;
    case 5:
      return 1440.0;
    case 6:
      return 1440.0 / 25.4;
    case 7:
      return 1440.0 / 2.54;
    default:
      return 1.0;
  }
}

// Splits a text at its line breaks: CR LF, or a lone CR or LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // "a\r\nb\n" yields "a", "b" and a trailing empty piece, and "" yields one empty line, so
  // TextHeight("") is one line high.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

// A printed number is followed by one space.
PrintItem::PrintItem(double number) : text_(Str(number) + " ") {}
PrintItem::PrintItem(float number) : text_(Str(number) + " ") {}

void Surface::SetFont(const FontSpec& font) {
  // font_ keeps the resolved font, so the SetFont* helpers below start from what the device
  // accepted, not from what was requested.
  font_ = ResolveFont(font);
}

void Surface::SetFontName(const std::string& name) {
  FontSpec f = font_;
  f.name = name;
  SetFont(f);
}

void Surface::SetFontSize(double points) {
  FontSpec f = font_;
  f.size = points;
  SetFont(f);
}

void Surface::SetFontBold(bool bold) {
  FontSpec f = font_;
  f.bold = bold;
  SetFont(f);
}

void Surface::SetFontItalic(bool italic) {
  FontSpec f = font_;
  f.italic = italic;
  SetFont(f);
}

double Surface::ToTwipsX(double v) const {
  // X and Y use the same factor. With ScaleMode 3 and 15 twips per pixel, 10 becomes 150 twips.
  return v * TwipsPerUnit(ScaleMode, TwipsPerPixel());
}
double Surface::ToTwipsY(double v) const {
  return v * TwipsPerUnit(ScaleMode, TwipsPerPixel());
}
double Surface::FromTwipsX(double v) const {
  return v / TwipsPerUnit(ScaleMode, TwipsPerPixel());
}
double Surface::FromTwipsY(double v) const {
  return v / TwipsPerUnit(ScaleMode, TwipsPerPixel());
}

void Surface::Print(std::initializer_list<PrintItem> items, PrintEnd end) {
  Print(std::vector<PrintItem>(items), end);
}

void Surface::Print(const std::vector<PrintItem>& items, PrintEnd end) {
  BeforeDrawing();
  for (const PrintItem& item : items) {
    if (item.IsTab()) {
      // Column 1 or less maps to 0. Column 5 with a 120-twip column maps to 480 twips. A pen
      // already past the target first moves to a new line.
      double target = (std::max(item.TabColumn(), 1) - 1) * ColumnWidth(font_);
      // Half a twip of slack: positions come back from sums of measured widths.
      if (ToTwipsX(CurrentX) > target + 0.5) {
        NewLine();
      }
      CurrentX = FromTwipsX(target);
    } else {
      PrintText(item.Text());
    }
  }
  if (end == PrintEnd::NewLine) {
    NewLine();
  }
}

void Surface::PrintText(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      NewLine();
    }
    // An empty line draws nothing but still costs a NewLine. The pen advances in twips, then
    // converts back to scale units.
    if (!lines[i].empty()) {
      double x = ToTwipsX(CurrentX);
      DrawText(x, ToTwipsY(CurrentY), lines[i], font_, ForeColor);
      CurrentX = FromTwipsX(x + MeasureText(lines[i], font_));
    }
  }
}

void Surface::NewLine() {
  CurrentX = 0;
  // Adds one line height of the current font in twips and returns the result to scale units.
  CurrentY = FromTwipsY(ToTwipsY(CurrentY) + LineHeight(font_));
}

double Surface::TextWidth(std::string_view text) {
  double widest = 0;
  for (std::string_view line : SplitLines(text)) {
    widest = std::max(widest, MeasureText(line, font_));
  }
  return FromTwipsX(widest);
}

std::optional<Surface::InkReach> Surface::LetterInk(const FontSpec& font) {
  std::optional<InkReach> ink = MeasureInk(font);
  if (ink) {
    ink->top = FromTwipsY(ink->top);
    ink->bottom = FromTwipsY(ink->bottom);
  }
  return ink;
}

double Surface::TextHeight(std::string_view text) {
  return FromTwipsY(static_cast<double>(SplitLines(text).size()) * LineHeight(font_));
}

std::optional<Surface::Stroke> Surface::CurrentStroke(Color color) const {
  // DrawStyle 5 means no stroke, so outlines are skipped and only fills are drawn. A DrawWidth
  // below 1 counts as 1.
  if (DrawStyle == 5) {
    return std::nullopt;
  }
  return Stroke{color, std::max(DrawWidth, 1) * DotTwips(), DrawStyle};
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<Color> color,
                   LineBox box) {
  Color c = color.value_or(ForeColor);
  std::optional<Stroke> stroke = CurrentStroke(c);
  double tx1 = ToTwipsX(x1), ty1 = ToTwipsY(y1), tx2 = ToTwipsX(x2), ty2 = ToTwipsY(y2);
  BeforeDrawing();
  if (box == LineBox::None) {
    if (stroke) {
      DrawLine(tx1, ty1, tx2, ty2, *stroke);
    }
  } else {
    std::optional<Color> fill;
    // A filled box takes the line colour as its fill. Otherwise a box is filled only when
    // FillStyle is 0. The rectangle is normalised to its top-left corner with positive sizes.
    if (box == LineBox::Filled) {
      fill = c;
    } else if (FillStyle == 0) {
      fill = FillColor;
    }
    DrawRect(std::min(tx1, tx2), std::min(ty1, ty2), std::fabs(tx2 - tx1), std::fabs(ty2 - ty1),
             stroke, fill);
  }
  // The pen moves to the end point in scale units.
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::LineTo(double x2, double y2, std::optional<Color> color, LineBox box) {
  Line(CurrentX, CurrentY, x2, y2, color, box);
}

void Surface::Circle(double x, double y, double radius, std::optional<Color> color,
                     std::optional<double> start, std::optional<double> end, double aspect) {
  Color c = color.value_or(ForeColor);
  std::optional<Stroke> stroke = CurrentStroke(c);
  std::optional<Color> fill;
  if (FillStyle == 0) {
    fill = FillColor;
  }
  double cx = ToTwipsX(x), cy = ToTwipsY(y);
  double r = std::fabs(ToTwipsX(radius));
  double rx = r, ry = r;
  // With radius 1000 and aspect 2, rx is 500 and ry is 1000. With aspect 0.5, ry is 500. An aspect
  // of 1 or less than or equal to 0 gives a circle.
  if (aspect > 0 && aspect < 1) {
    ry = r * aspect;
  } else if (aspect > 1) {
    rx = r / aspect;
  }
  BeforeDrawing();
  if (!start && !end) {
    DrawEllipse(cx, cy, rx, ry, stroke, fill);
  } else {
    // Angles are in radians, and a negative sign asks for a radius to that end. Start 3 and end 1
    // give a span of -2 + 2π ≈ 4.28. Equal angles give a full turn.
    double s = start.value_or(0.0), e = end.value_or(kTwoPi);
    double a = std::fabs(s), b = std::fabs(e);
    double span = b - a;
    if (span <= 0) {
      span += kTwoPi;
    }
    // Both angles negative gives a filled pie. Otherwise, without a stroke, nothing is drawn.
    if (s < 0 && e < 0) {
      DrawPie(cx, cy, rx, ry, a, span, stroke, fill);
    } else if (stroke) {
      DrawArc(cx, cy, rx, ry, a, span, *stroke);
      if (s < 0) {
        // y is subtracted because twips grow downward while angles turn counter-clockwise.
        DrawLine(cx, cy, cx + rx * std::cos(a), cy - ry * std::sin(a), *stroke);
      }
      if (e < 0) {
        DrawLine(cx, cy, cx + rx * std::cos(b), cy - ry * std::sin(b), *stroke);
      }
    }
  }
  CurrentX = x;
  CurrentY = y;
}

void Surface::Cls() {
  Clear(BackColor);
  // The background picture is drawn at its natural size: 100×100 pixels become 1500×1500 twips.
  if (!picture_.Empty()) {
    DrawPicture(picture_, 0, 0, picture_.width * kPictureTwipsPerPixel,
                picture_.height * kPictureTwipsPerPixel);
  }
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::SetPicture(const Picture& picture) {
  picture_ = picture;
  Clear(BackColor);
  if (!picture_.Empty()) {
    DrawPicture(picture_, 0, 0, picture_.width * kPictureTwipsPerPixel,
                picture_.height * kPictureTwipsPerPixel);
  }
}

void Surface::PaintPicture(const Picture& picture, double x, double y, std::optional<double> width,
                           std::optional<double> height) {
  // An empty picture returns before BeforeDrawing, so it does not count as drawing.
  if (picture.Empty()) {
    return;
  }
  double w = width ? ToTwipsX(*width) : picture.width * kPictureTwipsPerPixel;
  double h = height ? ToTwipsY(*height) : picture.height * kPictureTwipsPerPixel;
  BeforeDrawing();
  DrawPicture(picture, ToTwipsX(x), ToTwipsY(y), w, h);
}

Surface::Extent Surface::CurrentExtent() const {
  // An extent source, when set, takes precedence over the surface's own DefaultExtent.
  return extentSource_ ? extentSource_() : DefaultExtent();
}

double Surface::ScaleWidth() const {
  return FromTwipsX(CurrentExtent().width);
}
double Surface::ScaleHeight() const {
  return FromTwipsY(CurrentExtent().height);
}

double Surface::ScaleX(double value, int fromMode, int toMode) const {
  // Mode 0 stands for the current ScaleMode. ScaleX(1, 5, 6) gives 1440 / (1440/25.4) = 25.4.
  if (fromMode == 0) {
    fromMode = ScaleMode;
  }
  if (toMode == 0) {
    toMode = ScaleMode;
  }
  return value * TwipsPerUnit(fromMode, TwipsPerPixel()) / TwipsPerUnit(toMode, TwipsPerPixel());
}

double Surface::ScaleY(double value, int fromMode, int toMode) const {
  // Vertical units use the same factors as horizontal ones.
  return ScaleX(value, fromMode, toMode);
}

}  // namespace velmar
