#pragma once

// The head at the top of every report page: an empty line, the date and the page number, the
// course title centred, an empty line. It ends 4 lines down (796 twips from a page top).

#include <string>

#include "velmar/reports/print_layout.h"

namespace velmar {

class Surface;
class PageSurface;

// The column at which `text` is centred on `centreCol`: CInt(centreCol - Len / 2), halves to
// even.
int CentredColumn(int centreCol, const std::string& text);

// Prints the head from the current position in the current font (callers set Bold).
// dateColumn: LeftMargin in the single-column posting lists, 8 in the other reports.
void PrintPageHead(PageSurface& printer, const PrintLayout& layout, int dateColumn,
                   const std::string& date, const std::string& courseName);

}  // namespace velmar
