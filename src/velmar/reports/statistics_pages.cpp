/*
 * Lays out the printed statistics pages. PrintStatistics splits the usable line width into
 * BlocksAcross equal blocks and walks the chosen columns, starting a page with its head and rules
 * whenever a row of blocks begins. PrintBlock fills one block at fixed vertical positions counted
 * from kRowsTop, cutting each text row before the next rule.
 */
#include "velmar/reports/statistics_pages.h"

#include <algorithm>
#include <functional>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/surface.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/calc/statistics/charts.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/labels.h"
#include "velmar/reports/page_head.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/report_text.h"
#include "velmar/reports/statistics_table.h"

namespace velmar {

namespace {

using namespace PrintMetrics;

constexpr int kRowsTop = 597;
constexpr int kRulesTop = 995;
constexpr int kRulesBottomExtra = 1393;
constexpr int kBandColumn = 23;  // the band counts stand beside statistics 4 to 9
constexpr int kBands = 6;

void PrintAt(PageSurface& printer, double x, double y, const std::string& text) {
  printer.CurrentX = x;
  printer.CurrentY = y;
  printer.Print({text});
}

// y steps by 1.25 lines, rounded each time (597, 846, 1095, ...).
int NextRow(int y) {
  return CInt(y + PrintLineHeight * 1.25);
}

void PageHead(PageSurface& printer, const Gradebook& book, const PrintLayout& layout,
              const std::string& date, const std::function<int(int)>& blockLeft) {
  printer.SetFontBold(true);
  PrintPageHead(printer, layout, layout.LeftMargin, date, book.Settings.CourseName);
  printer.SetFontBold(false);
  // The rules run from kRulesTop down to the page's last text line plus kRulesBottomExtra.
  const int bottom = layout.LinesPerPage * PrintLineHeight + kRulesBottomExtra;
  for (int j = 1; j <= layout.BlocksAcross; ++j) {
    // Each block's rule stands one character width to the left of the block's text.
    const int x = blockLeft(j) - PrintCharWidth;
    printer.Line(x, kRulesTop, x, bottom);
  }
  const int right = PrintCharWidth * layout.LineWidth;
  printer.Line(right, kRulesTop, right, bottom);
}

// A row stops before the block's right rule: one too long keeps one character less and "~".
std::string CutToBlock(const std::string& row, int x, int rightRule) {
  // Example: a room of 10 characters and a row of 14 print the row's first 9 characters and "~".
  // Room is at least 1, so a tiny block still gets "~".
  const auto room = static_cast<std::size_t>(std::max(1, (rightRule - x) / PrintCharWidth));
  return row.size() > room ? row.substr(0, room - 1) + "~" : row;
}

void PrintBlock(PageSurface& printer, const Gradebook& book, int c, int x, int rightRule,
                PrintState& state) {
  const auto column = static_cast<std::size_t>(c);
  int y = kRowsTop;
  for (int k = 1; k <= kNumHeaderRows; ++k) {
    y = NextRow(y);
    PrintAt(printer, x, y,
            CutToBlock(StatLabels[static_cast<std::size_t>(k)] +
                           Trim(book.ColHeaders[static_cast<std::size_t>(k)][column]),
                       x, rightRule));
  }
  for (int k = 1; k <= kNumColStats; ++k) {
    y = NextRow(y);
    PrintAt(printer, x, y,
            CutToBlock(StatLabels[static_cast<std::size_t>(5 + k)] +
                           Trim(book.ColStats[static_cast<std::size_t>(k)][column]),
                       x, rightRule));
  }
  // Goes back six rows from the last statistic, so the first band count lands on the row of
  // statistic 4 and the sixth on statistic 9.
  y = CInt(y - PrintLineHeight * 1.25 * 6);
  for (int k = 1; k <= kBands; ++k) {
    y = NextRow(y);
    PrintAt(
        printer, x + kBandColumn * PrintCharWidth, y,
        FixedWidth(StatLabels[static_cast<std::size_t>(14 + k)], 4) + BandCountText(book, c, k));
  }
  state.GraphOnPrinter = true;
  // The three charts sit below the text at 23, 35 and 47 line heights, at the block's left edge.
  GraphBar(PaperChart(printer, x, 23 * PrintLineHeight), book, c);
  GraphPie(PaperChart(printer, x, 35 * PrintLineHeight), book, c);
  GraphFreq(PaperChart(printer, x, 47 * PrintLineHeight), book, c);
}

}  // namespace

void PrintStatistics(PageSurface& printer, const Gradebook& book, const ColumnList& SelectedCols,
                     PrintState& state, const std::string& date) {
  const PrintLayout layout = state.Layout;
  // Zero blocks across would divide and take a modulo by zero below, so nothing is printed.
  if (layout.BlocksAcross < 1) {
    return;
  }
  // Example: LineWidth 95, LeftMargin 8 and three blocks give w = 29 characters; block 2 then
  // starts at 37 character widths and block 3 at 66.
  const float w = static_cast<float>(layout.LineWidth - layout.LeftMargin) / layout.BlocksAcross;
  auto blockLeft = [&](int j) {
    return static_cast<int>(CInt(w * static_cast<float>(j - 1) * PrintCharWidth +
                                 static_cast<float>(PrintCharWidth * layout.LeftMargin)));
  };
  const int n = SelectedCols.Count();
  for (int i = 1; i <= n; ++i) {
    // Columns fill the blocks from left to right: with three across, columns 1 to 3 go on page 1
    // and column 4 starts page 2 in block 1.
    const int j = (i - 1) % layout.BlocksAcross + 1;
    if (j == 1) {
      if (i > 1) {
        printer.NewPage();
      }
      PageHead(printer, book, layout, date, blockLeft);
    }
    // The last block's text stops at the page's right rule, the others at the next block's rule.
    const int rightRule = j < layout.BlocksAcross ? blockLeft(j + 1) - PrintCharWidth
                                                  : PrintCharWidth * layout.LineWidth;
    PrintBlock(printer, book, SelectedCols.Column(i), blockLeft(j), rightRule, state);
  }
}

}  // namespace velmar
