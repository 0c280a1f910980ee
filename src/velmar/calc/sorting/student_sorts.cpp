/*
 * Builds numeric sort keys for the class, reorders the student rows by them, and finds a student
 * by number or by e-mail user id. Each sort fills SortValues for rows 1..NumStudents. TreeSort
 * then replaces those keys with row numbers in key order, and ReOrderFromIndexSort moves every row
 * to match. Only the two student-number sorts mark the book modified and scroll to the top.
 */
#include "velmar/calc/sorting/student_sorts.h"

#include <array>
#include <limits>
#include <utility>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/vertical_scroll_bar.h"

namespace velmar {
namespace {

// Letter grades sort between the non-grades and the numbers, F lowest.
const std::array<std::pair<const char*, double>, 13> kLetterKeys = {{
    {"F", -8888.88},
    {"D-", -8887.77},
    {"D", -8886.66},
    {"D+", -8885.55},
    {"C-", -8884.44},
    {"C", -8883.33},
    {"C+", -8882.22},
    {"B-", -8881.11},
    {"B", -8880.88},
    {"B+", -8879.77},
    {"A-", -8878.66},
    {"A", -8877.55},
    {"A+", -8876.44},
}};

// A code not found in GradeCodes gets position 0, which is the same key as the first code.
double NonGradeKey(const std::string& cell) {
  const std::string code = Trim(cell);
  int position = 0;
  for (int k = 0; k <= NumCodes - 1; ++k) {
    if (GradeCodes[static_cast<std::size_t>(k)] == code) {
      position = k;
      break;
    }
  }
  // Accumulated in single precision, one step per position, as the keys always were.
  float key = -9999.99F;
  for (int p = 1; p <= position; ++p) {
    // Each step is rounded back to single precision, so the keys drift slightly from exact
    // multiples of 1.11. Position 1 gives about -9998.88.
    key = static_cast<float>(static_cast<double>(key) + 1.11);
  }
  return key;
}

const std::string& StudentNumber(const Gradebook& book, int row) {
  return book.StudentInfo[static_cast<std::size_t>(row)][Slot::StudentNumber];
}

}  // namespace

double SortNumber(const std::string& text) {
  try {
    return Val(text);
  } catch (const ConversionError&) {
    // Any conversion error is treated as a number too large to read. Its sign is taken from the
    // first non-blank character.
    const std::string t = LTrim(text);
    const double huge = std::numeric_limits<double>::infinity();
    return !t.empty() && t[0] == '-' ? -huge : huge;
  }
}

double ColumnSortKey(const std::string& cell) {
  if (NGRboolean(cell)) {
    return NonGradeKey(cell);
  }
  const double value = SortNumber(cell);
  // Val gives 0 for both 0 and words, so letters are tried only in that case. A letter must match
  // exactly, with no blanks around it.
  if (value != 0) {
    return value;
  }
  for (const auto& [letter, key] : kLetterKeys) {
    if (cell == letter) {
      return key;
    }
  }
  return 0;
}

double ColumnSortKey(const double* held, std::size_t row, const std::string& cell) {
  double key = 0;
  // The held number is used when there is one; otherwise the key comes from the cell's text.
  return HeldMark(held, row, key) ? key : ColumnSortKey(cell);
}

StudentSorts::StudentSorts(Gradebook& book, GradebookWindow& window, VerticalScrollBar& bar,
                           SortValuesArray& SortValues)
    : book_(book), window_(window), bar_(bar), SortValues_(SortValues) {}

void StudentSorts::StudentNumberSort() {
  for (int i = 1; i <= book_.NumStudents; ++i) {
    SortValues_[static_cast<std::size_t>(i)] = SortNumber(StudentNumber(book_, i));
  }
  SortByValues("ascending");
  MarkModifiedAndScrollToTop();
}

void StudentSorts::StudentNumberSortFIPA() {
  for (int i = 1; i <= book_.NumStudents; ++i) {
    const std::string& number = StudentNumber(book_, i);
    SortValues_[static_cast<std::size_t>(i)] =
        SortNumber(number.size() > 4 ? Right(number, 5) : number);
  }
  SortByValues("ascending");
  MarkModifiedAndScrollToTop();
}

void StudentSorts::LastNameSectionAlphaSort(int column) {
  // The text keys come from `column`, and the index sort leaves row numbers in SortValues for the
  // reorder.
  TreeSort(book_, SortValues_, book_.NumStudents, true, true, column);
  ReOrderFromIndexSort(book_, window_, SortValues_, book_.NumStudents, "ascending");
}

bool StudentSorts::ColumnNumericSort(int column, const std::string& direction) {
  // Checking an empty column here means a failed call moves nothing.
  if (column < 1 || column > kNumColumns ||
      book_.ColInUse[static_cast<std::size_t>(column)] == kColumnEmpty) {
    return false;
  }
  const auto c = static_cast<std::size_t>(column);
  const double* marks = HeldMarks(book_, c);
  for (int i = 1; i <= book_.NumStudents; ++i) {
    const auto row = static_cast<std::size_t>(i);
    SortValues_[row] = ColumnSortKey(marks, row, book_.Grades[row][c]);
  }
  SortByValues(direction);
  return true;
}

void StudentSorts::SortByValues(const std::string& direction) {
  // With indexsort set, SortValues comes back as row numbers, which ReOrderFromIndexSort requires.
  TreeSort(book_, SortValues_, book_.NumStudents, true, false, 0);
  ReOrderFromIndexSort(book_, window_, SortValues_, book_.NumStudents, direction);
}

void StudentSorts::MarkModifiedAndScrollToTop() {
  book_.Modified = true;
  bar_.SetVScrollValue(1);
}

int BinarySearch(const Gradebook& book, const std::string& term) {
  if (book.NumStudents < 1) {
    return -1;
  }
  const double t = SortNumber(term);
  // hi is exclusive, so the search range is [lo, hi), and mid starts at the middle of 1..n+1.
  int hi = book.NumStudents + 1;
  int lo = 1;
  int mid = (book.NumStudents + 2) / 2;
  while (true) {
    const double d = SortNumber(StudentNumber(book, mid));
    if (t < d) {
      hi = mid;
    } else if (t > d) {
      lo = mid;
    } else {
      return mid;
    }
    const int next = (hi + lo) / 2;
    // When the midpoint repeats, the range is exhausted. Example with 4 students and a term above
    // them all: mid goes 3, then 4, and the next midpoint is 4 again, giving -1.
    if (next == mid) {
      return -1;
    }
    mid = next;
  }
}

int EmailUserIdSearch(const Gradebook& book, const std::string& term) {
  for (int row = 1; row <= book.NumStudents; ++row) {
    const std::string& mail = book.StudentInfo[static_cast<std::size_t>(row)][Slot::EMail];
    const std::size_t at = mail.find('@');
    if (at != std::string::npos && at > 0 && mail.substr(0, at) == term) {
      return row;
    }
  }
  return -1;
}

}  // namespace velmar
