#include "qt/page_surface.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/whole_file.h"
#include "qt/painter_drawing.h"
#include "qt/qt_style.h"
#include "qt/qt_text.h"

namespace velmar {

namespace {

constexpr int kResolution = 1440;
// Printers cannot print to the edge of the sheet: 0.2 inch all round, which still holds the
// footer of a landscape column report.
constexpr double kMarginPoints = 14.4;

QPageSize PageSizeFor(int paperSize) {
  return QPageSize(paperSize == 5 ? QPageSize::Legal : QPageSize::Letter);
}

QPageLayout LayoutFor(int paperSize, int orientation) {
  return QPageLayout(
      PageSizeFor(paperSize), orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point);
}

}  // namespace

std::vector<std::string> PrinterFontNames() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) {
    names.push_back(FromQString(family));
  }
  struct Alias {
    const char* name;
    const char* face;
    bool fixedPitch;
  };
  static const Alias aliases[] = {{"Courier", "Liberation Mono", true},
                                  {"Courier New", "Liberation Mono", true},
                                  {"Times New Roman", "Liberation Serif", false},
                                  {"Arial", "Liberation Sans", false}};
  for (const Alias& alias : aliases) {
    QFontInfo info(TwipFont(FontSpec{alias.name, 10}));
    if (info.family() == QLatin1String(alias.face) && info.fixedPitch() == alias.fixedPitch) {
      names.push_back(alias.name);
    }
  }
  return names;
}

QtPageSurface::QtPageSurface(std::string deviceName, std::function<std::string()> pdfDestination)
    : deviceName_(std::move(deviceName)), pdfDestination_(std::move(pdfDestination)) {
  ReresolveFont();
}

QtPageSurface::~QtPageSurface() {
  if (painter_.isActive()) {
    painter_.end();
  }
}

QPagedPaintDevice* QtPageSurface::device() const {
  if (pdf_) {
    return pdf_.get();
  }
  return printer_.get();
}

void QtPageSurface::Begin() {
  if (started_) {
    return;
  }
  if (deviceName_ == kPdfPrinterName) {
    buffer_.close();
    buffer_.setData(QByteArray());
    buffer_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&buffer_);
    pdf_->setResolution(kResolution);
    pdf_->setCreator(QStringLiteral("Velmar System"));
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(ToQString(deviceName_));
    printer_->setResolution(kResolution);
    printer_->setFullPage(false);
  }
  ApplyLayout();
  if (!painter_.begin(device())) {
    pdf_.reset();
    printer_.reset();
    throw std::runtime_error("cannot start printing on " + deviceName_);
  }
  // The painter's origin is the printable area's top-left corner, one unit a twip.
  started_ = true;
}

void QtPageSurface::ApplyLayout() {
  if (QPagedPaintDevice* d = device()) {
    d->setPageLayout(LayoutFor(paperSize_, orientation_));
  }
}

Surface::Extent QtPageSurface::DefaultExtent() const {
  QRectF paint = LayoutFor(paperSize_, orientation_).paintRect(QPageLayout::Point);
  return Extent{paint.width() * 20.0, paint.height() * 20.0};
}

double QtPageSurface::LineHeight(const FontSpec& font) {
  constexpr double kPitchPerPoint = 19.9;
  return kPitchPerPoint * font.size;
}

void QtPageSurface::DrawText(double x, double top, std::string_view text, const FontSpec& font,
                             Color color) {
  // Liberation Mono's descent is far deeper than its letters reach, so most of what the line
  // gives up comes off below them: the letters rise by 30% of it and stay inside the line.
  const double overhang =
      std::max(0.0, (TextLineHeight(font, TextMedium::kPaper) - LineHeight(font)) * 0.3);
  Paint(
      [&](QPainter& p) { PaintText(p, x, top - overhang, text, font, TextMedium::kPaper, color); });
}

void QtPageSurface::NewPage() {
  Begin();
  device()->newPage();
  ++page_;
  CurrentX = 0;
  CurrentY = 0;
}

void QtPageSurface::EndDoc() {
  bool hadDocument = started_;
  if (started_) {
    painter_.end();
  }
  started_ = false;
  page_ = 1;
  CurrentX = 0;
  CurrentY = 0;
  printer_.reset();
  if (!pdf_) {
    return;
  }
  pdf_.reset();
  buffer_.close();
  QByteArray document = buffer_.data();
  buffer_.setData(QByteArray());
  if (!hadDocument) {
    return;
  }
  std::string path = pdfDestination_ ? pdfDestination_() : std::string();
  if (path.empty()) {
    return;
  }
  // Whole or not at all, never through a link planted at the name, and a new one private: a
  // report holds marks.
  ReplaceFile(path, std::string(document.constData(), static_cast<size_t>(document.size())),
              kKeepMode, kOwnerOnly);
}

void QtPageSurface::SetPaperSize(int paperSize) {
  if (paperSize != 1 && paperSize != 5) {
    throw std::runtime_error("paper size not supported");
  }
  paperSize_ = paperSize;
  ApplyLayout();  // a started document takes it from its next page
}

void QtPageSurface::SetOrientation(int orientation) {
  if (orientation != 1 && orientation != 2) {
    throw std::runtime_error("orientation not supported");
  }
  orientation_ = orientation;
  ApplyLayout();
}

std::vector<std::string> QtPageSurface::Fonts() {
  return PrinterFontNames();
}

void QtPageSurface::Clear(Color) {
  // A page cannot be wiped; a printer has no Cls.
}

FontSpec QtPageSurface::ResolveFont(const FontSpec& requested) {
  // Sizes go in whole twips (one device unit).
  FontSpec resolved = requested;
  resolved.size = std::max(1.0, std::round(requested.size * 20.0)) / 20.0;
  return resolved;
}

QtPrinters::QtPrinters(std::function<std::string()> pdfDestination)
    : pdfDestination_(std::move(pdfDestination)) {}

const std::string& QtPrinters::CurrentName() {
  // Asked at the first print, not at start-up: the question loads the printing chain (CUPS
  // and its TLS libraries) and talks to the scheduler, which most runs never need.
  if (!current_) {
    const QString preferred = QPrinterInfo::defaultPrinterName();
    current_ = preferred.isEmpty() ? std::string(kPdfPrinterName) : FromQString(preferred);
  }
  return *current_;
}

std::vector<std::string> QtPrinters::DeviceNames() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    names.push_back(FromQString(name));
  }
  names.push_back(kPdfPrinterName);
  return names;
}

PageSurface& QtPrinters::Current() {
  const std::string& name = CurrentName();
  auto& surface = surfaces_[name];
  if (!surface) {
    surface = std::make_unique<QtPageSurface>(name, pdfDestination_);
  }
  return *surface;
}

void QtPrinters::Choose(const std::string& deviceName) {
  for (const std::string& name : DeviceNames()) {
    if (name == deviceName) {
      current_ = name;
      return;
    }
  }
  throw std::runtime_error("no printer " + deviceName);
}

}  // namespace velmar
