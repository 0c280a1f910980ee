/*
 * Works out, from the window size, the view and the current pane geometry, where every control of
 * the main window goes and which ones show, without touching any control. LayoutForm1 copies the
 * input PaneGeometry and sets column widths by view. It fits the visible student rows into the
 * height and the visible grade columns into the width, clamped to the data. Positions then chain
 * outward from the scroll bars: header pane, student panes, statistics panes. Scroll ranges,
 * captions and the Calculate button follow, and the result goes back as a LayoutResult with the
 * adjusted geometry.
 */
#include "velmar/window/form1/form1_layout.h"

#include <algorithm>

#include "common/conversions.h"

namespace velmar {

namespace {

// Only the flags a view names are set; the others keep ViewVisibility's defaults, so
// ClassPhotoSheets changes PhotoSheet alone and an unknown view returns the defaults.
ViewVisibility VisibilityOf(int view) {
  ViewVisibility v;
  switch (view) {
    case View::GridOnly:
      v.StatisticsPanes = false;
      v.Frame1 = false;
      v.Frame2 = false;
      v.PhotoSheet = false;
      break;
    case View::GridWithStatistics:
      v.StatisticsPanes = true;
      v.Frame1 = true;
      v.Text2 = true;
      v.SinglePhoto = false;
      v.Frame2 = true;
      v.PhotoSheet = false;
      break;
    case View::GridWithPhoto:
      v.StatisticsPanes = true;
      v.Frame1 = true;
      v.Text2 = false;
      v.SinglePhoto = true;
      v.Frame2 = false;
      v.PhotoSheet = false;
      break;
    case View::ClassPhotoSheets:
      v.PhotoSheet = true;
      break;
  }
  return v;
}

}  // namespace

LayoutResult LayoutForm1(const LayoutInput& in) {
  LayoutResult out;
  PaneGeometry& g = out.Panes;
  g = in.Panes;

  // The window is never smaller than its minimum.
  out.Width = std::max(in.Width, kMinFormWidth);
  out.Height = std::max(in.Height, kMinFormHeight);
  const double W = out.Width;
  const double H = out.Height;

  // The view.
  out.Visible = VisibilityOf(in.View);
  if (in.View == View::GridOnly) {
    // Grade and header columns take pane 3's width in the statistics and photo views, so they line
    // up with the statistics columns; ClassPhotoSheets keeps the widths it was given.
    g.PaneColWidth[1] = g.PaneColWidth[2] = 1000;
  } else if (in.View == View::GridWithStatistics || in.View == View::GridWithPhoto) {
    g.PaneColWidth[1] = g.PaneColWidth[2] = g.PaneColWidth[3];
  }

  auto& p = out.Picture1;
  // Pane heights.
  p[2].Height = g.PaneVisRows[2] * g.PaneRowHeight[2];
  p[3].Height = g.PaneVisRows[3] * g.PaneRowHeight[3];
  p[4].Height = g.PaneVisRows[4] * g.PaneRowHeight[4];
  // Panes 5 and 7 sit left of panes 3 and 4 and match their heights; pane 6 is one row high.
  p[5].Height = p[3].Height;
  p[6].Height = g.PaneRowHeight[6];
  p[7].Height = p[4].Height;

  // Student and grade rows.
  const double S = kScrollBarSize;
  // The student rows are the height left after the header, the frame allowance, the statistics
  // panes if shown and the scroll bar, truncated: 6945 twips left at 240 per row gives 28.
  // ClassPhotoSheets keeps the incoming count.
  if (in.View == View::GridOnly) {
    g.PaneVisRows[0] =
        static_cast<int>(Fix((H - (p[2].Height + kFrameAllowance + S)) / g.PaneRowHeight[0]));
  } else if (in.View == View::GridWithStatistics || in.View == View::GridWithPhoto) {
    g.PaneVisRows[0] =
        static_cast<int>(Fix((H - (p[2].Height + kFrameAllowance + p[3].Height + p[4].Height + S)) /
                             g.PaneRowHeight[0]));
  }
  // A window manager may refuse the enlargement: always show one row.
  g.PaneVisRows[0] = std::max(g.PaneVisRows[0], 1);
  // Pane 1 shows the same students as pane 0, so both share the row count and height.
  g.PaneVisRows[1] = g.PaneVisRows[0];
  p[0].Height = g.PaneVisRows[0] * g.PaneRowHeight[0];
  p[1].Height = g.PaneVisRows[0] * g.PaneRowHeight[0];

  // Grade columns: at least one, never more than the data has.
  p[0].Width = g.InfoColRight[6];
  p[6].Width = g.InfoColRight[6];
  // With width 12000, info pane 3000, scroll bar 255 and columns of 900, Fix(8745/900) gives 9,
  // then clamped to 1..PaneDataCols[1].
  int cols = static_cast<int>(Fix((W - p[0].Width - kScrollBarSize) / g.PaneColWidth[1]));
  cols = std::clamp(cols, 1, g.PaneDataCols[1]);
  g.PaneVisCols[1] = g.PaneVisCols[2] = g.PaneVisCols[3] = g.PaneVisCols[4] = cols;
  for (int k = 1; k <= 4; ++k)
    p[k].Width = cols * g.PaneColWidth[1];
  p[5].Width = g.PaneColWidth[5];
  p[7].Width = g.PaneColWidth[5];

  // Positions.
  const double vscrollLeft = 0;
  const double hscrollTop = 0;
  p[0].Left = vscrollLeft + kScrollBarSize;
  p[2].Top = hscrollTop + kScrollBarSize;
  p[2].Left = p[0].Left + p[0].Width;
  p[0].Top = p[2].Top + p[2].Height;
  p[1].Top = p[0].Top;
  p[1].Left = p[3].Left = p[4].Left = p[2].Left;
  p[3].Top = p[1].Top + p[1].Height;
  p[4].Top = p[3].Top + p[3].Height;
  p[5].Top = p[3].Top;
  p[5].Left = p[3].Left - p[5].Width;
  p[7].Left = p[5].Left;
  p[7].Top = p[5].Top + p[5].Height;
  p[6].Left = p[0].Left;
  p[6].Top = p[0].Top - p[6].Height;

  // The Calculate button, at its full size until the captions are placed.
  TwipRect c1;
  c1.Top = p[2].Top;
  c1.Height = p[2].Height - p[6].Height;
  c1.Width = g.InfoColRight[6] - g.InfoColLeft[6];
  c1.Left = p[2].Left - c1.Width;

  // Horizontal bar; the first shown column follows its clamped value.
  out.HScroll1.Place = {p[2].Left, hscrollTop, p[2].Width, kScrollBarSize};
  out.HScroll1.Min = 1;
  // With 20 data columns and 9 shown, Max is 12, so the last position shows columns 12 to 20. The
  // value is clamped, so PaneLeftCol stays in range after a resize.
  out.HScroll1.Max = g.PaneDataCols[1] - cols + 1;
  out.HScroll1.LargeChange = cols;
  out.HScroll1.Value = std::clamp(in.HScrollValue, out.HScroll1.Min, out.HScroll1.Max);
  for (int k = 1; k <= 4; ++k)
    g.PaneLeftCol[k] = out.HScroll1.Value;

  // Vertical bar; rows past the last student scroll back up.
  const int rows = g.PaneVisRows[0];
  out.VScroll1.Place = {vscrollLeft, p[0].Top, kScrollBarSize, p[0].Height};
  out.VScroll1.Min = 1;
  out.VScroll1.Max = VscrollMax(in.NumStudents, rows);
  out.VScroll1.LargeChange = rows;
  // With 30 students, 28 rows and top row 10, only 21 rows would be filled, so the top moves to 3.
  // It never goes above row 1.
  if (in.NumStudents - g.PaneTopRow[0] + 1 < rows) {
    const int top = std::max(in.NumStudents - rows + 1, 1);
    g.PaneTopRow[0] = g.PaneTopRow[1] = top;
  }
  out.VScroll1.Value = g.PaneTopRow[0];

  // Student summary and notes frames.
  out.Frame1 = {p[0].Left, p[3].Top, p[0].Width - p[5].Width - 30, p[3].Height};
  out.Text2 = {150, 300, out.Frame1.Width - 300, out.Frame1.Height - 400};
  out.Frame2 = {p[0].Left, p[4].Top, out.Frame1.Width, p[4].Height};
  out.Text3 = {150, 300, out.Frame2.Width - 300, out.Frame2.Height - 400};
  // Frame1 takes both statistics panes' height here because Frame2 is hidden in this view. Text2
  // was sized from the shorter height above.
  if (in.View == View::GridWithPhoto)
    out.Frame1.Height = p[3].Height + p[4].Height;

  // Captions.
  auto& l = out.Label1;
  // The captions fill the space left of the header pane and above pane 6. Labels 0 and 1 take 0.4
  // of the full button height each and overlap by 20, and label 2 runs down to pane 6.
  l[3].Top = c1.Top;
  l[3].Left = g.InfoColLeft[5] - 400 + kScrollBarSize + 20;
  l[3].Width = g.InfoColRight[5] - (g.InfoColLeft[5] - 400);
  l[3].Height = c1.Height + 20;
  l[0] = {p[0].Left + 20, c1.Top, g.InfoColRight[4] - 400, 0.4 * c1.Height};
  l[1] = {l[0].Left, l[0].Top + l[0].Height - 20, l[0].Width, 0.4 * c1.Height};
  l[2] = {l[0].Left, l[1].Top + l[1].Height - 20, l[0].Width, 0};
  l[2].Height = p[6].Top - l[2].Top;
  out.Text4Width = l[0].Width;
  out.Text4Height = l[0].Height;
  out.Line1 = {l[0].Left - 20, l[0].Top, l[0].Left + l[0].Width, l[0].Top};
  out.Line2 = {out.Line1.X1, out.Line1.Y1, out.Line1.X1, p[6].Top};

  // The button shrinks inside its frame; the picture is centred on it.
  c1 = {c1.Left + 30, c1.Top + 30, c1.Width - 60, c1.Height - 60};
  out.Command1 = c1;
  out.Picture8 = {c1.Left + (c1.Width - in.Picture8Width) / 2,
                  c1.Top + (c1.Height - in.Picture8Height) / 2, in.Picture8Width,
                  in.Picture8Height};

  // Label1(4) lies on the scroll-bar row, reaching 1100 left of the count caption and across the
  // button.
  l[4] = {l[3].Left - 1100, hscrollTop, l[3].Width + c1.Width + 1100, kScrollBarSize};

  for (int k = 0; k <= 1; ++k)
    out.Shape1[k] = {0, 0, p[k].Width, g.PaneRowHeight[k]};

  if (in.View == View::ClassPhotoSheets)
    out.Picture7Sheet = {0, 0, W, H - kFrameAllowance};

  // Every layout puts the current row of the student panes back on 1.
  g.PaneRow[0] = g.PaneRow[1] = 1;
  return out;
}

}  // namespace velmar
