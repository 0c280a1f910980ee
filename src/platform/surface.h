#pragma once

// One set of drawing operations for picture boxes and printer pages. The Surface keeps the
// state callers rely on and applies the print-item rules once; a backend draws primitives in
// absolute twips (origin top-left, y downwards).
//
//   surface.CurrentX = 400;
//   surface.Print({"Mean", Tab(12), 72.5});            // ends the line
//   surface.Print({"Total: "}, PrintEnd::Keep);        // the trailing ";" keeps the position
//   surface.Line(0, 0, 1440, 0, 0xFF);                 // red: colours are &HBBGGRR
//   surface.Circle(2000, 2000, 500, {}, -0.5, -1.5);   // a pie slice

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_spec.h"

namespace velmar {

// Blue-green-red: 0 black, 0xFF red, 0xFFFFFF white.
using Color = std::int32_t;

inline constexpr int kScaleTwips = 1;
inline constexpr int kScalePixels = 3;

// A picture in memory: 0xAARRGGBB pixels, row by row.
struct Picture {
  int width = 0;  // pixels
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0; }
};

// The largest size, in pixels, at which a picture read from a file is drawn: a larger one is
// read scaled down to fit in it, its ratio kept. 0 x 0: its own size.
struct PictureFit {
  int width = 0;
  int height = 0;
};

// Tab(n): to character column n (column 1 at the left edge).
struct Tab {
  int column;
};

// One item of a print list: a text, a number (printed as Str with one blank after it) or a Tab.
class PrintItem {
 public:
  PrintItem(std::string_view text) : text_(text) {}
  PrintItem(const char* text) : text_(text) {}
  PrintItem(const std::string& text) : text_(text) {}
  PrintItem(double number);
  PrintItem(float number);
  PrintItem(int number) : PrintItem(static_cast<double>(number)) {}
  PrintItem(long number) : PrintItem(static_cast<double>(number)) {}
  PrintItem(short number) : PrintItem(static_cast<double>(number)) {}
  PrintItem(Tab tab) : tab_(tab.column), isTab_(true) {}

  bool IsTab() const { return isTab_; }
  int TabColumn() const { return tab_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  int tab_ = 0;
  bool isTab_ = false;
};

// How a print list ends: a new line, or (the list ended with ";") the position after the last
// item.
enum class PrintEnd { NewLine, Keep };

// Line(...) B and BF.
enum class LineBox { None, Box, Filled };

// What a surface that keeps its pixels between paints (a picture box on screen) offers for
// drawing again only part of them, in pixel rows of its image.
class KeptPixels {
 public:
  virtual ~KeptPixels() = default;
  // Changes with every drawing call, clear, move or resize of the pixels.
  virtual std::uint64_t Revision() const = 0;
  // Height of the image, fitted to the current extent.
  virtual int PixelRows() = 0;
  // Moves every pixel row `dy` rows down (up when negative); the rows it leaves keep what they
  // showed.
  virtual void MoveRows(int dy) = 0;
  // Until Unlimit, drawing calls and Cls reach only pixel rows top to bottom - 1.
  virtual void LimitRows(int top, int bottom) = 0;
  virtual void Unlimit() = 0;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // A pen as the backends get it.
  struct Stroke {
    Color color = 0;
    double width = 15;  // twips
    int style = 0;      // DrawStyle
  };

  // State, in the current scale (twips, or pixels when ScaleMode is kScalePixels).
  double CurrentX = 0;
  double CurrentY = 0;
  Color ForeColor = 0;
  Color BackColor = 0xFFFFFF;
  Color FillColor = 0;
  int FillStyle = 1;  // 0 solid, 1 transparent
  int DrawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent
  int DrawWidth = 1;  // pixels
  int ScaleMode = kScaleTwips;

  // The font; a size reads back as the backend resolved it.
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  void SetFontName(const std::string& name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);

  void Print(std::initializer_list<PrintItem> items, PrintEnd end = PrintEnd::NewLine);
  void Print(const std::vector<PrintItem>& items, PrintEnd end = PrintEnd::NewLine);
  // Width of the widest line, height of all lines, in the current scale and font.
  double TextWidth(std::string_view text);
  double TextHeight(std::string_view text);
  // How far the ink of any letter of `font` reaches, from the top of its line (negative above
  // it), in the current scale; nothing where the backend cannot tell.
  struct InkReach {
    double top = 0;
    double bottom = 0;
  };
  std::optional<InkReach> LetterInk(const FontSpec& font);

  // Line (x1, y1)-(x2, y2); no colour means ForeColor. Afterwards the position is (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
            LineBox box = LineBox::None);
  // Line -(x2, y2): from the current position.
  void LineTo(double x2, double y2, std::optional<Color> color = {}, LineBox box = LineBox::None);
  // Circle (x, y), r: angles in radians counter-clockwise from 3 o'clock; a negative angle
  // also draws the radius to its absolute value. The position becomes the centre.
  void Circle(double x, double y, double radius, std::optional<Color> color = {},
              std::optional<double> start = {}, std::optional<double> end = {},
              double aspect = 1.0);

  // Clears to BackColor (then shows the Picture, if any) and moves to 0, 0.
  void Cls();

  // The box's picture (shown under the drawing, kept by Cls) and its drawing as a picture.
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);
  virtual Picture Image() = 0;
  // Reads an image file; throws std::runtime_error when it is missing or unreadable.
  virtual Picture LoadPicture(const std::string& path, const PictureFit& fit) = 0;
  Picture LoadPicture(const std::string& path) { return LoadPicture(path, PictureFit{}); }
  // Draws a picture at (x, y), scaled to width x height (natural size when not given).
  void PaintPicture(const Picture& picture, double x, double y, std::optional<double> width = {},
                    std::optional<double> height = {});

  // Size of the drawing area, and conversion between twips and pixels.
  double ScaleWidth() const;
  double ScaleHeight() const;
  double ScaleX(double value, int fromMode, int toMode) const;
  double ScaleY(double value, int fromMode, int toMode) const;
  virtual double TwipsPerPixel() const = 0;
  // The kept pixels of a surface that keeps them; null for the others.
  virtual KeptPixels* Kept() { return nullptr; }

  struct Extent {
    double width = 0;  // twips
    double height = 0;
  };
  // Where the drawing area's size comes from (a picture box: its control's inner size).
  void SetExtentSource(std::function<Extent()> source) { extentSource_ = std::move(source); }
  Extent CurrentExtent() const;

 protected:
  // Called before every primitive (a page surface begins its document here).
  virtual void BeforeDrawing() {}
  // The extent when no source is set (a page: its printable area).
  virtual Extent DefaultExtent() const { return {}; }
  // Width in twips of a pen of DrawWidth 1.
  virtual double DotTwips() const { return TwipsPerPixel(); }

  // Primitives, in absolute twips. Angles in radians, counter-clockwise; span > 0.
  virtual void DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) = 0;
  virtual void DrawRect(double x, double y, double width, double height,
                        const std::optional<Stroke>& stroke, std::optional<Color> fill) = 0;
  virtual void DrawEllipse(double cx, double cy, double rx, double ry,
                           const std::optional<Stroke>& stroke, std::optional<Color> fill) = 0;
  virtual void DrawArc(double cx, double cy, double rx, double ry, double start, double span,
                       const Stroke& stroke) = 0;
  virtual void DrawPie(double cx, double cy, double rx, double ry, double start, double span,
                       const std::optional<Stroke>& stroke, std::optional<Color> fill) = 0;
  // Text placed by the top-left of its line.
  virtual void DrawText(double x, double top, std::string_view text, const FontSpec& font,
                        Color color) = 0;
  virtual void DrawPicture(const Picture& picture, double x, double y, double width,
                           double height) = 0;
  virtual void Clear(Color color) = 0;

  // Metrics, in twips.
  virtual FontSpec ResolveFont(const FontSpec& requested) = 0;
  virtual double MeasureText(std::string_view text, const FontSpec& font) = 0;
  virtual double LineHeight(const FontSpec& font) = 0;
  virtual std::optional<InkReach> MeasureInk(const FontSpec&) { return std::nullopt; }
  virtual double ColumnWidth(const FontSpec& font) = 0;

  // Picks up the resolved font after a backend changes what it can offer.
  void ReresolveFont() { font_ = ResolveFont(font_); }

 private:
  double ToTwipsX(double v) const;
  double ToTwipsY(double v) const;
  double FromTwipsX(double v) const;
  double FromTwipsY(double v) const;
  std::optional<Stroke> CurrentStroke(Color color) const;
  void PrintText(std::string_view text);
  void NewLine();

  FontSpec font_;
  Picture picture_;
  std::function<Extent()> extentSource_;
};

// A printer's page surface.
class PageSurface : public Surface {
 public:
  // Page number from 1.
  virtual int Page() const = 0;
  virtual void NewPage() = 0;
  // Ends the document and prints it; an empty document prints nothing.
  virtual void EndDoc() = 0;
  // 1 letter, 5 legal; 1 portrait, 2 landscape. Setting throws std::runtime_error when refused.
  virtual int PaperSize() const = 0;
  virtual void SetPaperSize(int paperSize) = 0;
  virtual int Orientation() const = 0;
  virtual void SetOrientation(int orientation) = 0;
  virtual std::string DeviceName() const = 0;
  // The printer's fonts.
  virtual std::vector<std::string> Fonts() = 0;
  int FontCount() { return static_cast<int>(Fonts().size()); }
};

// The printers of the machine; the current one is what reports print on.
class Printers {
 public:
  virtual ~Printers() = default;
  virtual std::vector<std::string> DeviceNames() = 0;
  // Throws std::runtime_error when there is no printer.
  virtual PageSurface& Current() = 0;
  // Throws std::runtime_error for an unknown name.
  virtual void Choose(const std::string& deviceName) = 0;
};

}  // namespace velmar
