/*
 * Turns the gradebook's arrays and the fixed label lists into text tables, paints them into the
 * grid panes and reacts to the scroll bars. Each table function wraps one array in a TextTable
 * read by row and column from 1. GridRefresh fills panes 0 to 2 every time and, depending on
 * direction and the current view, the statistics and chart panes, the notes and the photo.
 * GridFill either redraws a kept pane's changed rows through FillChangedRows or clears and redraws
 * the whole pane. FillChangedRows compares what Shown records now with the shown_ record of the
 * last paint. The scroll handlers move PaneLeftCol or PaneTopRow and repaint unless muted.
 */
#include "velmar/window/form1/grid_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/conversions.h"
#include "velmar/model/labels.h"

namespace velmar {

namespace {

// Returned for every read outside a table; being static, a reference to it stays valid.
const std::string kEmpty;

// Vertical-bar repaints reach the notes and photos but not the statistics; each row says
// what one direction repaints besides panes 0 to 2.
struct RefreshReach {
  bool statistics;  // panes 3 and 4, in views 1 and 2
  bool notes;       // view 1
  bool photo;       // view 2
  bool sheet;       // view 3
};

// Any other direction reaches nothing beyond panes 0 to 2.
RefreshReach ReachOf(int direction) {
  switch (direction) {
    case 1:
      return {true, true, false, false};
    case 2:
      return {false, true, true, false};
    case 3:
      return {true, true, true, true};
    default:
      return {false, false, false, false};
  }
}

// Rows are read from index 1, so a container of n elements gives n - 1 rows, at most limit: 2501
// elements with limit 2500 give 2500, and 10 elements give 9.
template <typename Rows>
int RowCount(const Rows& rows, int limit) {
  int available = static_cast<int>(rows.size()) - 1;
  return available < limit ? available : limit;
}

}  // namespace

// A default TextTable, such as the chart pane gets, has no cell function and reads as empty
// everywhere.
const std::string& TextTable::operator()(int row, int column) const {
  if (!cell_ || row < 1 || row > rows_ || column < 1 || column > columns_) {
    return kEmpty;
  }
  return cell_(row, column);
}

// The lambda captures the book by reference, so the table must not outlive it.
TextTable StudentInfoTable(const Gradebook& book) {
  return TextTable(RowCount(book.StudentInfo, kMaxStudents), kNumInfoSlots,
                   [&book](int r, int c) -> const std::string& { return book.StudentInfo[r][c]; });
}

TextTable GradesTable(const Gradebook& book) {
  return TextTable(RowCount(book.Grades, kMaxStudents), kNumColumns,
                   [&book](int r, int c) -> const std::string& { return book.Grades[r][c]; });
}

TextTable ColHeadersTable(const Gradebook& book) {
  return TextTable(kNumHeaderRows, kNumColumns,
                   [&book](int r, int c) -> const std::string& { return book.ColHeaders[r][c]; });
}

TextTable ColStatsTable(const Gradebook& book) {
  return TextTable(kNumColStats, kNumColumns,
                   [&book](int r, int c) -> const std::string& { return book.ColStats[r][c]; });
}

// The label lists are also read from index 1, so their element 0 is never shown.
TextTable StatNamesTable() {
  return TextTable(static_cast<int>(StatNames.size()) - 1, 1,
                   [](int r, int) -> const std::string& { return StatNames[r]; });
}

TextTable StudentHeadingsTable() {
  // A single row of headings: the row argument is ignored, and columns 1 to 6 index
  // StudentHeadings.
  return TextTable(1, 6, [](int, int c) -> const std::string& { return StudentHeadings[c]; });
}

TextTable GraphNamesTable() {
  return TextTable(static_cast<int>(GraphNames.size()) - 1, 1,
                   [](int r, int) -> const std::string& { return GraphNames[r]; });
}

FontSpec MeasureFont() {
  FontSpec font;
  font.name = "Times New Roman";
  font.size = 9.75;
  font.bold = true;
  return font;
}

// A text that fits returns at once with its full length. Otherwise character widths are summed,
// and the count stops before the first character that passes width. With width 100 and "abcd" at
// 40 twips a character, the sums are 40, 80 and then 120 > 100 at i = 2, so nchars is 2.
void CellFit(Surface& measure, const std::string& arg, int& nchars, float width,
             float& rightoffset) {
  nchars = static_cast<int>(arg.size());
  rightoffset = 0;
  double textWidth = measure.TextWidth(arg);
  if (textWidth < width) {
    rightoffset = static_cast<float>(width - textWidth);
    return;
  }
  // The pen's position after each character, as drawing one character at a time leaves it.
  double x = 0;
  // If the running sum never passes width, nchars keeps the full length.
  for (std::size_t i = 0; i < arg.size(); ++i) {
    x += measure.TextWidth(std::string_view(arg).substr(i, 1));
    if (x > width) {
      nchars = static_cast<int>(i);
      return;
    }
  }
}

GridPainter::GridPainter(Form& form, const Form1Controls& controls, const Gradebook& book,
                         PaneGeometry& panes, bool& hScrollMuted, bool& vScrollMuted,
                         GridWindow& window)
    : form_(form),
      controls_(controls),
      book_(book),
      panes_(panes),
      hScrollMuted_(hScrollMuted),
      vScrollMuted_(vScrollMuted),
      window_(window) {}

Control& GridPainter::Pane(int index) const {
  return *controls_.Picture1.at(index);
}

// A student is flagged when the Section slot starts with '*'; rows outside StudentInfo are never
// flagged.
bool GridPainter::IsFlagged(int row) const {
  if (row < 1 || row >= static_cast<int>(book_.StudentInfo.size())) {
    return false;
  }
  const std::string& section = book_.StudentInfo[row][Slot::Section];
  return !section.empty() && section[0] == '*';
}

void GridPainter::DrawLines(Surface& surface, const Control& pane, int Index, double fromY,
                            double toY) {
  // Rounded as CInt rounds, but in 32 bits: a maximised window on a large screen has panes
  // far wider and taller than 32,767 twips.
  const double height = pane.height;
  const double width = pane.width;
  // Horizontal lines step down from 0 while a whole row still fits. With height 1000 and rh 240,
  // lastY is 760 and lines fall at 0, 240, 480 and 720, kept only within fromY to toY.
  const int rh = CLng(panes_.PaneRowHeight[Index]);
  if (rh > 0) {
    const int lastY = CLng(height - rh);
    for (int y = 0; y <= lastY; y += rh) {
      if (y >= fromY && y <= toY) {
        surface.Line(0, y, width, y, kGridLineColor);
      }
    }
  }
  // The student info panes draw their six column edges from InfoColLeft over the full height,
  // ignoring fromY to toY.
  if (Index == 0 || Index == 6) {
    for (int c = 1; c <= 6; ++c) {
      surface.Line(panes_.InfoColLeft[c], 0, panes_.InfoColLeft[c], height, kGridLineColor);
    }
    return;
  }
  const int cw = CLng(panes_.PaneColWidth[Index]);
  if (cw > 0) {
    const int lastX = CLng(width);
    for (int x = 1; x <= lastX; x += cw) {
      surface.Line(x, 0, x, height, kGridLineColor);
    }
  }
}

void GridPainter::DrawRowNumbers(Surface& surface, int first, int last) {
  const bool regular = surface.Font().bold;
  for (int k = first; k <= last; ++k) {
    // k counts shown rows from 1 and r is the student number: top row 11 with k 1 gives student
    // 11. Flagged students are numbered in bold.
    const int r = panes_.PaneTopRow[0] - 1 + k;
    surface.SetFontBold(IsFlagged(r));
    surface.CurrentX = 25;
    surface.CurrentY = (k - 1) * panes_.PaneRowHeight[0] + 50;
    surface.Print({Format(r, "###0")}, PrintEnd::Keep);
  }
  // The cells draw in the pane's regular font.
  surface.SetFontBold(regular);
}

// The font is set only when it differs, so repeated calls leave Picture9 untouched.
Surface& GridPainter::Measure() const {
  Surface& measure = controls_.Picture9->Canvas();
  if (measure.Font() != MeasureFont()) {
    measure.SetFont(MeasureFont());
  }
  return measure;
}

void GridPainter::DrawCells(Surface& surface, const TextTable& contents, int Index, int first,
                            int last) {
  // The chart pane measures nothing: GraphControl draws each of its cells from the visible column
  // j and the book column c.
  Surface* measure = Index != 4 ? &Measure() : nullptr;
  const bool infoPane = Index == 0 || Index == 6;
  const float colWidth = panes_.PaneColWidth[Index];
  for (int k = first; k <= last; ++k) {
    const int r = panes_.PaneTopRow[Index] - 1 + k;
    for (int j = 1; j <= panes_.PaneVisCols[Index]; ++j) {
      const int c = panes_.PaneLeftCol[Index] - 1 + j;
      if (Index == 4) {
        window_.GraphControl(j, c);
        continue;
      }
      if (infoPane && (c < 1 || c > 6)) {
        continue;
      }
      const std::string& text = contents(r, c);
      if (text.empty()) {
        continue;
      }
      // An info column's width is its right edge minus its left; every other pane uses one width
      // for all columns.
      const float w = infoPane ? panes_.InfoColRight[c] - panes_.InfoColLeft[c] : colWidth;
      int n = 0;
      float off = 0;
      CellFit(*measure, text, n, w, off);
      double x = 0;
      // Info cells align left 50 twips in, headers (pane 2) centre on half the free width, and the
      // rest align right 50 twips from the cell's edge. With colWidth 600, off 200 and j 2, a
      // header starts at 700 and another cell at 750.
      if (infoPane) {
        x = panes_.InfoColLeft[c] + 50;
      } else if (Index == 2) {
        x = (j - 1) * colWidth + off / 2;
      } else {
        x = (j - 1) * colWidth + off - 50;
      }
      surface.CurrentX = x;
      surface.CurrentY = (k - 1) * panes_.PaneRowHeight[Index] + 50;
      surface.Print({std::string_view(text).substr(0, n)}, PrintEnd::Keep);
    }
  }
}

// The pane's size, surface state, fonts and geometry, plus each visible row's texts, so two
// records can be compared row by row; only pane 0 records bold rows and limits columns to 1 to 6.
ShownPane GridPainter::Shown(const TextTable& contents, int Index) {
  const Control& pane = Pane(Index);
  Surface& surface = pane.Canvas();
  ShownPane shown;
  shown.valid = true;
  PaneLook& look = shown.look;
  look.width = pane.width;
  look.height = pane.height;
  const Surface::Extent extent = surface.CurrentExtent();
  look.extentWidth = extent.width;
  look.extentHeight = extent.height;
  look.twipsPerPixel = surface.TwipsPerPixel();
  look.pixelRows = surface.Kept() != nullptr ? surface.Kept()->PixelRows() : 0;
  look.font = surface.Font();
  look.measureFont = MeasureFont();
  look.foreColor = surface.ForeColor;
  look.backColor = surface.BackColor;
  look.drawWidth = surface.DrawWidth;
  look.drawStyle = surface.DrawStyle;
  look.scaleMode = surface.ScaleMode;
  look.visRows = panes_.PaneVisRows[Index];
  look.visCols = panes_.PaneVisCols[Index];
  look.leftCol = panes_.PaneLeftCol[Index];
  look.colWidth = panes_.PaneColWidth[Index];
  look.rowHeight = panes_.PaneRowHeight[Index];
  look.infoColLeft = panes_.InfoColLeft;
  look.infoColRight = panes_.InfoColRight;
  shown.topRow = panes_.PaneTopRow[Index];
  const int rows = std::max(0, look.visRows);
  shown.rows.resize(rows);
  for (int k = 1; k <= rows; ++k) {
    ShownRow& row = shown.rows[k - 1];
    row.row = shown.topRow - 1 + k;
    row.bold = Index == 0 && IsFlagged(row.row);
    row.texts.resize(std::max(0, look.visCols));
    for (int j = 1; j <= look.visCols; ++j) {
      const int c = look.leftCol - 1 + j;
      if (Index != 0 || (c >= 1 && c <= 6)) {
        row.texts[j - 1] = contents(row.row, c);
      }
    }
  }
  return shown;
}

bool GridPainter::FillChangedRows(const TextTable& contents, int Index, ShownPane& now) {
  Control& pane = Pane(Index);
  Surface& surface = pane.Canvas();
  KeptPixels* kept = surface.Kept();
  // Only a pane with kept pixels, no loaded picture and twip scale can be drawn in part.
  if (kept == nullptr || !surface.GetPicture().Empty() || surface.ScaleMode != kScaleTwips) {
    return false;
  }
  // now is filled before any later refusal, so GridFill can store it without calling Shown again.
  now = Shown(contents, Index);
  const ShownPane& before = shown_[Index];
  // A pane painted otherwise before keeps no row: it is painted whole, without measuring the
  // fonts' ink, which costs every letter of the code page a font (the first paint at start-up).
  if (!CanKeepRows(before, now, kept->Revision())) {
    return false;
  }
  // Rows move by whole pixels only, and a row's drawing must stay within its neighbours.
  const double rh = now.look.rowHeight;
  const double rowPixels = rh / now.look.twipsPerPixel;
  // With 15 twips per pixel, rh 240 passes as 16 whole pixels; rh 250 fails. The pen must also be
  // thinner than a row, and the text (50 twips down plus 1.5 letter heights) must fit in two rows.
  if (rh < 1 || rh != std::floor(rh) || rowPixels < 1 || rowPixels != std::floor(rowPixels) ||
      surface.DrawWidth * now.look.twipsPerPixel >= rh ||
      50 + 1.5 * surface.TextHeight("X") > 2 * rh) {
    return false;
  }
  // A row stands alone when every letter of its fonts keeps a pixel inside it, and its line
  // is one pixel.
  bool alone = surface.DrawWidth == 1;
  // Both regular and bold are checked because flagged rows print bold; the ink plus one pixel
  // above and below must lie inside the row.
  for (bool bold : {false, true}) {
    FontSpec font = surface.Font();
    font.bold = bold;
    const std::optional<Surface::InkReach> ink = surface.LetterInk(font);
    const double tpp = now.look.twipsPerPixel;
    alone = alone && ink && std::floor((50 + ink->top) / tpp) - 1 >= 0 &&
            std::ceil((50 + ink->bottom) / tpp) + 1 <= rowPixels;
  }
  const std::vector<bool> draw = RowsToDraw(before, now, kept->Revision(), alone);
  const int count = static_cast<int>(draw.size());
  int drawn = 0;
  for (bool d : draw) {
    drawn += d ? 1 : 0;
  }
  // When more than half the rows would be drawn, for example 11 of 20, the whole pane is painted
  // instead.
  if (count == 0 || drawn * 2 > count) {
    return false;
  }
  const int step = static_cast<int>(rowPixels);
  // The kept pixels shift by the change in top row times the pixels per row: top row 5 to 3 shifts
  // them 2 * step.
  kept->MoveRows((before.topRow - now.topRow) * step);
  for (int a = 1; a <= count; ++a) {
    if (!draw[a - 1]) {
      continue;
    }
    // b ends on the last row of a run to draw; draw[b] is row b + 1, since the vector starts at 0.
    int b = a;
    while (b < count && draw[b]) {
      ++b;
    }
    // Rows a to b again, with whatever of their neighbours reaches into them; the last row
    // takes the pixels below it too.
    kept->LimitRows((a - 1) * step, b == count ? kept->PixelRows() : b * step);
    surface.Cls();
    // Lines are redrawn from a row above the run to a row below it, so lines on its edges are
    // restored.
    DrawLines(surface, pane, Index, (a - 2) * rh, (b + 1) * rh);
    // Rows that are not alone can spill into their neighbours, so one row on each side is drawn
    // too, clipped to the run.
    const int first = alone ? a : std::max(1, a - 1);
    const int last = alone ? b : std::min(count, b + 1);
    if (Index == 0) {
      DrawRowNumbers(surface, first, last);
    }
    DrawCells(surface, contents, Index, first, last);
    kept->Unlimit();
    // Setting a to b lets the loop's ++a skip row b + 1, which ended the run and is not drawn.
    a = b;
  }
  return true;
}

void GridPainter::GridFill(const TextTable& contents, int Index) {
  // Only panes 0 to 2 have a shown_ record to compare against.
  const bool keeps = Index >= 0 && Index <= 2;
  ShownPane now;
  if (keeps && FillChangedRows(contents, Index, now)) {
    shown_[Index] = std::move(now);
    shown_[Index].revision = Pane(Index).Canvas().Kept()->Revision();
    return;
  }
  Control& pane = Pane(Index);
  Surface& surface = pane.Canvas();
  // The chart pane too: a label that ran past its cell is left by the next chart's erase.
  surface.Cls();
  const double all = std::numeric_limits<double>::infinity();
  DrawLines(surface, pane, Index, -all, all);
  if (Index == 0) {
    DrawRowNumbers(surface, 1, panes_.PaneVisRows[0]);
  }
  DrawCells(surface, contents, Index, 1, panes_.PaneVisRows[Index]);
  if (keeps) {
    KeptPixels* kept = surface.Kept();
    if (kept != nullptr) {
      // The record FillChangedRows made is reused when it got that far.
      if (!now.valid) {
        now = Shown(contents, Index);
      }
      shown_[Index] = std::move(now);
      shown_[Index].revision = kept->Revision();
    } else {
      // Without kept pixels the record is reset, so the next fill has nothing to compare against.
      shown_[Index] = ShownPane();
    }
  }
}

void GridPainter::GridRefresh(int direction) {
  GridFill(StudentInfoTable(book_), 0);
  GridFill(GradesTable(book_), 1);
  GridFill(ColHeadersTable(book_), 2);

  const RefreshReach reach = ReachOf(direction);
  const int view = window_.CurrentView();
  // Statistics and charts are painted only in the views that show them.
  if (reach.statistics && (view == View::GridWithStatistics || view == View::GridWithPhoto)) {
    GridFill(ColStatsTable(book_), 3);
    GridFill(TextTable(), 4);
  }
  if (reach.notes && view == View::GridWithStatistics) {
    window_.LoadNotes();
  }
  if ((reach.photo && view == View::GridWithPhoto) ||
      (reach.sheet && view == View::ClassPhotoSheets)) {
    window_.LoadPhoto();
  }
}

void GridPainter::SetVscrollMax() {
  form_.SetMax(*controls_.VScroll1, VscrollMax(book_.NumStudents, panes_.PaneVisRows[0]));
}

void GridPainter::HScroll1_Change() {
  if (hScrollMuted_) {
    return;
  }
  window_.TurnOffText1and4();
  const int value = controls_.HScroll1->value;
  // Panes 1 to 4 scroll together horizontally; the student info and label panes stay.
  for (int p = 1; p <= 4; ++p) {
    panes_.PaneLeftCol[p] = value;
  }
  GridRefresh(1);
}

void GridPainter::VScroll1_Change() {
  if (vScrollMuted_) {
    return;
  }
  window_.TurnOffText1and4();
  const int value = controls_.VScroll1->value;
  // Only the student and grade panes scroll vertically.
  panes_.PaneTopRow[0] = value;
  panes_.PaneTopRow[1] = value;
  GridRefresh(2);
}

}  // namespace velmar
