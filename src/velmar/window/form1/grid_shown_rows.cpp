/*
 * Works out which shown rows of a grid pane must be redrawn after its kept pixels have moved with
 * the scroll. It compares each row, with its neighbours, against what showed at the same pixel
 * place before.
 */
#include "velmar/window/form1/grid_shown_rows.h"

namespace velmar {

namespace {

// Shown row `k` (from 1) of `pane`, or null outside its rows.
const ShownRow* At(const ShownPane& pane, int k) {
  if (k < 1 || k > static_cast<int>(pane.rows.size())) {
    return nullptr;
  }
  return &pane.rows[k - 1];
}

bool Same(const ShownRow* a, const ShownRow* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  return *a == *b;
}

}  // namespace

bool CanKeepRows(const ShownPane& before, const ShownPane& now, std::uint64_t revision) {
  return before.valid && before.revision == revision && before.look == now.look;
}

std::vector<bool> RowsToDraw(const ShownPane& before, const ShownPane& now, std::uint64_t revision,
                             bool alone) {
  const int count = static_cast<int>(now.rows.size());
  std::vector<bool> draw(count, true);
  if (!CanKeepRows(before, now, revision)) {
    return draw;
  }
  const int shift = now.topRow - before.topRow;
  const int reach = alone ? 0 : 1;
  for (int k = 1; k <= count; ++k) {
    // With shift 2, shown row 3 of now is compared with shown row 5 of before. Both hold data row
    // now.topRow + 2, because the kept pixels moved up by two rows.
    bool kept = !(alone && shift != 0 && (k == 1 || k == count));
    for (int n = k - reach; n <= k + reach && kept; ++n) {
      // Outside a pane's rows At gives null, and two nulls count as the same. So a neighbour past
      // the edge matches only when before had no row at that place either.
      kept = Same(At(now, n), At(before, n + shift));
    }
    draw[k - 1] = !kept;
  }
  return draw;
}

}  // namespace velmar
