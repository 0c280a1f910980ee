#pragma once

// The retained image of a picture box: every drawing call paints into a QImage at the screen's
// pixel size, and the box's widget only copies that image when it paints.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>

#include "qt/painter_surface.h"

namespace velmar {

class ImageSurface : public PainterSurface<Surface>, public KeptPixels {
 public:
  explicit ImageSurface(double twipsPerPixel = 15.0);

  // Called after every change of the image (the widget repaints).
  void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }
  // The image, grown or shrunk to the current extent first.
  const QImage& image();
  QSize Size();
  // Draws the image with its top left at `at`.
  void DrawTo(QPainter& painter, QPoint at);

  Picture Image() override;
  double TwipsPerPixel() const override { return twipsPerPixel_; }
  KeptPixels* Kept() override { return this; }

  std::uint64_t Revision() const override { return revision_; }
  int PixelRows() override;
  void MoveRows(int dy) override;
  void LimitRows(int top, int bottom) override;
  void Unlimit() override;

 protected:
  void BeforeDrawing() override { Fit(); }
  void Paint(const std::function<void(QPainter&)>& paint) override;
  TextMedium Medium() const override { return TextMedium::kScreen; }
  void Clear(Color color) override;
  FontSpec ResolveFont(const FontSpec& requested) override;

 private:
  void Fit();

  double twipsPerPixel_;
  void Changed();
  // Puts the image's first row back at the top of its pixels.
  void Unroll();

  QImage image_;
  std::function<void()> changed_;
  std::uint64_t revision_ = 0;
  std::optional<QRect> limit_;
  // The pixel row that shows the image's first row: MoveRows turns the pixels round rather
  // than moving them.
  int top_ = 0;
};

}  // namespace velmar
