/*
 * Tests StudentRowArray, a fixed-size table of rows that takes room for rows only when they are
 * written through the non-const index. Written rows keep their addresses while other rows are
 * written, and const reads of unwritten rows give empty rows without taking room. Copies and
 * assignments are deep, moves carry the rows over, an index at or past the size throws
 * std::out_of_range, and RowsHeld counts the rows that have room. The last test checks the same
 * behaviour on the four row arrays of a Gradebook, from an empty book through ExtendClass to
 * GridReset.
 */
#include "velmar/model/student_row_array.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/recording_window.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/student_rows.h"

namespace velmar {
namespace {

using Rows = StudentRowArray<std::array<std::string, 3>, 2501>;

// Rows at and around the block edges, the first and the last.
constexpr int kEdgeRows[] = {0, 1, 63, 64, 65, 127, 128, 1000, 2495, 2496, 2500};

TEST(StudentRowArray, EveryRowKeepsWhatWasWrittenWhileOthersAreWritten) {
  Rows rows;
  EXPECT_EQ(rows.size(), 2501u);
  rows[1][2] = "first";
  // The address is kept so the test can check that later writes to other rows never move an
  // existing row.
  const std::string* first = &rows[1][2];
  for (int row : kEdgeRows) {
    rows[row][1] = "row " + std::to_string(row);
  }
  EXPECT_EQ(&rows[1][2], first) << "a row moved when others were written";
  EXPECT_EQ(rows[1][2], "first");
  // Reading through a const reference takes no room, so unwritten rows can be checked without
  // changing what is held.
  const Rows& read = rows;
  for (int row : kEdgeRows) {
    EXPECT_EQ(read[row][1], "row " + std::to_string(row)) << row;
  }
  // These rows were never written but share blocks with written ones, so they must read as empty
  // rows.
  for (int row : {2, 62, 66, 129, 999, 2499}) {
    EXPECT_EQ(read[row][1], "") << row;
  }
}

TEST(StudentRowArray, RoomGrowsWithTheRowsWritten) {
  Rows rows;
  const Rows& read = rows;
  // A const read of the very last row gives an empty row and leaves RowsHeld at zero.
  EXPECT_EQ(read[2500][0], "");  // reading takes no room
  EXPECT_EQ(rows.RowsHeld(), 0u);
  for (int row = 1; row <= 100; ++row) {
    rows[row][0] = "x";
  }
  // Rows 1 to 100 fall in the first two blocks, so the expected count of 128 implies blocks of 64
  // rows.
  EXPECT_EQ(rows.RowsHeld(), 128u);
  rows[2500][0] = "last";
  // Row 2500 lies in a block of its own far from the first two, adding one more block of 64: 128 +
  // 64 = 192.
  EXPECT_EQ(rows.RowsHeld(), 192u);
}

TEST(StudentRowArray, CopiesAreDeepAndMovesTakeTheRows) {
  Rows rows;
  rows[5][0] = "five";
  rows[2000][2] = "two thousand";
  Rows copy = rows;
  copy[5][0] = "changed";
  EXPECT_EQ(rows[5][0], "five");
  EXPECT_EQ(copy[2000][2], "two thousand");
  Rows assigned;
  assigned[7][1] = "gone";
  assigned = rows;
  // std::as_const keeps this read from taking room; assignment has dropped the row that only the
  // target held.
  EXPECT_EQ(std::as_const(assigned)[7][1], "");
  EXPECT_EQ(assigned[5][0], "five");
  Rows moved = std::move(rows);
  EXPECT_EQ(moved[2000][2], "two thousand");
}

TEST(StudentRowArray, ARowPastTheLimitIsRefused) {
  Rows rows;
  // 2501 equals the size, the first index past the end, and both the non-const and the const index
  // refuse it.
  EXPECT_THROW(rows[2501], std::out_of_range);
  EXPECT_THROW(std::as_const(rows)[2501], std::out_of_range);
}

// The book's own use: an empty book takes no rows, the class takes rows as it grows, and a
// reset empties every row that held anything, past the class too, at the limit included.
TEST(StudentRowArray, TheBookTakesRoomForItsClassAndResetEmptiesItAll) {
  auto book = std::make_unique<Gradebook>();
  Gradebook& b = *book;
  // A new book has no room held in any of its four row arrays.
  EXPECT_EQ(b.Grades.RowsHeld() + b.StudentInfo.RowsHeld() + b.StudentNotes.RowsHeld() +
                b.StudentRegistrarCode.RowsHeld(),
            0u);
  ExtendClass(b, 100);
  EXPECT_EQ(b.NumStudents, 100);
  // A class of 100 students needs rows up to 100, which fit in at most two 64-row blocks.
  EXPECT_LE(b.Grades.RowsHeld(), 128u);
  b.Grades[100][52] = "97.5";
  // Rows past NumStudents and at the very limit are written too, so the reset must reach them as
  // well.
  b.StudentInfo[2500][Slot::LastName] = "past the class";
  b.StudentNotes[2500] = "note";
  b.StudentRegistrarCode[1] = "MATH 101 A 2026";
  RecordingWindow window;
  // GridReset takes the book and a window to draw on; afterwards every row written above reads
  // empty.
  GridReset(b, window);
  EXPECT_EQ(b.NumStudents, 0);
  EXPECT_EQ(b.Grades[100][52], "");
  EXPECT_EQ(b.StudentInfo[2500][Slot::LastName], "");
  EXPECT_EQ(b.StudentNotes[2500], "");
  EXPECT_EQ(b.StudentRegistrarCode[1], "");
}

}  // namespace
}  // namespace velmar
