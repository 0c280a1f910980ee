#pragma once

// What a grid pane last showed, row by row, so that a repaint of a pane whose pixels are kept
// draws only the rows that changed and moves the others with the scroll. Drawing a row touches
// the pixels of that row and, through tall letters and lines, at most of its two neighbours; so
// a kept row is one that shows the same as before together with both neighbours (or alone,
// where the letters of its fonts stay inside it).
//
//   ShownPane now = ...;                      // the look and every shown row's cell texts
//   std::vector<bool> draw = RowsToDraw(before, now, revision, alone);
//   // move the pixels by now.topRow - before.topRow rows, then draw the rows marked

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/font_spec.h"
#include "platform/surface.h"

namespace velmar {

// All that every row of a pane is drawn with; when any of it changes, every row is drawn.
struct PaneLook {
  double width = 0;  // the pane, twips
  double height = 0;
  double extentWidth = 0;  // its drawing area, twips
  double extentHeight = 0;
  double twipsPerPixel = 0;
  int pixelRows = 0;
  FontSpec font;
  FontSpec measureFont;
  Color foreColor = 0;
  Color backColor = 0;
  int drawWidth = 0;
  int drawStyle = 0;
  int scaleMode = 0;
  int visRows = 0;
  int visCols = 0;
  int leftCol = 0;
  float colWidth = 0;
  float rowHeight = 0;
  std::array<float, 7> infoColLeft{};
  std::array<float, 7> infoColRight{};

  bool operator==(const PaneLook&) const = default;
};

// One shown row: its data row, whether its number is bold (the student pane), and the texts of
// its shown cells as the pane's table gives them.
struct ShownRow {
  int row = 0;
  bool bold = false;
  std::vector<std::string> texts;

  bool operator==(const ShownRow&) const = default;
};

struct ShownPane {
  bool valid = false;
  std::uint64_t revision = 0;  // of the kept pixels when the pane was last drawn
  PaneLook look;
  int topRow = 0;
  std::vector<ShownRow> rows;  // shown row k at index k - 1
};

// Whether any row of `before` can be kept for `now`: not when the two cannot be compared (a
// different look, or pixels drawn on since), where every row is drawn.
bool CanKeepRows(const ShownPane& before, const ShownPane& now, std::uint64_t revision);

// Which shown rows of `now` (index k - 1 for shown row k) must be drawn when the kept pixels of
// `before` have moved by now.topRow - before.topRow rows: those that, with either neighbour,
// differ from what showed at their place. Rows that stand `alone` (nothing of a row's drawing
// reaches another) are compared by themselves; then the first and the last row, whose lines
// meet the edges, are drawn on every move. Every row when the two cannot be compared (a
// different look, or pixels drawn on since).
std::vector<bool> RowsToDraw(const ShownPane& before, const ShownPane& now, std::uint64_t revision,
                             bool alone);

}  // namespace velmar
