// The exact bytes the writer gives for a class with every kind of odd content, and the book the
// reader makes of them. The golden file was written by the writer before it was made faster;
// any change to what a save writes, or to what a load reads, fails here.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/odd_class.h"
#include "window/gradebook_file_fixture.h"

namespace velmar::testing {
namespace {

const std::string kGolden = std::string(VELMAR_SOURCE_DIR) + "/tests/model/data/odd_class.vlm";

class GradebookGoldenTest : public GradebookFileTest {};

TEST_F(GradebookGoldenTest, SaveWritesTheGoldenBytes) {
  const std::string golden = ReadBytes(kGolden);
  ASSERT_FALSE(golden.empty()) << kGolden;
  GradebookFileState state;
  state.CurrentFile = folder.File("odd.vlm");
  ASSERT_TRUE(Save(*OddClass(), state));  // the first save of the run: the golden digits
  const std::string saved = ReadBytes(state.CurrentFile);
  EXPECT_EQ(saved.size(), golden.size());
  EXPECT_TRUE(saved == golden) << "the saved bytes differ from " << kGolden;

  CyclingDigits fresh;
  EXPECT_TRUE(GradebookFileText(*OddClass(), SavedStudents::kAll, fresh) == golden);
}

TEST_F(GradebookGoldenTest, LoadReadsTheGoldenBytesIntoTheSameBook) {
  const std::string path = folder.File("odd.vlm");
  WriteBytes(path, ReadBytes(kGolden));
  std::unique_ptr<Gradebook> book;
  GradebookFileState state;
  ASSERT_TRUE(Load(path, book, state, "13579"));
  ExpectSameBook(*OddClass(), *book);
  for (int c = 1; c <= kNumColumns; ++c) {
    EXPECT_EQ(book->ColInUse[c], kColumnInUse) << c;
  }
  EXPECT_EQ(book->Pins.EnteredPIN, Scrambled("13579"));
}

// A book that held a longer class keeps none of it through a load that fails among the
// students, and a load after it reads the whole class.
TEST_F(GradebookGoldenTest, LoadThatFailsAmongTheStudentsLeavesAnEmptyBook) {
  std::string bytes = ReadBytes(kGolden);
  const std::string path = folder.File("cut.vlm");
  WriteBytes(path, bytes.substr(0, bytes.size() * 3 / 4));
  auto book = OddClass();
  book->Pins.EnteredPIN = Scrambled("2468");
  GradebookFileState state;
  state.CurrentFile = path;
  ui.ExpectMessage(FatalText(path), MsgStyle::kExclamation, kTitle, MsgAnswer::kOk);
  EXPECT_FALSE(LoadVLM(*book, state, window, ui, dialogs, authenticator));
  EXPECT_EQ(book->NumStudents, 0);
  for (int row = 1; row <= kMaxStudents; ++row) {
    for (int c = 1; c <= kNumColumns; ++c) {
      ASSERT_EQ(book->Grades[row][c], "") << row << " " << c;
    }
    ASSERT_EQ(book->StudentInfo[row][Slot::LastName], "") << row;
    ASSERT_EQ(book->StudentNotes[row], "") << row;
  }
  EXPECT_EQ(book->Settings.CourseName, "Course Name");

  WriteBytes(path, bytes);
  state.CurrentFile = path;
  ASSERT_TRUE(LoadVLM(*book, state, window, ui, dialogs, authenticator));
  ExpectSameBook(*OddClass(), *book);
}

}  // namespace
}  // namespace velmar::testing
