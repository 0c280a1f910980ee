#pragma once

// The columns a formula or a column choice names: a count, the column numbers in the order of
// the list, and a -1 end mark, at positions 1 to 54 (position 0 is unused).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace velmar {

struct ColumnList {
  static constexpr int kMaxColumns = 52;
  static constexpr int kPositions = kMaxColumns + 2;

  // Positions[1] = n, Positions[2 .. n+1] the columns, Positions[n+2] = -1.
  std::array<int, kPositions + 1> Positions{0, 0, -1};

  int Count() const { return Positions[1]; }
  // Column i of the list, i from 1 to Count().
  int Column(int i) const { return Positions[static_cast<std::size_t>(i) + 1]; }
  std::vector<int> Columns() const;

  // At most kMaxColumns columns; nothing for more.
  static std::optional<ColumnList> Of(const std::vector<int>& columns);
};

// The names between the first "(" and the first ")" of arg, split at ",": "Final(A,B,AC)",
// "Select(A,C)", or a whole answer "3p5|Final(A,B)". Nothing when a bracket is missing or a
// name is not exactly "A".."Z" or "AA".."AZ" (so "()", "(A,,B)", "(a)", "(BA)" are refused).
std::optional<ColumnList> ParseColumnList(std::string_view arg);

}  // namespace velmar
