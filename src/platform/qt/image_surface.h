#pragma once

// The retained image of a picture box: every drawing call paints into a QImage at the screen's
// pixel size, and the box's widget only copies that image when it paints.

#include <QImage>
#include <functional>

#include "platform/surface.h"

namespace velmar {

class ImageSurface : public Surface {
 public:
  explicit ImageSurface(double twipsPerPixel = 15.0);

  // Called after every change of the image (the widget repaints).
  void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }
  // The image, grown or shrunk to the current extent first.
  const QImage& image();

  Picture Image() override;
  Picture LoadPicture(const std::string& path) override;
  double TwipsPerPixel() const override { return twipsPerPixel_; }

 protected:
  void BeforeDrawing() override { Fit(); }
  void DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) override;
  void DrawRect(double x, double y, double width, double height,
                const std::optional<Stroke>& stroke, std::optional<Color> fill) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, const std::optional<Stroke>& stroke,
                   std::optional<Color> fill) override;
  void DrawArc(double cx, double cy, double rx, double ry, double start, double span,
               const Stroke& stroke) override;
  void DrawPie(double cx, double cy, double rx, double ry, double start, double span,
               const std::optional<Stroke>& stroke, std::optional<Color> fill) override;
  void DrawText(double x, double top, std::string_view text, const FontSpec& font,
                Color color) override;
  void DrawPicture(const Picture& picture, double x, double y, double width,
                   double height) override;
  void Clear(Color color) override;
  FontSpec ResolveFont(const FontSpec& requested) override;
  double MeasureText(std::string_view text, const FontSpec& font) override;
  double LineHeight(const FontSpec& font) override;
  double ColumnWidth(const FontSpec& font) override;

 private:
  void Fit();
  template <typename Paint>
  void WithPainter(Paint paint);

  double twipsPerPixel_;
  QImage image_;
  std::function<void()> changed_;
};

}  // namespace velmar
