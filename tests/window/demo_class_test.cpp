// The committed demo class must open with the PIN the README states.

#include <gtest/gtest.h>

#include <string>

#include "common/scrambler.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/operations/final_average.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/pin_gate.h"
#include "velmar/window/commands/load_vlm.h"

namespace velmar {
namespace {

class NoLogin : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string&, std::string&, const std::string&) override { return false; }
};

TEST(DemoClass, OpensWithTheStatedPinAndHoldsTheClass) {
  Gradebook book;
  RecordingWindow window;
  GridReset(book, window);
  GradebookFileState file;
  file.CurrentFile = std::string(VELMAR_SOURCE_DIR) + "/examples/demo.vlm";
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  // The PIN prompt answers with the PIN typed, as the Authenticate dialog does.
  dialogs.Expect(kAuthenticateForm, kEnterAccessPinRequest, "\r\n24681357\r\n");
  NoLogin login;

  ASSERT_TRUE(LoadVLM(book, file, window, ui, dialogs, login));
  EXPECT_EQ(book.NumStudents, 40);
  EXPECT_EQ(book.Settings.CourseName, "Demo 101 Introduction to Statistics");
  EXPECT_EQ(book.StudentInfo[1][Slot::LastName], "Abara");
  EXPECT_EQ(book.StudentInfo[40][Slot::EMail], "elif.yilmaz@students.example.org");
  EXPECT_EQ(book.ColHeaders[HeaderRow::Title][3], "Midterm");
  EXPECT_EQ(book.ColHeaders[HeaderRow::Perfect][4], "100");
  EXPECT_EQ(book.ColHeaders[HeaderRow::Weight][4], "0.5");
  EXPECT_EQ(book.ColInUse[4], kColumnInUse);
  EXPECT_EQ(book.ColInUse[5], kColumnEmpty);
  EXPECT_EQ(book.Grades[1][4], "77.5");
  // Written after a Calculate: the statistics are there and nothing asks for another.
  EXPECT_FALSE(book.Settings.CalculateRecommended);
  // 38 final exam marks summing to 2853 (the audit and the INC student have none).
  EXPECT_EQ(book.ColStats[1][4], "75.08");
  EXPECT_EQ(book.ColStats[9][4], " 38");
  int flagged = 0;
  for (int r = 1; r <= book.NumStudents; ++r) {
    flagged += book.StudentInfo[r][Slot::Section].rfind('*', 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(flagged, 4);

  // The weights are ones a Final grade over A to D accepts: no message.
  book.ColHeaders[HeaderRow::Formula][5] = "Final(A,B,C,D)";
  FinalExecute(book, ui, 5, {1, 2, 3, 4}, FinalType::Final);
  // 85% x 0.1 + 75% x 0.1 + 80% x 0.3 + 77.5% x 0.5.
  EXPECT_EQ(book.Grades[1][5], "78.75");
}

}  // namespace
}  // namespace velmar
