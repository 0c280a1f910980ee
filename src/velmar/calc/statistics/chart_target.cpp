// The chart boxes, the preparation every chart starts with, and the stored counts.

#include <algorithm>
#include <limits>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/surface.h"
#include "velmar/calc/statistics/chart_drawing.h"
#include "velmar/calc/statistics/charts.h"

namespace velmar {

namespace {

constexpr int kPaperChartWidth = 3500;
constexpr int kPaperChartHeight = 2000;
constexpr double kLargestCount = 32767;

// Val of a count text; a number too large to read counts as the largest of its sign.
double CountValue(std::string_view text) {
  try {
    return Val(text);
  } catch (const ConversionError&) {
    const std::string trimmed = LTrim(text);
    const bool negative = !trimmed.empty() && trimmed[0] == '-';
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
}

}  // namespace

ChartTarget ScreenChart(Surface& pane, int pcolumn, float paneColWidth, float paneRowHeight) {
  // Rounded as CInt rounds, in 32 bits: the far cells of a wide pane lie past 32,767 twips.
  const int left = CLng(static_cast<float>((pcolumn - 1) * paneColWidth + 60));
  const int right = CLng(static_cast<float>(paneColWidth - 120 + left));
  const int bottom = CLng(static_cast<float>(paneRowHeight - 120));
  return ChartTarget{pane, false, left, 60, right, bottom};
}

ChartTarget PaperChart(Surface& page, int GraphLeft, int GraphTop) {
  return ChartTarget{
      page, true, GraphLeft, GraphTop, GraphLeft + kPaperChartWidth, GraphTop + kPaperChartHeight};
}

std::vector<int> ReadCounts(std::string_view text, int count) {
  std::vector<int> counts(static_cast<std::size_t>(std::max(count, 0)), 0);
  std::size_t position = 0;
  for (int& c : counts) {
    if (position >= text.size()) {
      break;
    }
    c = CInt(std::clamp(CountValue(text.substr(position)), 0.0, kLargestCount));
    const std::size_t comma = text.find(',', position);
    if (comma == std::string_view::npos) {
      break;
    }
    position = comma + 1;
  }
  return counts;
}

void EraseScreenCell(const ChartTarget& t) {
  t.surface.ForeColor = kBlack;
  t.surface.Line(t.left - 10, t.top, t.right + 10, t.bottom, kWhite, LineBox::Filled);
}

void DrawPaperFrame(const ChartTarget& t) {
  t.surface.Line(t.left, t.top, t.right, t.bottom, kBlack, LineBox::Box);
}

void PrintAt(Surface& surface, double x, double y, const std::string& text) {
  surface.CurrentX = x;
  surface.CurrentY = y;
  surface.Print({text});
}

}  // namespace velmar
