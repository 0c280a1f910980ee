#include "qt/image_surface.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "qt/painter_drawing.h"
#include "qt/qt_style.h"

namespace velmar {

namespace {

// One count for every image, so that a revision names one state of one image.
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> count{0};
  return ++count;
}

}  // namespace

ImageSurface::ImageSurface(double twipsPerPixel)
    : twipsPerPixel_(twipsPerPixel), image_(1, 1, QImage::Format_RGB32), revision_(NextRevision()) {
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
  Unroll();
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
  Unroll();
  return image_;
}

void ImageSurface::Unroll() {
  if (top_ == 0) {
    return;
  }
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
  uchar* bits = image_.bits();
  std::rotate(bits, bits + top_ * stride, bits + image_.height() * stride);
  top_ = 0;
}

QSize ImageSurface::Size() {
  Fit();
  return image_.size();
}

void ImageSurface::DrawTo(QPainter& painter, QPoint at) {
  Fit();
  const int w = image_.width();
  const int h = image_.height();
  if (top_ == 0) {
    painter.drawImage(at, image_);
    return;
  }
  painter.drawImage(at, image_, QRect(0, top_, w, h - top_));
  painter.drawImage(at + QPoint(0, h - top_), image_, QRect(0, 0, w, top_));
}

void ImageSurface::Changed() {
  revision_ = NextRevision();
  if (changed_) {
    changed_();
  }
}

void ImageSurface::Paint(const std::function<void(QPainter&)>& paint) {
  const int w = image_.width();
  const int h = image_.height();
  const QRect whole(0, 0, w, h);
  const QRect wanted = limit_ ? *limit_ : whole;
  // The image's rows from the top are the pixel rows from top_ down, then from row 0.
  struct Part {
    int shift;
    QRect pixels;
  };
  const Part parts[] = {{top_, QRect(0, top_, w, h - top_)}, {top_ - h, QRect(0, 0, w, top_)}};
  for (const Part& part : parts) {
    const QRect clip = wanted.translated(0, part.shift).intersected(part.pixels);
    if (clip.isEmpty()) {
      continue;
    }
    QPainter p(&image_);
    if (clip != whole) {
      p.setClipRect(clip);  // in pixels: before the move and the scale
    }
    if (part.shift != 0) {
      p.translate(0, part.shift);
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
    top_ = 0;
  } else {
    // The very pixel a fill of the whole image gives.
    QImage one(1, 1, image_.format());
    one.fill(ToQColor(color));
    const QRgb pixel = *reinterpret_cast<const QRgb*>(one.constBits());
    const QRect band = limit_->intersected(image_.rect());
    const int h = image_.height();
    for (int y = band.top(); y <= band.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine((y + top_) % h));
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
  const int h = image_.height();
  if (dy == 0 || std::abs(dy) >= h) {
    return;
  }
  // The pixels stay; the row the image starts at moves against them.
  top_ = ((top_ - dy) % h + h) % h;
  Changed();
}

void ImageSurface::LimitRows(int top, int bottom) {
  Fit();
  limit_ = QRect(0, top, std::max(1, image_.width()), std::max(0, bottom - top));
}

void ImageSurface::Unlimit() {
  limit_.reset();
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
