#pragma once

#include <array>

namespace velmar {

inline constexpr int kNumPanes = 8;  // Picture1(0) .. Picture1(7)

// The views of the View menu, by ViewDisplay index.
namespace View {
inline constexpr int GridOnly = 0;
inline constexpr int GridWithStatistics = 1;  // "Grid with Statistics and Notes"
inline constexpr int GridWithPhoto = 2;
inline constexpr int ClassPhotoSheets = 3;
}  // namespace View

// Where each grid pane stands in its text table. Panes are indexed 0..7;
// InfoColLeft/InfoColRight 1..6 (index 0 unused).
struct PaneGeometry {
  std::array<int, kNumPanes> PaneRow{};      // cursor row among the shown rows, 1-based
  std::array<int, kNumPanes> PaneCol{};      // cursor column among the shown columns
  std::array<int, kNumPanes> PaneTopRow{};   // first shown data row
  std::array<int, kNumPanes> PaneLeftCol{};  // first shown data column
  std::array<int, kNumPanes> PaneVisRows{};
  std::array<int, kNumPanes> PaneVisCols{};
  std::array<int, kNumPanes> PaneDataCols{};
  std::array<float, kNumPanes> PaneColWidth{};
  std::array<float, kNumPanes> PaneRowHeight{};
  std::array<float, 7> InfoColLeft{};
  std::array<float, 7> InfoColRight{};

  // The values the window sets when it loads.
  static PaneGeometry AtLoad();

  // The current student: the cursor row of panes 0 and 1 in data rows.
  int CurrentStudent() const { return PaneRow[0] + PaneTopRow[0] - 1; }
};

// Form1 window limits, twips.
inline constexpr double kMinFormWidth = 9600;
inline constexpr double kMinFormHeight = 7100;
inline constexpr double kLoadFormHeight = 8300;
// What the window's frame, caption and menu bar take of the outer height.
inline constexpr double kFrameAllowance = 700;
// Thickness of both scroll bars.
inline constexpr double kScrollBarSize = 255;

// VScroll1.Max for a book of numStudents with visRows rows shown.
int VscrollMax(int numStudents, int visRows);

}  // namespace velmar
