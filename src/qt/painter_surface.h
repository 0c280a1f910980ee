#pragma once

// What the Qt surfaces share: every drawing call goes to a QPainter whose unit is one twip, and
// text is measured with the same fonts. A backend says only where that painter paints.

#include <QPainter>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "qt/painter_drawing.h"

namespace velmar {

// Base is Surface or one of its kinds (PageSurface).
template <typename Base>
class PainterSurface : public Base {
 public:
  using Surface::LoadPicture;
  Picture LoadPicture(const std::string& path, const PictureFit& fit) override {
    return ReadPictureFile(path, fit);
  }

 protected:
  using Stroke = Surface::Stroke;

  // Runs `paint` with a painter on the backend's device, scaled to twips.
  virtual void Paint(const std::function<void(QPainter&)>& paint) = 0;
  // Whether the device is a screen or paper: they draw some faces differently.
  virtual TextMedium Medium() const = 0;

  void DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) override {
    Paint([&](QPainter& p) { PaintLine(p, x1, y1, x2, y2, stroke); });
  }
  void DrawRect(double x, double y, double width, double height,
                const std::optional<Stroke>& stroke, std::optional<Color> fill) override {
    Paint([&](QPainter& p) { PaintRect(p, x, y, width, height, stroke, fill); });
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, const std::optional<Stroke>& stroke,
                   std::optional<Color> fill) override {
    Paint([&](QPainter& p) { PaintEllipse(p, cx, cy, rx, ry, stroke, fill); });
  }
  void DrawArc(double cx, double cy, double rx, double ry, double start, double span,
               const Stroke& stroke) override {
    Paint([&](QPainter& p) { PaintArc(p, cx, cy, rx, ry, start, span, stroke); });
  }
  void DrawPie(double cx, double cy, double rx, double ry, double start, double span,
               const std::optional<Stroke>& stroke, std::optional<Color> fill) override {
    Paint([&](QPainter& p) { PaintPie(p, cx, cy, rx, ry, start, span, stroke, fill); });
  }
  void DrawText(double x, double top, std::string_view text, const FontSpec& font,
                Color color) override {
    Paint([&](QPainter& p) { PaintText(p, x, top, text, font, Medium(), color); });
  }
  void DrawPicture(const Picture& picture, double x, double y, double width,
                   double height) override {
    Paint([&](QPainter& p) { velmar::PaintPicture(p, picture, x, y, width, height); });
  }

  double MeasureText(std::string_view text, const FontSpec& font) override {
    return TextAdvance(text, font, Medium());
  }
  double LineHeight(const FontSpec& font) override { return TextLineHeight(font, Medium()); }
  std::optional<Surface::InkReach> MeasureInk(const FontSpec& font) override {
    const TextInk ink = LetterInk(font, Medium());
    return Surface::InkReach{ink.top, ink.bottom};
  }
  double ColumnWidth(const FontSpec& font) override { return TextColumnWidth(font, Medium()); }
};

}  // namespace velmar
