#include "velmar/calc/sorting/tree_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "common/text.h"
#include "velmar/calc/marks/kept_column.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/marks/row_prefetch.h"
#include "velmar/calc/sorting/radix_sort.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/registrar_words.h"

namespace velmar {
namespace {

// Builds the tree over keys 1..n and returns the item numbers in order.
template <typename Key>
std::vector<int> TreeItems(const std::vector<Key>& key, int n) {
  std::vector<int> left(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> right(static_cast<std::size_t>(n) + 1, 0);
  int maxNode = 1;
  int minNode = 1;
  for (int i = 2; i <= n; ++i) {
    const Key& x = key[static_cast<std::size_t>(i)];
    if (x >= key[static_cast<std::size_t>(maxNode)]) {
      right[static_cast<std::size_t>(maxNode)] = i;
      maxNode = i;
    } else if (x <= key[static_cast<std::size_t>(minNode)]) {
      left[static_cast<std::size_t>(minNode)] = i;
      minNode = i;
    } else {
      int node = 1;
      while (true) {
        auto& child = x < key[static_cast<std::size_t>(node)]
                          ? left[static_cast<std::size_t>(node)]
                          : right[static_cast<std::size_t>(node)];
        if (child == 0) {
          child = i;
          break;
        }
        node = child;
      }
    }
  }

  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(n));
  std::vector<int> path;
  path.reserve(static_cast<std::size_t>(n));
  int node = n >= 1 ? 1 : 0;
  while (node != 0 || !path.empty()) {
    while (node != 0) {
      path.push_back(node);
      node = left[static_cast<std::size_t>(node)];
    }
    node = path.back();
    path.pop_back();
    order.push_back(node);
    node = right[static_cast<std::size_t>(node)];
  }
  return order;
}

bool AnyNegativeZero(const std::vector<double>& key, int n) {
  for (int i = 1; i <= n; ++i) {
    const double k = key[static_cast<std::size_t>(i)];
    if (k == 0 && std::signbit(k)) {
      return true;
    }
  }
  return false;
}

// What SortItems' library sort gives, found by a radix sort: the items put in the order of their
// tie rank first (the negative ones, the latest first, then the others in input order), then sorted
// stably by the bits of their keys, one pass for each byte in which some keys differ. Equal
// keys keep the tie order, as the comparison does. Needs keys without NaN and -0.
std::vector<int> RadixItems(const std::vector<double>& key, int n, const std::vector<int>& tie) {
  struct Item {
    std::uint64_t bits;
    int item;
  };
  const auto count = static_cast<std::size_t>(n);
  std::vector<Item> items(count);
  std::vector<Item> spare(count);
  std::size_t at = 0;
  for (int i = n; i >= 1; --i) {
    if (tie[static_cast<std::size_t>(i)] < 0) {
      items[at++] = {OrderedBits(key[static_cast<std::size_t>(i)]), i};
    }
  }
  for (int i = 1; i <= n; ++i) {
    if (tie[static_cast<std::size_t>(i)] > 0) {
      items[at++] = {OrderedBits(key[static_cast<std::size_t>(i)]), i};
    }
  }
  Item* sorted = items.data();
  Item* other = spare.data();
  RadixSortBy(sorted, other, count, [](const Item& it) { return it.bits; });
  std::vector<int> order(count);
  for (std::size_t k = 0; k < count; ++k) {
    order[k] = sorted[k].item;
  }
  return order;
}

// The order the tree gives, found with the library sort. In the tree a key lands after every
// equal one, except a key at or below the least so far (and below the greatest), which lands
// before them: so within equal keys those come first, the latest first, then the rest in input
// order. Needs keys that compare as a total order (no NaN). Without a -0 among them the radix
// sort finds that order with fewer steps than the comparisons.
template <typename Key>
std::vector<int> SortItems(const std::vector<Key>& key, int n) {
  std::vector<int> tie(static_cast<std::size_t>(n) + 1, 0);
  std::size_t most = 1;
  std::size_t least = 1;
  tie[1] = 1;
  for (int i = 2; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (key[at] >= key[most]) {
      most = at;
      tie[at] = i;
    } else if (key[at] <= key[least]) {
      least = at;
      tie[at] = -i;
    } else {
      tie[at] = i;
    }
  }
  if constexpr (std::is_same_v<Key, double>) {
    if (!AnyNegativeZero(key, n)) {
      return RadixItems(key, n, tie);
    }
  }
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    order[static_cast<std::size_t>(i) - 1] = i;
  }
  std::sort(order.begin(), order.end(), [&key, &tie](int a, int b) {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    if (key[ia] < key[ib]) {
      return true;
    }
    if (key[ib] < key[ia]) {
      return false;
    }
    return tie[ia] < tie[ib];
  });
  return order;
}

bool AnyNaN(const std::vector<double>& key, int n) {
  for (int i = 1; i <= n; ++i) {
    if (std::isnan(key[static_cast<std::size_t>(i)])) {
      return true;
    }
  }
  return false;
}

}  // namespace

SortValuesArray MakeSortValues() {
  return SortValuesArray(kMaxStudents + 1, 0.0);
}

std::vector<int> TreeOrder(const std::vector<double>& keys, int n) {
  if (n < 1) {
    return {};
  }
  return AnyNaN(keys, n) ? TreeItems(keys, n) : SortItems(keys, n);
}

std::vector<int> TreeOrderByTree(const std::vector<double>& keys, int n) {
  if (n < 1) {
    return {};
  }
  return TreeItems(keys, n);
}

std::string SortTextKey(const Gradebook& book, int row, int alphacolumn,
                        const std::string& classWords) {
  const auto& info = book.StudentInfo[static_cast<std::size_t>(row)];
  const std::string names = info[Slot::LastName] + " " + info[Slot::GivenName];
  std::string key;
  if (alphacolumn == SortKey::LastName) {
    key = names;
  } else if (alphacolumn == SortKey::Career) {
    key = info[Slot::CareerCodes] + " " + names;
  } else if (alphacolumn == SortKey::Section) {
    key = info[Slot::Section] + " " + names;
  } else if (alphacolumn == SortKey::Registrar) {
    const std::string& own = book.StudentRegistrarCode[static_cast<std::size_t>(row)];
    key = info[Slot::Section] + " " + (Trim(own).empty() ? classWords : own) + " " + names;
  } else if (alphacolumn <= -1 && alphacolumn >= -kNumColumns) {
    key = book.Grades[static_cast<std::size_t>(row)][static_cast<std::size_t>(-alphacolumn)] + " " +
          names;
  } else {
    throw std::invalid_argument("unknown sort key code");
  }
  return UCase(key);
}

void TreeSort(Gradebook& book, SortValuesArray& SortValues, int NumItems, bool indexsort,
              bool alphanumeric, int alphacolumn) {
  book.FlagBlockBegin = 0;
  book.FlagBlockEnd = 0;
  if (NumItems > kMaxStudents || static_cast<long>(SortValues.size()) <= NumItems) {
    throw std::invalid_argument("too many items to sort");
  }
  if (NumItems < 1) {
    return;
  }
  const auto n = static_cast<std::size_t>(NumItems);

  std::vector<int> order;
  std::vector<double> numericKeys;
  if (alphanumeric) {
    if (NumItems > book.NumStudents) {
      throw std::invalid_argument("more items than students");
    }
    const std::string classWords =
        alphacolumn == SortKey::Registrar ? ClassCourseWords(book.Settings.RegistrarCode) : "";
    std::vector<std::string> keys(n + 1);
    for (int i = 1; i <= NumItems; ++i) {
      keys[static_cast<std::size_t>(i)] = SortTextKey(book, i, alphacolumn, classWords);
    }
    order = TreeItems(keys, NumItems);
  } else {
    numericKeys.assign(SortValues.begin(), SortValues.begin() + static_cast<long>(n) + 1);
    order = TreeOrder(numericKeys, NumItems);
  }

  for (std::size_t k = 0; k < n; ++k) {
    const int item = order[k];
    SortValues[k + 1] =
        indexsort ? static_cast<double>(item) : numericKeys[static_cast<std::size_t>(item)];
  }
}

bool ReOrderFromIndexSort(Gradebook& book, GradebookWindow& window,
                          const SortValuesArray& SortValues, int nvalues,
                          const std::string& direction) {
  if (nvalues < 0 || nvalues > book.NumStudents ||
      static_cast<long>(SortValues.size()) <= nvalues) {
    return false;
  }
  const auto n = static_cast<std::size_t>(nvalues);
  std::vector<bool> seen(n + 1, false);
  std::vector<std::size_t> source(n + 1, 0);
  for (std::size_t k = 1; k <= n; ++k) {
    const double entry = SortValues[k];
    if (!(entry >= 1 && entry <= static_cast<double>(n)) ||
        entry != static_cast<double>(static_cast<std::size_t>(entry))) {
      return false;
    }
    const auto row = static_cast<std::size_t>(entry);
    if (seen[row]) {
      return false;
    }
    seen[row] = true;
    source[k] = row;
  }

  // Position `at` receives the row now at from[at]. Following the cycles of that permutation
  // moves every row once, instead of copying the whole book.
  const bool descending = direction == "descending";
  std::vector<std::size_t> from(n + 1, 0);
  for (std::size_t k = 1; k <= n; ++k) {
    from[descending ? n + 1 - k : k] = source[k];
  }
  std::vector<bool> moved(n + 1, false);
  // Each cycle: lift its first row out, move every other row once into its place, and put the
  // lifted row into the last place freed.
  auto permute = [&from, &moved, n](auto& rows) {
    moved.assign(n + 1, false);
    for (std::size_t start = 1; start <= n; ++start) {
      if (moved[start] || from[start] == start) {
        continue;
      }
      auto lifted = std::move(rows[start]);
      std::size_t at = start;
      while (from[at] != start) {
        // The rows lie far apart: ask for the next one while this one moves.
        PrefetchBytes(&rows[from[from[at]]], sizeof rows[0]);
        rows[at] = std::move(rows[from[at]]);
        moved[at] = true;
        at = from[at];
      }
      rows[at] = std::move(lifted);
      moved[at] = true;
    }
  };
  permute(book.StudentInfo);
  permute(book.Grades);
  permute(book.StudentNotes);
  permute(book.StudentRegistrarCode);
  if (MarkCache* marks = ActiveMarks(book)) {
    marks->Reorder(from, n);
  }
  if (KeptColumn* kept = ActiveKeptColumn(book)) {
    kept->Reorder(from, n);
  }
  window.GridRefresh(2);
  return true;
}

}  // namespace velmar
