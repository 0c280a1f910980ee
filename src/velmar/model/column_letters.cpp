/*
 * Turns a grade column number into its letters by ASCII arithmetic.
 */
#include "velmar/model/column_letters.h"

namespace velmar {

std::string NumberToLetter(int column) {
  if (column >= 1 && column <= 26) {
    // 64 + 1 is 'A' and 64 + 26 is 'Z'.
    return std::string(1, static_cast<char>(64 + column));
  }
  if (column >= 27 && column <= 52) {
    // 38 + 27 is 'A', so 27 gives "AA" and 52 gives "AZ".
    return std::string("A") + static_cast<char>(38 + column);
  }
  return "";  // callers pass only 1 to 52
}

}  // namespace velmar
