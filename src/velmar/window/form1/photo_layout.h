#pragma once

// Where student photos go: the fitting of one picture into its box, the grid of a class photo
// sheet, the names under each photo, paging through sheets and a photo's place on paper. Sizes
// are pixels unless a name says twips.

#include <string>

namespace velmar {

// The box of the single photo and of a sheet cell.
inline constexpr double kSinglePhotoWidth = 320;
inline constexpr double kSinglePhotoHeight = 240;
inline constexpr double kSheetCellWidth = 102;
inline constexpr double kSheetCellHeight = 128;
// A sheet row is the cell and the two name lines under it.
inline constexpr double kSheetRowHeight = 158;

struct PhotoSize {
  double w = 0;
  double h = 0;
};

// Keeps the ratio. A picture higher than maxH (and not wider than high) takes maxH; else one
// wider than maxW (and not higher than wide) takes maxW; anything else stays as it is, also a
// picture wider than maxW that is higher than wide.
PhotoSize FitPhoto(double w, double h, double maxW, double maxH);
// The single photo (320 x 240); a small portrait grows to 237 high.
PhotoSize FitSinglePhoto(double w, double h);
// A sheet cell (102 x 128).
PhotoSize FitSheetPhoto(double w, double h);

struct SheetGeometry {
  int Cols = 1;
  int Rows = 1;
  double GapX = 0;       // between cells and before the first
  double GapY = 30;      // below each row of cells
  double FirstTop = 10;  // GapY / 3
};
// The sheet of W x H pixels. At least one cell, however small the sheet: with none, paging
// would stand still and printing every sheet would never end.
SheetGeometry PhotoSheetGeometry(double W, double H);

// A name under its photo: 13 characters when it is all capitals, else 17; at 12 twips per
// pixel 5 fewer for the given name and 4 fewer for the last name.
std::string SheetName(const std::string& name, bool givenName, double twipsPerPixel);

// The first student of the sheet a key asks for, before it is checked against the class:
// cells = Rows x Cols; 0 for a key that is not a paging key.
int SheetKeyTarget(int keyCode, bool flaggedOnly, int sheetFirst, int sheetNext, int cells,
                   int numStudents);
// SheetFirst after a key: b when 0 < b <= numStudents, 1 when b <= 0, else unchanged.
int NextSheetFirst(int target, int sheetFirst, int numStudents);

// A picture on a page of PW x PH (any one unit): landscape (2) when it is wider than high,
// else portrait (1); as large as the page allows, or (the single photo) half that, a quarter
// of that size in from the top-left corner.
struct PhotoOnPaper {
  int Orientation = 1;
  double X = 0;
  double Y = 0;
  double W = 0;
  double H = 0;
};
int PhotoOrientation(int pictureWidth, int pictureHeight);
PhotoOnPaper PlacePhotoOnPaper(int pictureWidth, int pictureHeight, double PW, double PH,
                               bool singlePhoto);

}  // namespace velmar
