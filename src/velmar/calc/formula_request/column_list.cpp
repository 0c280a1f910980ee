/*
 * Converts a column list between its positional layout and a plain vector, and parses a bracketed
 * list of column names into one.
 */
#include "velmar/calc/formula_request/column_list.h"

#include "velmar/calc/operations/column_name.h"

namespace velmar {

std::vector<int> ColumnList::Columns() const {
  std::vector<int> columns;
  for (int i = 1; i <= Count(); ++i) {
    columns.push_back(Column(i));
  }
  return columns;
}

// {1, 3} gives Positions[1] = 2, [2] = 1, [3] = 3 and [4] = -1. With the maximum of 52 columns,
// the -1 lands at position 54, the last one.
std::optional<ColumnList> ColumnList::Of(const std::vector<int>& columns) {
  if (columns.size() > static_cast<std::size_t>(kMaxColumns)) {
    return std::nullopt;
  }
  ColumnList list;
  std::size_t position = 2;
  for (int column : columns) {
    list.Positions[position++] = column;
  }
  list.Positions[1] = static_cast<int>(columns.size());
  list.Positions[position] = -1;
  return list;
}

// "Final(A,B)" yields names "A,B" and columns 1, 2. Any name for which ColumnNumber gives 0
// refuses the whole list, and that includes the empty name of "()". A list longer than kMaxColumns
// is refused by Of.
std::optional<ColumnList> ParseColumnList(std::string_view arg) {
  const std::size_t open = arg.find('(');
  const std::size_t close = arg.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  std::string_view names = arg.substr(open + 1, close - open - 1);
  std::vector<int> columns;
  while (true) {
    const std::size_t comma = names.find(',');
    const int column = ColumnNumber(names.substr(0, comma));
    if (column == 0) {
      return std::nullopt;
    }
    columns.push_back(column);
    if (comma == std::string_view::npos) {
      break;
    }
    names.remove_prefix(comma + 1);
  }
  return ColumnList::Of(columns);
}

}  // namespace velmar
