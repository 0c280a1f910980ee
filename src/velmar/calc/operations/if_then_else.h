#pragma once

// Evaluating an if-then-else formula "IF (A >= 50 then B else C)" for every
// student: the then-part where the comparison holds, else the else-part.

#include <string>

namespace velmar {

struct Gradebook;
class Ui;

// Checks the formula first: operands, then- and else-parts each a number or a
// column A..AZ, and one of the comparators >, <, >=, <=, =. A formula that
// fails is reported, the column's cells are emptied (its header stays) and
// the result is false. Otherwise each student's cell of `column` gets the
// then- or else-value as text, or "NGR" / "EXCU" when an operand is a code.
// Sets neither the in-use mark nor the modified flag.
bool DoIfThenElse(Gradebook& book, Ui& ui, int column, const std::string& equation);

std::string IfThenElseErrorText(int column, const std::string& formula);

}  // namespace velmar
