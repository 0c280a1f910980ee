/*
 * Computes photo sizes and sheet layout in pixels, the names under sheet photos, the sheet a
 * paging key leads to, and where a picture lands on paper. SheetKeyTarget proposes a first
 * student, and NextSheetFirst then checks that proposal against the class.
 */
#include "velmar/window/form1/photo_layout.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"
#include "forms/key_codes.h"

namespace velmar {

PhotoSize FitPhoto(double w, double h, double maxW, double maxH) {
  if (w <= 0 || h <= 0) {
    return {0, 0};
  }
  const double r = w / h;
  // A 400 x 600 portrait in a 102 x 128 cell has r 0.667 and becomes 85.3 x 128.
  if (h > maxH && w <= h) {
    return {maxH * r, maxH};
  }
  if (w > maxW && w >= h) {
    return {maxW, maxW / r};
  }
  return {w, h};
}

PhotoSize FitSinglePhoto(double w, double h) {
  PhotoSize s = FitPhoto(w, h, kSinglePhotoWidth, kSinglePhotoHeight);
  // A portrait under 182 wide and 237 high is scaled up to 237 high; for example, 120 x 160
  // becomes 177.75 x 237.
  if (s.w > 0 && s.w < 182 && s.h < 237 && s.w <= s.h) {
    const double r = s.w / s.h;
    s = {237 * r, 237};
  }
  return s;
}

PhotoSize FitSheetPhoto(double w, double h) {
  return FitPhoto(w, h, kSheetCellWidth, kSheetCellHeight);
}

SheetGeometry PhotoSheetGeometry(double W, double H) {
  SheetGeometry g;
  // Cols is the rounded count of cells across, less one: a 520-pixel sheet gives floor(5.1 + 0.5)
  // - 1 = 4.
  g.Cols = std::max(1, static_cast<int>(std::floor(W / kSheetCellWidth + 0.5)) - 1);
  g.Rows = std::max(1, static_cast<int>(std::floor(H / kSheetRowHeight)));
  // A sheet narrower than one cell puts it at the left edge.
  g.GapX = std::max(0.0, (W - g.Cols * kSheetCellWidth) / (g.Cols + 1));
  const double rest = H - g.Rows * kSheetRowHeight;
  // With H 500, 3 rows take 474 pixels. GapY is then 26 / 4 + 30 = 36.5, and FirstTop is about
  // 12.17.
  g.GapY = rest > 0 ? rest / (g.Rows + 1) + 30 : 30;
  g.FirstTop = g.GapY / 3;
  return g;
}

std::string SheetName(const std::string& name, bool givenName, double twipsPerPixel) {
  int length = UCase(name) == name ? 13 : 17;
  if (twipsPerPixel == 12) {
    length -= givenName ? 5 : 4;
  }
  return name.substr(0, static_cast<std::size_t>(length));
}

int SheetKeyTarget(int keyCode, bool flaggedOnly, int sheetFirst, int sheetNext, int cells,
                   int numStudents) {
  switch (keyCode) {
    case Key::kDown:
    case Key::kPageDown:
      return flaggedOnly ? sheetNext : sheetFirst + cells;
    case Key::kUp:
    case Key::kPageUp:
      // In flagged-only mode Up, PageUp, End and Right all return to student 1, and Down and
      // PageDown take sheetNext.
      return flaggedOnly ? 1 : sheetFirst - cells;
    case Key::kHome:
    case Key::kLeft:
      return 1;
    case Key::kEnd:
    case Key::kRight:
      return flaggedOnly ? 1 : numStudents - cells + 1;
    default:
      return 0;
  }
}

int NextSheetFirst(int target, int sheetFirst, int numStudents) {
  if (target > 0 && target <= numStudents) {
    return target;
  }
  if (target <= 0) {
    return 1;
  }
  // A target past the class keeps the current sheet, so paging down from the last sheet stands
  // still.
  return sheetFirst;
}

int PhotoOrientation(int pictureWidth, int pictureHeight) {
  return pictureWidth > pictureHeight ? 2 : 1;
}

PhotoOnPaper PlacePhotoOnPaper(int pictureWidth, int pictureHeight, double PW, double PH,
                               bool singlePhoto) {
  PhotoOnPaper p;
  p.Orientation = PhotoOrientation(pictureWidth, pictureHeight);
  if (pictureWidth <= 0 || pictureHeight <= 0 || PW <= 0 || PH <= 0) {
    return p;
  }
  const double R = static_cast<double>(pictureWidth) / pictureHeight;
  // The picture fills the page along its relatively longer side: 800 x 600 on a 100 x 100 page
  // gives 100 x 75.
  if (R >= PW / PH) {
    p.W = PW;
    p.H = PW / R;
  } else {
    p.W = PH * R;
    p.H = PH;
  }
  if (singlePhoto) {
    p.X = p.W / 4;
    p.Y = p.H / 4;
    p.W /= 2;
    p.H /= 2;
  }
  return p;
}

}  // namespace velmar
