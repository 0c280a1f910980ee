#include "qt/painter_drawing.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "qt/qt_style.h"
#include "qt/qt_text.h"

namespace velmar {

namespace {

QPen ToPen(const Surface::Stroke& stroke) {
  QPen pen(ToQColor(stroke.color));
  pen.setWidthF(stroke.width);
  switch (stroke.style) {
    case 1:
      pen.setStyle(Qt::DashLine);
      break;
    case 2:
      pen.setStyle(Qt::DotLine);
      break;
    case 3:
      pen.setStyle(Qt::DashDotLine);
      break;
    case 4:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    default:
      pen.setStyle(Qt::SolidLine);
      break;
  }
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void Prepare(QPainter& p, const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill) {
  p.setPen(stroke ? ToPen(*stroke) : QPen(Qt::NoPen));
  p.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
}

// A font with its metrics and the widths of the texts measured in it. Making a QFont and its
// metrics, and shaping a text, cost far more than a look-up, and the grid measures and draws
// the same few fonts and the same short texts over and over; a font and a text always give
// the same figures, so the remembered ones are the ones Qt would give again.
struct MeasuredFont {
  FontSpec spec;
  TextMedium medium;
  QFont font;
  QFontMetricsF metrics;
  std::unordered_map<std::string, double> widths;
  std::optional<TextInk> ink;
};

class FontCache {
 public:
  // The entry of `spec`, made on first use; the caller holds the lock.
  MeasuredFont& Get(const FontSpec& spec, TextMedium medium) {
    if (last_ != nullptr && last_->spec == spec && last_->medium == medium) {
      return *last_;
    }
    for (auto& entry : fonts_) {
      if (entry->spec == spec && entry->medium == medium) {
        last_ = entry.get();
        return *last_;
      }
    }
    if (fonts_.size() >= kMaxFonts) {
      fonts_.clear();
    }
    QFont font = TwipFont(spec, medium);
    QFontMetricsF metrics(font);
    fonts_.push_back(std::unique_ptr<MeasuredFont>(
        new MeasuredFont{spec, medium, font, metrics, {}, std::nullopt}));
    last_ = fonts_.back().get();
    return *last_;
  }

  std::mutex& Lock() { return mutex_; }

 private:
  static constexpr std::size_t kMaxFonts = 32;
  std::mutex mutex_;
  std::vector<std::unique_ptr<MeasuredFont>> fonts_;
  MeasuredFont* last_ = nullptr;
};

// Never destroyed: fonts must not outlive the application that made them at exit.
FontCache& Fonts() {
  static FontCache* cache = new FontCache;
  return *cache;
}

double CachedAdvance(MeasuredFont& f, std::string_view text) {
  constexpr std::size_t kMaxWidths = 20000;
  std::string key(text);
  auto found = f.widths.find(key);
  if (found != f.widths.end()) {
    return found->second;
  }
  if (f.widths.size() >= kMaxWidths) {
    f.widths.clear();
  }
  const double width = f.metrics.horizontalAdvance(ToQString(key));
  f.widths.emplace(std::move(key), width);
  return width;
}

int SixteenthsOfDegree(double radians) {
  return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

QRectF Bounds(double cx, double cy, double rx, double ry) {
  return QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry);
}

}  // namespace

void PaintLine(QPainter& p, double x1, double y1, double x2, double y2,
               const Surface::Stroke& stroke) {
  p.setPen(ToPen(stroke));
  p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PaintRect(QPainter& p, double x, double y, double w, double h,
               const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill) {
  if (fill) {
    // The fill covers the whole box, edges included, as a filled box does.
    p.fillRect(QRectF(x, y, w, h), ToQColor(*fill));
  }
  if (stroke) {
    Prepare(p, stroke, std::nullopt);
    p.drawRect(QRectF(x, y, w, h));
  }
}

void PaintEllipse(QPainter& p, double cx, double cy, double rx, double ry,
                  const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill) {
  Prepare(p, stroke, fill);
  p.drawEllipse(QPointF(cx, cy), rx, ry);
}

void PaintArc(QPainter& p, double cx, double cy, double rx, double ry, double start, double span,
              const Surface::Stroke& stroke) {
  Prepare(p, stroke, std::nullopt);
  p.drawArc(Bounds(cx, cy, rx, ry), SixteenthsOfDegree(start), SixteenthsOfDegree(span));
}

void PaintPie(QPainter& p, double cx, double cy, double rx, double ry, double start, double span,
              const std::optional<Surface::Stroke>& stroke, std::optional<Color> fill) {
  Prepare(p, stroke, fill);
  p.drawPie(Bounds(cx, cy, rx, ry), SixteenthsOfDegree(start), SixteenthsOfDegree(span));
}

void PaintText(QPainter& p, double x, double top, std::string_view text, const FontSpec& font,
               TextMedium medium, Color color) {
  double ascent = 0;
  {
    std::lock_guard<std::mutex> lock(Fonts().Lock());
    MeasuredFont& f = Fonts().Get(font, medium);
    p.setFont(f.font);
    ascent = f.metrics.ascent();
  }
  p.setPen(ToQColor(color));
  p.drawText(QPointF(x, top + ascent), ToQString(std::string(text)));
}

void PaintPicture(QPainter& p, const Picture& picture, double x, double y, double w, double h) {
  if (picture.Empty()) {
    return;
  }
  p.drawImage(QRectF(x, y, w, h), ToQImage(picture));
}

double TextAdvance(std::string_view text, const FontSpec& font, TextMedium medium) {
  std::lock_guard<std::mutex> lock(Fonts().Lock());
  return CachedAdvance(Fonts().Get(font, medium), text);
}

TextInk LetterInk(const FontSpec& font, TextMedium medium) {
  std::lock_guard<std::mutex> lock(Fonts().Lock());
  MeasuredFont& f = Fonts().Get(font, medium);
  if (!f.ink) {
    // Every character a cell can hold: the code page's printable bytes.
    TextInk ink{0, f.metrics.height()};
    const double ascent = f.metrics.ascent();
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
      const QString letter = ToQString(std::string(1, static_cast<char>(byte)));
      for (QChar c : letter) {
        const QRectF box = f.metrics.boundingRect(c);
        if (box.isEmpty()) {
          continue;
        }
        ink.top = std::min(ink.top, ascent + box.top());
        ink.bottom = std::max(ink.bottom, ascent + box.bottom());
      }
    }
    f.ink = ink;
  }
  return *f.ink;
}

double TextLineHeight(const FontSpec& font, TextMedium medium) {
  std::lock_guard<std::mutex> lock(Fonts().Lock());
  return Fonts().Get(font, medium).metrics.height();
}

double TextColumnWidth(const FontSpec& font, TextMedium medium) {
  std::lock_guard<std::mutex> lock(Fonts().Lock());
  return Fonts().Get(font, medium).metrics.averageCharWidth();
}

QImage ToQImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      line[x] = picture.pixels[static_cast<size_t>(y) * picture.width + x];
    }
  }
  return image;
}

Picture FromQImage(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  Picture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels[static_cast<size_t>(y) * picture.width + x] = line[x];
    }
  }
  return picture;
}

bool IsPictureSizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

namespace {

// size fitted into fit, ratio kept; size itself when it fits already (or there is no fit).
QSize Fitted(const QSize& size, const PictureFit& fit) {
  if (fit.width <= 0 || fit.height <= 0 ||
      (size.width() <= fit.width && size.height() <= fit.height)) {
    return size;
  }
  return size.scaled(fit.width, fit.height, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

}  // namespace

Picture ReadPictureFile(const std::string& path, const PictureFit& fit) {
  QImageReader reader(PathToQString(path));
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid()) {
    if (!IsPictureSizeAllowed(size.width(), size.height())) {
      throw std::runtime_error("picture too large " + path);
    }
    // The scaling comes before the turn a photo's orientation asks for.
    PictureFit stored = fit;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) {
      std::swap(stored.width, stored.height);
    }
    const QSize scaled = Fitted(size, stored);
    if (scaled != size) {
      reader.setScaledSize(scaled);
    }
  }
  QImage image = reader.read();
  if (image.isNull()) {
    throw std::runtime_error("cannot read picture " + path);
  }
  // What was decoded is checked too: some files tell their size only by decoding, and some tell
  // one size and decode to another.
  if (!IsPictureSizeAllowed(image.width(), image.height())) {
    throw std::runtime_error("picture too large " + path);
  }
  const QSize scaled = Fitted(image.size(), fit);
  if (scaled != image.size()) {
    image = image.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return FromQImage(image);
}

}  // namespace velmar
