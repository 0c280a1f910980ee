#pragma once

// The Surface primitives drawn with a QPainter whose unit is one twip.

#include <QImage>
#include <QPainter>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "qt/qt_style.h"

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
               TextMedium medium, Color color);
void PaintPicture(QPainter& p, const Picture& picture, double x, double y, double w, double h);

// Metrics of a font, in twips.
double TextAdvance(std::string_view text, const FontSpec& font, TextMedium medium);
double TextLineHeight(const FontSpec& font, TextMedium medium);
double TextColumnWidth(const FontSpec& font, TextMedium medium);
// How far the ink of any letter of the code page reaches, from the top of a line (negative
// above it), in twips.
struct TextInk {
  double top = 0;
  double bottom = 0;
};
TextInk LetterInk(const FontSpec& font, TextMedium medium);

QImage ToQImage(const Picture& picture);
Picture FromQImage(const QImage& image);
// The largest picture read from a file, by its own size, before any pixel is decoded: more
// than 50 megapixels (twice a full-frame camera's photo) or a side longer than 16384 pixels (a
// 150-megapixel sensor's is 14204) is no photo but a file built to take the time and memory of
// every redraw; it is refused as unreadable.
inline constexpr long long kMaxPicturePixels = 50'000'000;
inline constexpr int kMaxPictureSide = 16384;
bool IsPictureSizeAllowed(long long width, long long height);

// Reads an image file at most at the size of `fit` (see PictureFit); throws
// std::runtime_error when it cannot, or when its size is not allowed.
Picture ReadPictureFile(const std::string& path, const PictureFit& fit = {});

}  // namespace velmar
