#pragma once

// Painting the eight grid panes of the main window and moving them with the scroll bars. Each
// pane is a picture box that keeps what was drawn on it, so nothing here answers a paint
// request: every change of data, scroll position or view repaints the panes it touches.
//
//   GridPainter grid(form, book, panes, hScrollMuted, vScrollMuted, window);
//   grid.GridRefresh(1);  // after a cell, flag, header or statistics change
//   grid.GridRefresh(2);  // after reordering the students
//   grid.GridRefresh(3);  // after loading a book or a layout

#include <array>
#include <functional>
#include <string>

#include "forms/form.h"
#include "platform/font_spec.h"
#include "platform/surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/window/form1/form1_controls.h"
#include "velmar/window/form1/grid_shown_rows.h"
#include "velmar/window/form1/grid_window.h"
#include "velmar/window/form1/pane_geometry.h"

namespace velmar {

// One pane's text table, rows and columns from 1. A read outside the table gives "", so a
// pane that shows more rows or columns than its data draws those cells empty.
class TextTable {
 public:
  using Cell = std::function<const std::string&(int row, int column)>;

  TextTable() = default;
  TextTable(int rows, int columns, Cell cell)
      : rows_(rows), columns_(columns), cell_(std::move(cell)) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  const std::string& operator()(int row, int column) const;

 private:
  int rows_ = 0;
  int columns_ = 0;
  Cell cell_;
};

// The tables the panes show. The book's tables are read in place, so a table made once
// follows later changes of the book.
TextTable StudentInfoTable(const Gradebook& book);  // pane 0: 2500 x 7 (slots)
TextTable GradesTable(const Gradebook& book);       // pane 1: 2500 x 52
TextTable ColHeadersTable(const Gradebook& book);   // pane 2: 5 x 52
TextTable ColStatsTable(const Gradebook& book);     // pane 3: 9 x 52
TextTable StatNamesTable();                         // pane 5: 9 x 1
TextTable StudentHeadingsTable();                   // pane 6: 1 x 6
TextTable GraphNamesTable();                        // pane 7: 3 x 1

// The font every cell text is measured in, whatever font its pane draws in (Picture9's).
FontSpec MeasureFont();

// Light grey of the grid lines (&HC0C0C0).
inline constexpr Color kGridLineColor = 0xC0C0C0;

// How much of `arg` a cell of `width` twips shows: nchars leading characters, and in
// rightoffset the free width left of a text that fits (strictly narrower than the cell);
// a text as wide as the cell or wider gets rightoffset 0, and a wider one is cut to the
// characters whose running width is at most `width`. `measure` must carry MeasureFont().
void CellFit(Surface& measure, const std::string& arg, int& nchars, float width,
             float& rightoffset);

// Paints the panes Picture1(0) .. Picture1(7) of `controls` through their surfaces, measuring on
// Picture9, and handles the scroll bars HScroll1 and VScroll1. All references must outlive it.
class GridPainter {
 public:
  GridPainter(Form& form, const Form1Controls& controls, const Gradebook& book, PaneGeometry& panes,
              bool& hScrollMuted, bool& vScrollMuted, GridWindow& window);

  // Paints pane Index completely from `contents`. A student, grade or header pane whose pixels
  // are kept gets the same pixels by drawing only the rows that changed since it was last
  // painted, after moving the kept ones with the scroll.
  void GridFill(const TextTable& contents, int Index);
  // Repaints panes 0 to 2, and by direction and view the statistics, charts, notes and
  // photos: 1 for data changes and the horizontal bar, 2 for reordering and the vertical
  // bar, 3 for everything.
  void GridRefresh(int direction);
  // VScroll1.Max from NumStudents. Not muted: a lower maximum that clamps the bar's value
  // raises its change event, which scrolls the panes.
  void SetVscrollMax();

  // The scroll bars' change events; each does nothing while its mute flag is set.
  void HScroll1_Change();
  void VScroll1_Change();

 private:
  Control& Pane(int index) const;
  Surface& Measure() const;
  // The lines of pane Index, the horizontal ones only from fromY to toY (twips); the row numbers
  // and the cells of shown rows first to last (from 1).
  void DrawLines(Surface& surface, const Control& pane, int Index, double fromY, double toY);
  void DrawRowNumbers(Surface& surface, int first, int last);
  void DrawCells(Surface& surface, const TextTable& contents, int Index, int first, int last);
  bool IsFlagged(int row) const;
  // What pane Index (0 to 2) shows now, drawn or not.
  ShownPane Shown(const TextTable& contents, int Index);
  // Draws the changed rows of a kept pane; false when every row must be drawn.
  bool FillChangedRows(const TextTable& contents, int Index, ShownPane& now);

  Form& form_;
  const Form1Controls& controls_;
  const Gradebook& book_;
  PaneGeometry& panes_;
  bool& hScrollMuted_;
  bool& vScrollMuted_;
  GridWindow& window_;
  std::array<ShownPane, 3> shown_;
};

}  // namespace velmar
