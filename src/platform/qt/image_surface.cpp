/*
 * Keeps a picture box's drawing in a QImage sized in whole screen pixels, while callers work in
 * twips. Fit resizes the image to the current extent, and most entry points call it first, so the
 * pixel size follows the extent lazily. Every change ends in Changed, which takes a fresh revision
 * number and calls the optional callback. LimitRows sets a pixel band that both Paint and Clear
 * keep to, until Unlimit removes it.
 */
#include "platform/qt/image_surface.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/qt/painter_drawing.h"
#include "platform/qt/qt_style.h"

namespace velmar {

namespace {

// One count for every image, so that a revision names one state of one image.
std::uint64_t NextRevision() {
  // Atomic, so surfaces used from different threads still never share a number; the first value
  // handed out is 1.
  static std::atomic<std::uint64_t> count{0};
  return ++count;
}

}  // namespace

ImageSurface::ImageSurface(double twipsPerPixel)
    : twipsPerPixel_(twipsPerPixel), image_(1, 1, QImage::Format_RGB32), revision_(NextRevision()) {
  // The image stays 1 x 1 until the first Fit gives it the extent's size.
  image_.fill(ToQColor(BackColor));
  ReresolveFont();
}

void ImageSurface::Fit() {
  Extent e = CurrentExtent();
  // Rounds to the nearest pixel and never goes below 1: an extent 9600 twips wide at 15 twips per
  // pixel gives 640 pixels.
  int w = std::max(1, static_cast<int>(std::lround(e.width / twipsPerPixel_)));
  int h = std::max(1, static_cast<int>(std::lround(e.height / twipsPerPixel_)));
  // An unchanged size keeps both the pixels and the revision.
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
  revision_ = NextRevision();
}

const QImage& ImageSurface::image() {
  Fit();
  return image_;
}

void ImageSurface::Changed() {
  revision_ = NextRevision();
  if (changed_) {
    changed_();
  }
}

void ImageSurface::Paint(const std::function<void(QPainter&)>& paint) {
  {
    // The inner block ends the painter before Changed runs, so the callback sees a finished image.
    QPainter p(&image_);
    if (limit_) {
      p.setClipRect(*limit_);  // in pixels: before the scale
    }
    p.scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
    paint(p);
  }
  Changed();
}

void ImageSurface::Clear(Color color) {
  Fit();
  if (!limit_) {
    image_.fill(ToQColor(color));
  } else {
    // The very pixel a fill of the whole image gives.
    QImage one(1, 1, image_.format());
    one.fill(ToQColor(color));
    const QRgb pixel = *reinterpret_cast<const QRgb*>(one.constBits());
    // The band is clipped to the image, so a limit reaching past the bottom fills only existing
    // rows; LimitRows(10, 20) fills rows 10 to 19.
    const QRect band = limit_->intersected(image_.rect());
    for (int y = band.top(); y <= band.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      std::fill(line + band.left(), line + band.right() + 1, pixel);
    }
  }
  Changed();
}

int ImageSurface::PixelRows() {
  Fit();
  return image_.height();
}

void ImageSurface::MoveRows(int dy) {
  Fit();
  // With a height of 100 and dy 10, rows 0 to 89 are copied to 10 to 99, and rows 0 to 9 keep
  // their old pixels; a shift of the whole height or more does nothing.
  const int rows = image_.height() - std::abs(dy);
  if (dy == 0 || rows <= 0) {
    return;
  }
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
  uchar* bits = image_.bits();
  if (dy > 0) {
    std::memmove(bits + dy * stride, bits, rows * stride);
  } else {
    std::memmove(bits, bits - dy * stride, rows * stride);
  }
  Changed();
}

void ImageSurface::LimitRows(int top, int bottom) {
  Fit();
  // The band covers top up to but not including bottom, across the full width; bottom above top
  // gives an empty band.
  limit_ = QRect(0, top, std::max(1, image_.width()), std::max(0, bottom - top));
}

void ImageSurface::Unlimit() {
  limit_.reset();
}

FontSpec ImageSurface::ResolveFont(const FontSpec& requested) {
  // Screen fonts come in whole pixels.
  FontSpec resolved = requested;
  // Sizes are points at 20 twips each: 10 points at 15 twips per pixel is 13.33 pixels, rounded to
  // 13, which is 9.75 points.
  double pixels = std::max(1.0, std::round(requested.size * 20.0 / twipsPerPixel_));
  resolved.size = pixels * twipsPerPixel_ / 20.0;
  return resolved;
}

Picture ImageSurface::Image() {
  return FromQImage(image());
}

}  // namespace velmar
