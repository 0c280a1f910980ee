#pragma once

// The Surface primitives drawn with a QPainter whose unit is one twip.

#include <QImage>
#include <QPainter>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace velmar {

void PaintLine(QPainter& p, double x1, double y1, double x2, double y2,
               const Surface::Stroke& stroke);
void PaintRect(QPainter& p, double x, double y, double w, double h,
               const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill);
void PaintEllipse(QPainter& p, double cx, double cy, double rx, double ry,
                  const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill);
void PaintArc(QPainter& p, double cx, double cy, double rx, double ry, double start, double span,
              const Surface::Stroke& stroke);
void PaintPie(QPainter& p, double cx, double cy, double rx, double ry, double start, double span,
              const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill);
void PaintText(QPainter& p, double x, double top, std::string_view text, const FontSpec& font,
               Color color);
void PaintPicture(QPainter& p, const Picture& picture, double x, double y, double w, double h);

// Metrics of a font, in twips.
double TextAdvance(std::string_view text, const FontSpec& font);
double TextLineHeight(const FontSpec& font);
double TextColumnWidth(const FontSpec& font);
// How far the ink of any letter of the code page reaches, from the top of a line (negative
// above it), in twips.
struct TextInk {
  double top = 0;
  double bottom = 0;
};
TextInk LetterInk(const FontSpec& font);

QImage ToQImage(const Picture& picture);
Picture FromQImage(const QImage& image);
// Reads an image file; throws std::runtime_error when it cannot.
Picture ReadPictureFile(const std::string& path);

}  // namespace velmar
