#pragma once

// The fixed measures of the report font and the page geometry of the report being printed.

#include <string>

namespace velmar {

// Twips; set once and never changed.
namespace PrintMetrics {
inline constexpr int PrintCharWidth = 120;  // one column of Courier 10 (12 per inch)
inline constexpr int PrintLineHeight = 199;
inline constexpr int PrintTopOffset = 100;   // half a line, CInt(99.5)
inline constexpr int PrintHalfChar = 60;     // half a column
inline constexpr int PrintQuarterLine = 50;  // CInt(49.75)
}  // namespace PrintMetrics

// The page of the report being printed; each report may adjust what PrinterPaperCheck set.
struct PrintLayout {
  int LineWidth = 0;     // usable width in columns; tables end at LineWidth x PrintCharWidth
  int LeftMargin = 0;    // where the date and table start, or the width of the student part
  int CentreCol = 0;     // headings are centred on it
  int LinesPerPage = 0;  // lines or table rows a page
  int BlocksAcross = 0;  // column blocks or posting blocks side by side

  bool operator==(const PrintLayout&) const = default;
};

// Report kinds: "regular" (column reports, multi-column posting list), "postit" (single-column
// posting lists), "stats" (statistics pages); any other text gets the defaults.
// paperSize 1 letter, 5 legal (any other paper is laid out as letter portrait);
// orientation 1 portrait, 2 landscape.
PrintLayout PrinterPaperCheck(const std::string& postreg, int paperSize, int orientation);

}  // namespace velmar
