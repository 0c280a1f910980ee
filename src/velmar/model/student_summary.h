#pragma once

// The summary of one student: name, number, codes, Registrar record, then one item per grade
// column ("Title:  grade", 16 characters each). The screen shows every column in use, three
// to a line; the printed summary shows the chosen columns, five to a line.

#include <string>
#include <vector>

namespace velmar {

struct Gradebook;

// allflag true: every column in use, three items a line, lines separated by CR LF (no line
// end after the last). allflag false: the columns of `selectedColumns` in that order, in use
// or not, five items a line, every line ending in CR LF. Column numbers outside 1..52 are
// skipped. A row k outside the class gives "".
void FormatSummary(std::string& summary, const Gradebook& book, int k, bool allflag,
                   const std::vector<int>& selectedColumns = {});

// One grade item: Trim(Left(title, 7) & ":") padded to 8, then Trim(Left(cell, 7)), padded to
// 16 characters.
std::string SummaryItem(const std::string& title, const std::string& cell);

}  // namespace velmar
