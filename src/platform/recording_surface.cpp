/*
 * Stands in for a real drawing target by writing each drawing call as one text line in log_, with
 * text calls also kept as structured records in texts_. Numbers are written without the process
 * locale, so the log reads the same on every machine. Pages and documents are counted through
 * NewPage and EndDoc, and only paper sizes 1 and 5 and orientations 1 and 2 are accepted. Pictures
 * are grey squares and images are blank white, so nothing is ever actually drawn.
 */
#include "platform/recording_surface.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace velmar {

namespace {

// Locale-free: Qt sets the process locale, which printf would follow.
std::string Num(double v) {
  char buffer[32];
  // Six significant digits in the shortest form: 1234.5678 gives "1234.57" and 0.5 gives "0.5"; 32
  // bytes are enough for any double in this form.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
  return std::string(buffer, end.ptr);
}

std::string Pair(double a, double b, const char* sep) {
  return Num(a) + sep + Num(b);
}

}  // namespace

std::string ColorText(Color color) {
  char buffer[16];
  // Only the low 24 bits count, written as six uppercase hex digits: 255 gives "&H0000FF".
  std::snprintf(buffer, sizeof buffer, "&H%06X", static_cast<unsigned>(color) & 0xFFFFFFu);
  return buffer;
}

RecordingSurface::RecordingSurface()
    : fonts_{"Courier", "Courier New", "Times New Roman", "Arial"} {
  // The starting font is 10-point Courier New, bold, italic and underline all off.
  SetFont(FontSpec{"Courier New", 10, false, false, false});
}

void RecordingSurface::ClearLog() {
  log_.clear();
  texts_.clear();
}

Surface::Extent RecordingSurface::DefaultExtent() const {
  // A letter page less 0.2-inch margins, turned with the orientation.
  double w = 12240 - 576, h = 15840 - 576;
  if (paperSize_ == 5) {
    h = 20160 - 576;
  }
  // Orientation 2 swaps width and height.
  return orientation_ == 2 ? Extent{h, w} : Extent{w, h};
}

Picture RecordingSurface::Image() {
  Extent e = CurrentExtent();
  Picture p;
  // Pixel counts are truncated, so 777.6 pixels give 777.
  p.width = static_cast<int>(e.width / TwipsPerPixel());
  p.height = static_cast<int>(e.height / TwipsPerPixel());
  // Every pixel is opaque white.
  p.pixels.assign(static_cast<size_t>(p.width) * p.height, 0xFFFFFFFFu);
  return p;
}

Picture RecordingSurface::LoadPicture(const std::string& path, const PictureFit& fit) {
  auto known = pictures_.find(path);
  if (known != pictures_.end()) {
    return known->second;
  }
  std::error_code error;
  // A missing path, a folder or a failed check all throw, so no picture comes from a name that is
  // not a file.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw std::runtime_error("cannot read picture " + path);
  }
  // A 100 x 100 grey square, as fitted.
  int side = 100;
  if (fit.width > 0 && fit.height > 0) {
    // Both fit sides must be positive to shrink the square: a fit of 40 by 60 gives a 40-pixel
    // side, and the side never drops below 1.
    side = std::max(1, std::min({side, fit.width, fit.height}));
  }
  Picture p;
  p.width = side;
  p.height = side;
  p.pixels.assign(static_cast<size_t>(side) * side, 0xFF808080u);
  return p;
}

void RecordingSurface::NewPage() {
  started_ = true;
  // Each new page raises the page number before logging it, so after EndDoc resets it to 1 the
  // next page is logged as page 2.
  ++page_;
  CurrentX = 0;
  CurrentY = 0;
  log_.push_back("newpage " + std::to_string(page_));
}

void RecordingSurface::EndDoc() {
  // A document is counted only when a page was started; otherwise the log says it was empty.
  if (started_) {
    ++documents_;
    log_.push_back("enddoc " + std::to_string(page_) + " pages");
  } else {
    log_.push_back("enddoc empty");
  }
  started_ = false;
  // Page and position are reset whether or not anything was printed.
  page_ = 1;
  CurrentX = 0;
  CurrentY = 0;
}

void RecordingSurface::SetPaperSize(int paperSize) {
  // Any other size throws and leaves the current one unchanged.
  if (paperSize != 1 && paperSize != 5) {
    throw std::runtime_error("paper size refused");
  }
  paperSize_ = paperSize;
}

void RecordingSurface::SetOrientation(int orientation) {
  // Any other orientation throws and leaves the current one unchanged.
  if (orientation != 1 && orientation != 2) {
    throw std::runtime_error("orientation refused");
  }
  orientation_ = orientation;
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) {
  log_.push_back("line " + Pair(x1, y1, ",") + "-" + Pair(x2, y2, ",") + " " +
                 ColorText(stroke.color) + " w" + Num(stroke.width) + " s" +
                 std::to_string(stroke.style));
}

void RecordingSurface::DrawRect(double x, double y, double width, double height,
                                const std::optional<Stroke>& stroke, std::optional<Color> fill) {
  log_.push_back("rect " + Pair(x, y, ",") + " " + Pair(width, height, "x") + " stroke " +
                 (stroke ? ColorText(stroke->color) : "none") + " fill " +
                 (fill ? ColorText(*fill) : "none"));
}

void RecordingSurface::DrawEllipse(double cx, double cy, double rx, double ry,
                                   const std::optional<Stroke>& stroke, std::optional<Color> fill) {
  log_.push_back("ellipse " + Pair(cx, cy, ",") + " " + Pair(rx, ry, "x") + " stroke " +
                 (stroke ? ColorText(stroke->color) : "none") + " fill " +
                 (fill ? ColorText(*fill) : "none"));
}

void RecordingSurface::DrawArc(double cx, double cy, double rx, double ry, double start,
                               double span, const Stroke& stroke) {
  log_.push_back("arc " + Pair(cx, cy, ",") + " " + Pair(rx, ry, "x") + " from " + Num(start) +
                 " span " + Num(span) + " " + ColorText(stroke.color));
}

void RecordingSurface::DrawPie(double cx, double cy, double rx, double ry, double start,
                               double span, const std::optional<Stroke>& stroke,
                               std::optional<Color> fill) {
  log_.push_back("pie " + Pair(cx, cy, ",") + " " + Pair(rx, ry, "x") + " from " + Num(start) +
                 " span " + Num(span) + " stroke " + (stroke ? ColorText(stroke->color) : "none") +
                 " fill " + (fill ? ColorText(*fill) : "none"));
}

void RecordingSurface::DrawText(double x, double top, std::string_view text, const FontSpec& font,
                                Color color) {
  log_.push_back("text " + Pair(x, top, ",") + " \"" + std::string(text) + "\" " + font.name + " " +
                 Num(font.size) + (font.bold ? " bold" : "") + " " + ColorText(color));
  texts_.push_back(TextRecord{x, top, std::string(text), font, color});
}

void RecordingSurface::DrawPicture(const Picture& picture, double x, double y, double width,
                                   double height) {
  log_.push_back("picture " + Pair(x, y, ",") + " " + Pair(width, height, "x") + " (" +
                 std::to_string(picture.width) + "x" + std::to_string(picture.height) + " px)");
}

void RecordingSurface::Clear(Color color) {
  log_.push_back("cls " + ColorText(color));
}

double RecordingSurface::MeasureText(std::string_view text, const FontSpec& font) {
  // Every byte counts as one column, so the width matches a fixed-pitch font: five letters at a
  // 120-twip column measure 600 twips.
  return static_cast<double>(text.size()) * ColumnWidth(font);
}

}  // namespace velmar
