#pragma once

// The equation engine of computed columns: text -> postfix list -> program ->
// one result per student.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmar {

struct Gradebook;

// Every work list holds entries 1..240 (index 0 unused).
inline constexpr int kFormulaSlots = 240;

// Postfix tokens from entry 1; the first empty entry ends the list. An empty
// entry 1 means the equation was rejected.
using PostfixList = std::array<std::string, kFormulaSlots + 1>;

namespace Opcode {
inline constexpr int16_t End = 0;
inline constexpr int16_t Add = 1;
inline constexpr int16_t Subtract = 2;
inline constexpr int16_t Multiply = 3;
inline constexpr int16_t Divide = 4;
inline constexpr int16_t Power = 5;
inline constexpr int16_t Number = 6;  // value: the number, single precision
inline constexpr int16_t Column = 7;  // value: the column number 1..52
}  // namespace Opcode

// Opcodes and values from entry 1; opcode End ends the program.
struct FormulaProgram {
  std::array<int16_t, kFormulaSlots + 1> opcode{};
  std::array<float, kFormulaSlots + 1> value{};
};

// One letter "A".."Z", two letters "AA".."AZ", or a number made of digits with
// at most one "." (a lone "." passes).
bool ValidOperand(std::string_view arg);

// Parses an equation (blanks ignored, any letter case) into postfix order.
// Operators are all left-associative. At most 239 tokens (an inserted "0" for
// a leading minus and the "1*" before a lone column count). Rejection gives a
// list whose entry 1 is empty.
PostfixList PolishNotation(std::string_view equation);

inline bool PostfixRejected(const PostfixList& polish) {
  return polish[1].empty();
}

// Compiles a postfix list. A column token that is not a column name gets
// column 0, which DoFormula refuses; a number too large to hold becomes
// infinite, which evaluates to the failure code.
FormulaProgram QuickForm(const PostfixList& polish);

// True when the program ends within its slots, every column entry names 1..52
// and every operator has two operands, leaving one result.
bool ProgramIsWellFormed(const FormulaProgram& program);

// Evaluates the program for students 1..NumStudents and writes "###0.00"
// results into `column`. A non-grade in a referenced cell, a division by zero
// or a result that is not a finite number gives "EXCU" when any referenced
// cell of the student is exactly "EXCU", else "NGR". Returns false, writing
// nothing, for a column outside 1..52 or a program that is not well formed.
bool DoFormula(Gradebook& book, int column, const FormulaProgram& program);

}  // namespace velmar
