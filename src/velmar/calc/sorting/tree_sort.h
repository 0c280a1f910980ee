#pragma once

// The one sort engine of the gradebook: a binary-tree sort held in arrays,
// with fast paths for keys that extend the current maximum or minimum, and the
// step that moves every per-student array into the order it found.

#include <string>
#include <vector>

namespace velmar {

struct Gradebook;
class GradebookWindow;

// The shared work array: entries 1..2500 (index 0 unused). Numeric sorts put
// one key per item in entries 1..n; TreeSort writes back the sorted keys or,
// in index mode, the item numbers in sorted order.
using SortValuesArray = std::vector<double>;
SortValuesArray MakeSortValues();

// Text-mode key codes (alphacolumn); a negative code -c sorts by grade cell c.
namespace SortKey {
inline constexpr int LastName = 1;    // LastName, GivenName
inline constexpr int Career = 4;      // CareerCodes, LastName, GivenName
inline constexpr int Section = 5;     // Section, LastName, GivenName
inline constexpr int Registrar = 93;  // Section, Registrar code, LastName, GivenName
}  // namespace SortKey

// The upper-cased text key of student `row` for key code `alphacolumn`, parts
// joined with one blank. `classWords` is words 3 to 6 of the class Registrar
// code (used by code 93 for students without their own code).
std::string SortTextKey(const Gradebook& book, int row, int alphacolumn,
                        const std::string& classWords);

// Sorts items 1..NumItems ascending. Numeric mode: the keys are
// SortValues(1..NumItems). Text mode (alphanumeric): the key of item i is
// SortTextKey of student i. Equal keys: one equal to the current maximum goes
// after the earlier ones; one below the maximum and equal to the current
// minimum goes before them; otherwise input order. Always clears the pending
// flag block, because rows move. Throws std::invalid_argument for more than
// 2500 items or a SortValues array too small; fewer than 1 item sorts nothing.
void TreeSort(Gradebook& book, SortValuesArray& SortValues, int NumItems, bool indexsort,
              bool alphanumeric, int alphacolumn);

// The item numbers (of keys 1..n) in the order TreeSort puts them. TreeOrderByTree always
// builds the tree; TreeOrder finds the same order faster unless a key is NaN: with a radix
// sort, or the library sort where a key is -0.
std::vector<int> TreeOrder(const std::vector<double>& keys, int n);
std::vector<int> TreeOrderByTree(const std::vector<double>& keys, int n);

// Moves rows so that position k holds the row named by SortValues(k)
// ("ascending"), or position nvalues + 1 - k ("descending"), in every
// per-student array; then repaints (GridRefresh 2). Entries that are not a
// permutation of 1..nvalues (nvalues up to NumStudents) move nothing and
// return false.
bool ReOrderFromIndexSort(Gradebook& book, GradebookWindow& window,
                          const SortValuesArray& SortValues, int nvalues,
                          const std::string& direction);

}  // namespace velmar
