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

void ImageSurface::Paint(const std::function<void(QPainter&)>& paint) {
  {
    QPainter p(&image_);
    p.scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
    paint(p);
  }
  if (changed_) {
    changed_();
  }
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

Picture ImageSurface::Image() {
  return FromQImage(image());
}

}  // namespace velmar
