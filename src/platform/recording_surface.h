#pragma once

// A surface that draws nothing and writes down every primitive, for tests. Its metrics are
// fixed: every font is treated as fixed pitch, 12 twips a column and 19.9 twips a line per
// point (Courier 10: 120 twips a column, 199 a line).
//
// The log has one line per primitive, positions in absolute twips, colours as &HBBGGRR:
//   text 400,199 "Mean" Courier New 10 &H000000
//   line 0,0-1440,0 &H0000FF w15 s0
//   rect 0,0 1440x300 stroke &H000000 fill &HFFFFFF
//   ellipse 2000,2000 500x500 stroke &H000000 fill none
//   arc 2000,2000 500x500 from 0.5 span 1 &H000000
//   pie 2000,2000 500x500 from 0.5 span 1 stroke &H000000 fill &H00FF00
//   picture 0,0 1500x1500 (100x100 px)
//   cls &HFFFFFF
//   newpage 2
//   enddoc 2 pages
// A document that was never drawn on logs "enddoc empty".

#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace velmar {

class RecordingSurface : public PageSurface {
 public:
  RecordingSurface();

  struct TextRecord {
    double x = 0;
    double top = 0;
    std::string text;
    FontSpec font;
    Color color = 0;
  };

  const std::vector<std::string>& Log() const { return log_; }
  const std::vector<TextRecord>& Texts() const { return texts_; }
  void ClearLog();

  // What the printer offers, and what LoadPicture gives for a file.
  void SetFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }
  void SetDeviceName(std::string name) { deviceName_ = std::move(name); }
  void SetPictureFor(const std::string& path, Picture picture) { pictures_[path] = picture; }
  // Documents ended with at least one drawing call.
  int DocumentsPrinted() const { return documents_; }

  Picture Image() override;
  using Surface::LoadPicture;
  Picture LoadPicture(const std::string& path, const PictureFit& fit) override;
  double TwipsPerPixel() const override { return 15; }

  int Page() const override { return page_; }
  void NewPage() override;
  void EndDoc() override;
  int PaperSize() const override { return paperSize_; }
  void SetPaperSize(int paperSize) override;
  int Orientation() const override { return orientation_; }
  void SetOrientation(int orientation) override;
  std::string DeviceName() const override { return deviceName_; }
  std::vector<std::string> Fonts() override { return fonts_; }

 protected:
  void BeforeDrawing() override { started_ = true; }
  Extent DefaultExtent() const override;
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
  FontSpec ResolveFont(const FontSpec& requested) override { return requested; }
  double MeasureText(std::string_view text, const FontSpec& font) override;
  double LineHeight(const FontSpec& font) override { return 19.9 * font.size; }
  double ColumnWidth(const FontSpec& font) override { return 12.0 * font.size; }

 private:
  std::vector<std::string> log_;
  std::vector<TextRecord> texts_;
  std::vector<std::string> fonts_;
  std::map<std::string, Picture> pictures_;
  std::string deviceName_ = "Recorder";
  bool started_ = false;
  int page_ = 1;
  int documents_ = 0;
  int paperSize_ = 1;
  int orientation_ = 1;
};

// "&H0000FF".
std::string ColorText(Color color);

}  // namespace velmar
