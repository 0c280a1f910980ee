#pragma once

// Printer pages at 1440 dpi, so that one device unit is one twip: a CUPS printer through
// QPrinter, or the "PDF File" printer through QPdfWriter. The document begins at the first
// drawing call (or NewPage); EndDoc of a document that was never drawn on prints nothing.

#include <QBuffer>
#include <QPainter>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "qt/painter_surface.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace velmar {

inline constexpr const char* kPdfPrinterName = "PDF File";

class QtPageSurface : public PainterSurface<PageSurface> {
 public:
  // For "PDF File": at EndDoc `pdfDestination` names the file to write ("" discards the
  // document), which is replaced whole or not at all (std::system_error, naming it). For any
  // other name, the CUPS printer of that name.
  QtPageSurface(std::string deviceName, std::function<std::string()> pdfDestination = {});
  ~QtPageSurface() override;

  Picture Image() override { return {}; }
  double TwipsPerPixel() const override { return 1.0; }

  int Page() const override { return page_; }
  void NewPage() override;
  void EndDoc() override;
  int PaperSize() const override { return paperSize_; }
  void SetPaperSize(int paperSize) override;
  int Orientation() const override { return orientation_; }
  void SetOrientation(int orientation) override;
  std::string DeviceName() const override { return deviceName_; }
  std::vector<std::string> Fonts() override;

 protected:
  void BeforeDrawing() override { Begin(); }
  Extent DefaultExtent() const override;
  // A pen of DrawWidth 1 is one dot of a 600-dpi printer.
  double DotTwips() const override { return 1440.0 / 600.0; }
  void Paint(const std::function<void(QPainter&)>& paint) override { paint(painter_); }
  TextMedium Medium() const override { return TextMedium::kPaper; }
  void Clear(Color color) override;
  FontSpec ResolveFont(const FontSpec& requested) override;
  // Printed lines keep the reports' pitch, 19.9 twips a point (Courier 10: 199), whatever the
  // face's own height; the letters of a taller face rise a little to stay inside the line.
  double LineHeight(const FontSpec& font) override;
  void DrawText(double x, double top, std::string_view text, const FontSpec& font,
                Color color) override;

 private:
  void Begin();
  void ApplyLayout();
  QPagedPaintDevice* device() const;

  std::string deviceName_;
  std::function<std::string()> pdfDestination_;
  int paperSize_ = 1;
  int orientation_ = 1;
  int page_ = 1;
  bool started_ = false;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
};

// The machine's CUPS printers and the "PDF File" printer, which is always there.
class QtPrinters : public Printers {
 public:
  explicit QtPrinters(std::function<std::string()> pdfDestination);
  std::vector<std::string> DeviceNames() override;
  PageSurface& Current() override;
  void Choose(const std::string& deviceName) override;

 private:
  // The chosen printer; the machine's default until one is chosen.
  const std::string& CurrentName();

  std::function<std::string()> pdfDestination_;
  std::optional<std::string> current_;
  std::map<std::string, std::unique_ptr<QtPageSurface>> surfaces_;
};

// The printer fonts: the installed families, and the program's names ("Courier",
// "Courier New", "Times New Roman", "Arial") for each that resolves to its Liberation face.
std::vector<std::string> PrinterFontNames();

}  // namespace velmar
