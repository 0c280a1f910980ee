/*
 * Converts column letters to numbers, loosely as formulas have always read them, and strictly for
 * text used as an index.
 */
#include "velmar/calc/operations/column_name.h"

namespace velmar {

int LetterToNumber(std::string_view arg) {
  if (arg.empty()) {
    return 0;
  }
  const auto code = [](char c) { return static_cast<int>(static_cast<unsigned char>(c)); };
  if (arg.size() == 1) {
    return code(arg[0]) - 64;
  }
  // Example: "AB" gives 66 - 38 = 28, and "BB" gives the same.
  return code(arg.back()) - 38;
}

int ColumnNumber(std::string_view letters) {
  const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (letters.size() == 1 && isCapital(letters[0])) {
    return letters[0] - 'A' + 1;
  }
  if (letters.size() == 2 && letters[0] == 'A' && isCapital(letters[1])) {
    return letters[1] - 'A' + 27;
  }
  return 0;
}

}  // namespace velmar
