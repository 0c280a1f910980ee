#pragma once

// The printed statistics pages: one block per chosen column with its header, its nine
// statistics, its letter-band counts and its bar, pie and frequency charts, blocks side by side
// and as many pages as the columns need.

#include <string>

namespace velmar {

struct ColumnList;
struct Gradebook;
struct PrintState;
class PageSurface;

// Prints the pages of the columns in `SelectedCols` on `printer` with `state.Layout` (the
// caller has set it by PrinterPaperCheck "stats"), in the current font. Sets GraphOnPrinter;
// starts no document and ends no page: the caller ends the document and puts GraphOnPrinter
// back. `date` is MyDate.
void PrintStatistics(PageSurface& printer, const Gradebook& book, const ColumnList& SelectedCols,
                     PrintState& state, const std::string& date);

}  // namespace velmar
