/*
 * Prints each report page's head: a line with the date and the page number, then the course name
 * centred on the next line.
 */
#include "velmar/reports/page_head.h"

#include "common/conversions.h"
#include "platform/surface.h"

namespace velmar {

int CentredColumn(int centreCol, const std::string& text) {
  // For example, centreCol 50 and an 11-character name give CInt(44.5), which is 44 when halves go
  // to even.
  return CInt(centreCol - static_cast<double>(text.size()) / 2);
}

void PrintPageHead(PageSurface& printer, const PrintLayout& layout, int dateColumn,
                   const std::string& date, const std::string& courseName) {
  printer.Print({"\r\n", Tab{dateColumn}, date, Tab{layout.LineWidth - 2}, printer.Page()});
  printer.Print({Tab{CentredColumn(layout.CentreCol, courseName)}, courseName, "\r\n"});
}

}  // namespace velmar
