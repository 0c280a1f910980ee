#include "platform/qt/image_surface.h"

#include <QPainter>
#include <cmath>

#include "platform/qt/painter_drawing.h"
#include "platform/qt/qt_style.h"

namespace velmar {

ImageSurface::ImageSurface(double twipsPerPixel)
    : twipsPerPixel_(twipsPerPixel), image_(1, 1, QImage::Format_RGB32) {
  image_.fill(ToQColor(BackColor));
  ReresolveFont();
}

void ImageSurface::Fit() {
  Extent e = CurrentExtent();
  int w = std::max(1, static_cast<int>(std::lround(e.width / twipsPerPixel_)));
  int h = std::max(1, static_cast<int>(std::lround(e.height / twipsPerPixel_)));
  if (w == image_.width() && h == image_.height()) {
    return;
  }
  // What was drawn stays at the top left; new area shows the back colour.
  QImage resized(w, h, QImage::Format_RGB32);
  resized.fill(ToQColor(BackColor));
  QPainter p(&resized);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = std::move(resized);
}

const QImage& ImageSurface::image() {
  Fit();
  return image_;
}

template <typename Paint>
void ImageSurface::WithPainter(Paint paint) {
  {
    QPainter p(&image_);
    p.scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
    paint(p);
  }
  if (changed_) {
    changed_();
  }
}

void ImageSurface::DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) {
  WithPainter([&](QPainter& p) { PaintLine(p, x1, y1, x2, y2, stroke); });
}

void ImageSurface::DrawRect(double x, double y, double width, double height,
                            const std::optional<Stroke>& stroke, std::optional<Color> fill) {
  WithPainter([&](QPainter& p) { PaintRect(p, x, y, width, height, stroke, fill); });
}

void ImageSurface::DrawEllipse(double cx, double cy, double rx, double ry,
                               const std::optional<Stroke>& stroke, std::optional<Color> fill) {
  WithPainter([&](QPainter& p) { PaintEllipse(p, cx, cy, rx, ry, stroke, fill); });
}

void ImageSurface::DrawArc(double cx, double cy, double rx, double ry, double start, double span,
                           const Stroke& stroke) {
  WithPainter([&](QPainter& p) { PaintArc(p, cx, cy, rx, ry, start, span, stroke); });
}

void ImageSurface::DrawPie(double cx, double cy, double rx, double ry, double start, double span,
                           const std::optional<Stroke>& stroke, std::optional<Color> fill) {
  WithPainter([&](QPainter& p) { PaintPie(p, cx, cy, rx, ry, start, span, stroke, fill); });
}

void ImageSurface::DrawText(double x, double top, std::string_view text, const FontSpec& font,
                            Color color) {
  WithPainter([&](QPainter& p) { PaintText(p, x, top, text, font, color); });
}

void ImageSurface::DrawPicture(const Picture& picture, double x, double y, double width,
                               double height) {
  WithPainter([&](QPainter& p) { velmar::PaintPicture(p, picture, x, y, width, height); });
}

void ImageSurface::Clear(Color color) {
  Fit();
  image_.fill(ToQColor(color));
  if (changed_) {
    changed_();
  }
}

FontSpec ImageSurface::ResolveFont(const FontSpec& requested) {
  // Screen fonts come in whole pixels.
  FontSpec resolved = requested;
  double pixels = std::max(1.0, std::round(requested.size * 20.0 / twipsPerPixel_));
  resolved.size = pixels * twipsPerPixel_ / 20.0;
  return resolved;
}

double ImageSurface::MeasureText(std::string_view text, const FontSpec& font) {
  return TextAdvance(text, font);
}

double ImageSurface::LineHeight(const FontSpec& font) {
  return TextLineHeight(font);
}

double ImageSurface::ColumnWidth(const FontSpec& font) {
  return TextColumnWidth(font);
}

Picture ImageSurface::Image() {
  return FromQImage(image());
}

Picture ImageSurface::LoadPicture(const std::string& path) {
  return ReadPictureFile(path);
}

}  // namespace velmar
