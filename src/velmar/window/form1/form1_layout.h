#pragma once

#include <array>
#include <optional>

#include "velmar/window/form1/pane_geometry.h"

namespace velmar {

// The arithmetic of Form1's layout as a pure function: what the window's
// size, the view and the book give for every control. Form1 applies it.

struct TwipRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct TwipLine {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  bool operator==(const TwipLine&) const = default;
};

struct ScrollBarLayout {
  TwipRect Place;
  int Min = 1;
  int Max = 1;
  int LargeChange = 1;
  int Value = 1;
};

struct LayoutInput {
  double Width = kMinFormWidth;  // the window's outer size, twips
  double Height = kLoadFormHeight;
  int View = View::GridOnly;
  int NumStudents = 0;
  PaneGeometry Panes = PaneGeometry::AtLoad();  // as the last layout left it
  int HScrollValue = 1;
  double Picture8Width = 0;  // the calculator picture on the Calculate button
  double Picture8Height = 0;
};

// Visibility the view gives a control; nullopt keeps it as it is.
struct ViewVisibility {
  std::optional<bool> StatisticsPanes;  // Picture1(3), (4), (5), (7)
  std::optional<bool> Frame1;
  std::optional<bool> Text2;
  std::optional<bool> SinglePhoto;  // Picture7(0)
  std::optional<bool> Frame2;
  std::optional<bool> PhotoSheet;  // Picture7(2)
};

struct LayoutResult {
  // The outer size after enlarging to the minimum.
  double Width = 0;
  double Height = 0;
  PaneGeometry Panes;
  std::array<TwipRect, kNumPanes> Picture1;
  TwipRect Command1;  // after its final shrink
  TwipRect Picture8;
  std::array<TwipRect, 5> Label1;
  double Text4Width = 0;
  double Text4Height = 0;
  TwipLine Line1;
  TwipLine Line2;
  TwipRect Frame1;
  TwipRect Text2;  // inside Frame1
  TwipRect Frame2;
  TwipRect Text3;          // inside Frame2
  TwipRect Picture7Sheet;  // Picture7(2), set in the photo-sheet view only
  ScrollBarLayout HScroll1;
  ScrollBarLayout VScroll1;
  std::array<TwipRect, 2> Shape1;  // Top is not laid out
  ViewVisibility Visible;
};

// The whole layout for one window size. Shown rows and columns are at least 1;
// shown grade columns never run past the 52 data columns: the count is capped
// and the first shown column moves left with the horizontal bar's clamped value.
LayoutResult LayoutForm1(const LayoutInput& in);

}  // namespace velmar
