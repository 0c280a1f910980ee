#pragma once

// The correlation of two grade columns (Pearson's r) and the t-test for correlated means
// between them, over the students with a grade in both. Only a message comes out; the book
// does not change.

#include <string>

namespace velmar {

struct Gradebook;

inline constexpr const char* kNoPairedValues = "Selected Column(s) is empty or null data values";

// 0 Pearson's r, 1 the t-test.
namespace PairedTest {
inline constexpr int Pearson = 0;
inline constexpr int TTest = 1;
}  // namespace PairedTest

// The message box text for columns useCol and putCol (the first one chosen and the second):
// the two columns, the result and the number of pairs, or kNoPairedValues when a column is
// not in use or no student has a grade in both. The result is "Indeterminate" when r or t has
// no value: all x or all y equal (r), all differences equal or one pair only (t).
std::string PairedAnalysisMessage(const Gradebook& book, int useCol, int putCol, int test);

}  // namespace velmar
