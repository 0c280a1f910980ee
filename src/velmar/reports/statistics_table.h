#pragma once

// The statistics table of chosen columns, written into a file being built: an HTML table or tab
// text. It is the body of the print menu's statistics file and the statistics part of the HTML
// grade reports and mail files. It reads what Statistics stored and computes nothing.
//
//   std::string file;
//   HTMLorTextStats(file, book, calc.SelectedCols, printing.OmitStats, "HTML", true);

#include <string>

namespace velmar {

struct ColumnList;
struct Gradebook;

// Appends the table of the columns in `SelectedCols` to `out`, every line ended by CR LF.
// frmat "HTML" writes HTML, anything else tab text. The statistics and band rows appear only
// when `OmitStats` is 7 (do not omit). With "HTML" and `endtable` the table is closed.
// Several columns make a grid, one row per label; a single column is stacked.
void HTMLorTextStats(std::string& out, const Gradebook& book, const ColumnList& SelectedCols,
                     int OmitStats, const std::string& frmat, bool endtable);

// The k-th band count (1 A+ .. 6 F) of `column` as the table and the pages print it: "5".
std::string BandCountText(const Gradebook& book, int column, int k);

}  // namespace velmar
