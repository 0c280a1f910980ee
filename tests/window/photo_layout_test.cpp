// Where photos go: fitting, the sheet grid, the names under a photo, paging keys and paper.

#include <gtest/gtest.h>

#include "forms/key_codes.h"
#include "velmar/window/form1/photo_layout.h"

namespace velmar {
namespace {

TEST(PhotoLayout, FittingInTheSingleViewAndOnASheet) {
  struct Case {
    double w, h;
    double singleW, singleH;
    double sheetW, sheetH;
  };
  const Case cases[] = {
      {640, 480, 320, 240, 102, 76.5},
      // A small portrait grows to 237 high in the single view only.
      {100, 150, 158, 237, 256.0 / 3, 128},
      {200, 100, 200, 100, 102, 51},
      // Wider than a cell but higher than wide and not higher than a cell: unchanged there.
      {110, 120, 217.25, 237, 110, 120},
  };
  for (const Case& c : cases) {
    const PhotoSize single = FitSinglePhoto(c.w, c.h);
    EXPECT_DOUBLE_EQ(single.w, c.singleW) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(single.h, c.singleH) << c.w << "x" << c.h;
    const PhotoSize sheet = FitSheetPhoto(c.w, c.h);
    EXPECT_DOUBLE_EQ(sheet.w, c.sheetW) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(sheet.h, c.sheetH) << c.w << "x" << c.h;
  }
}

TEST(PhotoLayout, NoPictureHasNoSize) {
  const PhotoSize none = FitSinglePhoto(0, 0);
  EXPECT_EQ(none.w, 0);
  EXPECT_EQ(none.h, 0);
}

TEST(PhotoLayout, SheetGeometry) {
  const SheetGeometry g = PhotoSheetGeometry(1000, 700);
  EXPECT_EQ(g.Cols, 9);
  EXPECT_EQ(g.Rows, 4);
  EXPECT_DOUBLE_EQ(g.GapX, 8.2);
  EXPECT_DOUBLE_EQ(g.GapY, 43.6);
  EXPECT_NEAR(g.FirstTop, 14.5333, 1e-4);

  // A row that fits exactly leaves the plain gap of 30.
  const SheetGeometry exact = PhotoSheetGeometry(1000, 632);
  EXPECT_EQ(exact.Rows, 4);
  EXPECT_DOUBLE_EQ(exact.GapY, 30);
  EXPECT_DOUBLE_EQ(exact.FirstTop, 10);

  // A tiny (or minimised) sheet still holds one cell, at the left edge.
  for (double size : {50.0, 0.0}) {
    const SheetGeometry tiny = PhotoSheetGeometry(size, size);
    EXPECT_EQ(tiny.Cols, 1) << size;
    EXPECT_EQ(tiny.Rows, 1) << size;
    EXPECT_EQ(tiny.GapX, 0) << size;
    EXPECT_EQ(tiny.GapY, 30) << size;
  }
}

TEST(PhotoLayout, NamesUnderAPhotoAreCut) {
  struct Case {
    const char* name;
    bool given;
    double tpp;
    const char* shown;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRST", true, 15, "ABCDEFGHIJKLM"},
      {"ABCDEFGHIJKLMNOPQRST", false, 15, "ABCDEFGHIJKLM"},
      {"Abcdefghijklmnopqrst", true, 15, "Abcdefghijklmnopq"},
      {"Abcdefghijklmnopqrst", false, 15, "Abcdefghijklmnopq"},
      {"ABCDEFGHIJKLMNOPQRST", true, 12, "ABCDEFGH"},
      {"ABCDEFGHIJKLMNOPQRST", false, 12, "ABCDEFGHI"},
      {"Abcdefghijklmnopqrst", true, 12, "Abcdefghijkl"},
      {"Abcdefghijklmnopqrst", false, 12, "Abcdefghijklm"},
      {"O'NEIL-SMITH JR", true, 15, "O'NEIL-SMITH "},
      {"Li", false, 12, "Li"},
      {"", true, 15, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SheetName(c.name, c.given, c.tpp), c.shown) << c.name << " " << c.tpp;
}

TEST(PhotoLayout, PagingKeys) {
  // 40 students, sheets of 9, the sheet shown begins at 10 and its next student is 19.
  struct Case {
    int key;
    bool flagged;
    int target;
    int first;  // after the key
  };
  const Case cases[] = {
      {Key::kDown, false, 19, 19},
      {Key::kPageDown, false, 19, 19},
      {Key::kUp, false, 1, 1},
      {Key::kPageUp, false, 1, 1},
      {Key::kHome, false, 1, 1},
      {Key::kLeft, false, 1, 1},
      {Key::kEnd, false, 32, 32},
      {Key::kRight, false, 32, 32},
      {16, false, 0, 1},  // a lone Shift, or any other key: the first sheet
      {Key::kDown, true, 19, 19},
      {Key::kPageDown, true, 19, 19},
      {Key::kUp, true, 1, 1},
      {Key::kPageUp, true, 1, 1},
      {Key::kHome, true, 1, 1},
      {Key::kLeft, true, 1, 1},
      {Key::kEnd, true, 1, 1},
      {Key::kRight, true, 1, 1},
      {65, true, 0, 1},
  };
  for (const Case& c : cases) {
    const int target = SheetKeyTarget(c.key, c.flagged, 10, 19, 9, 40);
    EXPECT_EQ(target, c.target) << c.key << " " << c.flagged;
    EXPECT_EQ(NextSheetFirst(target, 10, 40), c.first) << c.key << " " << c.flagged;
  }
  // Past the class the sheet stays; before it, the first sheet.
  EXPECT_EQ(NextSheetFirst(SheetKeyTarget(Key::kDown, false, 37, 41, 9, 40), 37, 40), 37);
  EXPECT_EQ(NextSheetFirst(SheetKeyTarget(Key::kUp, false, 5, 14, 9, 40), 5, 40), 1);
  // End with fewer students than cells: the first sheet.
  EXPECT_EQ(NextSheetFirst(SheetKeyTarget(Key::kEnd, false, 1, 6, 9, 5), 1, 5), 1);
}

TEST(PhotoLayout, PhotosOnPaper) {
  // A wide picture on a landscape page of 15000 x 11000 twips takes the whole width.
  PhotoOnPaper wide = PlacePhotoOnPaper(600, 300, 15000, 11000, false);
  EXPECT_EQ(wide.Orientation, 2);
  EXPECT_DOUBLE_EQ(wide.X, 0);
  EXPECT_DOUBLE_EQ(wide.Y, 0);
  EXPECT_DOUBLE_EQ(wide.W, 15000);
  EXPECT_DOUBLE_EQ(wide.H, 7500);
  // A high one on a portrait page of 11000 x 15000 takes the whole height.
  PhotoOnPaper high = PlacePhotoOnPaper(200, 400, 11000, 15000, false);
  EXPECT_EQ(high.Orientation, 1);
  EXPECT_DOUBLE_EQ(high.W, 7500);
  EXPECT_DOUBLE_EQ(high.H, 15000);
  // The single photo: half that size, a quarter of it in from the corner.
  PhotoOnPaper single = PlacePhotoOnPaper(600, 300, 15000, 11000, true);
  EXPECT_DOUBLE_EQ(single.X, 3750);
  EXPECT_DOUBLE_EQ(single.Y, 1875);
  EXPECT_DOUBLE_EQ(single.W, 7500);
  EXPECT_DOUBLE_EQ(single.H, 3750);
  // A square picture is printed upright.
  EXPECT_EQ(PlacePhotoOnPaper(300, 300, 11000, 15000, false).Orientation, 1);
}

}  // namespace
}  // namespace velmar
