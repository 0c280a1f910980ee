/*
 * Builds the statistics table text from stored gradebook values. HTMLorTextStats writes a grid for
 * two or more columns, one row per label and one cell per column, or a stacked list for one.
 * TableLabels decides which label numbers appear. GridValue and BandCountText map a label number
 * to a header row, a statistic or a band count read from BarPieData, all inserted unescaped.
 */
#include "velmar/reports/statistics_table.h"

#include <string_view>
#include <vector>

#include "common/conversions.h"
#include "common/text.h"
#include "common/text_file.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/labels.h"
#include "velmar/reports/print_state.h"

namespace velmar {

namespace {

constexpr int kBands = 6;
constexpr const char* kCellStart = "<tr><td align=center><b>";

const std::string& Label(int k) {
  return StatLabels[static_cast<std::size_t>(k)];
}

// Header rows 1..3, then statistics 6..14 and bands 15..20 when they are not omitted.
std::vector<int> TableLabels(int OmitStats) {
  std::vector<int> labels = {1, 2, 3};
  // Any value other than kPostNo omits the statistics and bands, leaving only the three header
  // rows.
  if (OmitStats == kPostNo) {
    for (int k = 6; k <= 20; ++k) {
      labels.push_back(k);
    }
  }
  return labels;
}

// The value of label k for a column of the grid: as stored, bands as their counts.
std::string GridValue(const Gradebook& book, int column, int k) {
  const auto c = static_cast<std::size_t>(column);
  if (k <= 3) {
    return book.ColHeaders[static_cast<std::size_t>(k)][c];
  }
  if (k <= 14) {
    // Labels 6..14 map to statistics 1..9, and labels 15..20 to bands 1..6.
    return book.ColStats[static_cast<std::size_t>(k - 5)][c];
  }
  return BandCountText(book, column, k - 14);
}

void GridTable(std::string& out, const Gradebook& book, const ColumnList& cols, int OmitStats,
               bool html) {
  const int n = cols.Count();
  if (html) {
    // The label column plus one per chosen column: three chosen columns give cols=4.
    AppendLine(out, "<table border=all cols=" + NumberItem(n + 1) + " width=100%>");
    AppendLine(out, "<colw col=1-" + NumberItem(n + 1) + " width=1.0>");
  }
  for (const int k : TableLabels(OmitStats)) {
    if (html) {
      AppendLine(out, kCellStart + Label(k) + "</b>");
      for (int i = 1; i <= n; ++i) {
        AppendLine(out, "<td align=center><b>" + GridValue(book, cols.Column(i), k) + "</b>");
      }
      AppendLine(out, "</tr>");
    } else {
      // A text row is the label followed by one tab-separated value per column.
      std::string line = Label(k);
      for (int i = 1; i <= n; ++i) {
        line += "\t" + GridValue(book, cols.Column(i), k);
      }
      AppendLine(out, line);
    }
  }
}

// A placeholder Perfect or Weight stands alone; a set one gets its prefix.
std::string Prefixed(const std::string& value, const std::string& placeholder,
                     const std::string& prefix) {
  // Example: a Perfect of "perfect" prints as "perfect", while "50" prints as "Perfect: 50".
  return value == placeholder ? value : prefix + value;
}

void StackedTable(std::string& out, const Gradebook& book, int column, int OmitStats, bool html) {
  const auto c = static_cast<std::size_t>(column);
  std::vector<std::string> lines = {
      book.ColHeaders[HeaderRow::Title][c],
      Prefixed(book.ColHeaders[HeaderRow::Perfect][c], "perfect", "Perfect: "),
      Prefixed(book.ColHeaders[HeaderRow::Weight][c], "weight", "Weight: "),
  };
  if (OmitStats == kPostNo) {
    for (int k = 1; k <= kNumColStats; ++k) {
      lines.push_back(Label(5 + k) + book.ColStats[static_cast<std::size_t>(k)][c]);
    }
    for (int k = 1; k <= kBands; ++k) {
      lines.push_back(Label(14 + k) + BandCountText(book, column, k));
    }
  }
  if (html) {
    // The stacked table is not closed here; HTMLorTextStats closes it only when `endtable` asks
    // for it.
    AppendLine(out, "<table border=all cols=1 width=50%>");
  }
  for (const std::string& text : lines) {
    AppendLine(out, html ? kCellStart + text + "</b></tr>" : text);
  }
}

}  // namespace

std::string BandCountText(const Gradebook& book, int column, int k) {
  // An out-of-range column or band number gives "0" instead of indexing outside BarPieData.
  if (column < 1 || column > kNumColumns || k < 1 || k > kBands) {
    return "0";
  }
  // The table shows what the text holds (the charts hold their counts to 0..32767).
  const std::string& data = book.BarPieData[static_cast<std::size_t>(column)];
  std::size_t position = 0;
  // Skips k - 1 commas. For band 2 of "3,5,0,2,1,4", reading starts at "5,0,2,1,4", which Val
  // reads; too few commas give "0".
  for (int skipped = 1; skipped < k; ++skipped) {
    const std::size_t comma = data.find(',', position);
    if (comma == std::string::npos) {
      return "0";
    }
    position = comma + 1;
  }
  return Trim(Str(Val(std::string_view(data).substr(position))));
}

void HTMLorTextStats(std::string& out, const Gradebook& book, const ColumnList& SelectedCols,
                     int OmitStats, const std::string& frmat, bool endtable) {
  const bool html = frmat == "HTML";
  // With no columns, no table rows are written.
  if (SelectedCols.Count() >= 2) {
    GridTable(out, book, SelectedCols, OmitStats, html);
  } else if (SelectedCols.Count() == 1) {
    StackedTable(out, book, SelectedCols.Column(1), OmitStats, html);
  }
  if (html && endtable) {
    AppendLine(out, "</table><p>");
  }
}

}  // namespace velmar
