#pragma once

#include <string>

namespace velmar {

struct Gradebook;
class Ui;

// LetterCalc methods: the three letter scales and pass/fail.
namespace LetterMethod {
inline constexpr int kScale1 = 1;  // Letters(C)
inline constexpr int kScale2 = 2;  // Letters(C,50)
inline constexpr int kScale3 = 3;  // Letters(C,60)
inline constexpr int kPassFail = 4;
}  // namespace LetterMethod

inline constexpr const char* kOldPassFailText = "Error..Use new Pass/Fail formula";
inline constexpr const char* kPassFailTitle = "Pass/Fail";

// Writes every student's cell of putcol from the cell of usecol: a letter
// grade on one of the three scales, or a pass/fail label read from the
// Pass/Fail formula stored in putcol's header. Codes give "EXCU" or "NGR".
// A pass/fail formula of the old form (no ",") is reported and empties the
// column. Sets neither the in-use mark nor the modified flag.
void LetterCalc(Gradebook& book, Ui& ui, int method, int usecol, int putcol);

}  // namespace velmar
