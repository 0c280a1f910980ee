/*
 * A test window that implements GradebookWindow, StudentCommandsWindow and ColumnChoice together.
 * Each call it gets is logged as a string in calls, and its answers come from public fields the
 * tests set. ClassOf builds a book from a few name, number and section specs. SlotColumn and
 * CellColumn read one field of every student back in row order, so a test can compare orders after
 * a sort or search.
 */
#pragma once

// A small class and a recording main window for the sort, search, flag and column commands.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/scripted_ui.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/student_commands_window.h"

namespace velmar {

// Both window interfaces in one object, as the main window implements them, and the column
// choice the Calculator answers.
class RecordingStudentWindow : public GradebookWindow,
                               public StudentCommandsWindow,
                               public ColumnChoice {
 public:
  // The log tests compare exactly, including order and repeats.
  std::vector<std::string> calls;
  bool selected = false;
  int current = 1;
  int vscrollMax = 1;
  int vscrollValue = 1;
  std::vector<int> columnAnswers;  // RequestOneColumn answers in order; 0 = cancel
  int useCol = 0;
  float rowHeight = 240;
  std::string photoFolder;

  // StudentCommandsWindow and ColumnChoice.
  bool StudentSelected() const override { return selected; }
  int CurrentStudent() const override { return current; }
  void TurnOffText1and4() override {
    calls.push_back("TurnOffText1and4");
    selected = false;
  }
  // Takes the next scripted answer, or 0 when none are left. Only a nonzero answer updates useCol,
  // so after a cancel LastChosenColumn still reports the earlier choice.
  int RequestOneColumn() override {
    calls.push_back("RequestColumns");
    int answer = 0;
    if (!columnAnswers.empty()) {
      answer = columnAnswers.front();
      columnAnswers.erase(columnAnswers.begin());
    }
    if (answer != 0) {
      useCol = answer;
    }
    return answer;
  }
  // Fails the test if called, because these commands only ever ask for one column.
  std::vector<int> RequestSeveralColumns() override {
    ADD_FAILURE() << "several columns asked for";
    return {};
  }
  int LastChosenColumn() const override { return useCol; }
  float StudentRowHeight() const override { return rowHeight; }
  // Logs the coordinates truncated to int. With rowHeight 240 and a third row, this logs
  // Click(0,720).
  void ClickStudentPane(float x, float y) override {
    calls.push_back("Click(" + std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)) + ")");
  }
  std::string ChosenPhotoFolder() const override { return photoFolder; }
  int VScrollMax() const override { return vscrollMax; }
  // Logs the value and keeps it, so later reads can see where the bar was put.
  void SetVScrollValue(int value) override {
    calls.push_back("VScroll=" + std::to_string(value));
    vscrollValue = value;
  }

  // GradebookWindow.
  void SetVscrollMax() override { calls.push_back("SetVscrollMax"); }
  void ResetPanes() override { calls.push_back("ResetPanes"); }
  void ResetScrollBars() override { calls.push_back("ResetScrollBars"); }
  void ClearSummaryAndNotes() override { calls.push_back("ClearSummaryAndNotes"); }
  void SetLabelCaption(int index, const std::string&) override {
    calls.push_back("Label1(" + std::to_string(index) + ")");
  }
  void SetMailSendCaption(int index, const std::string&) override {
    calls.push_back("MailSend(" + std::to_string(index) + ")");
  }
  void SetFrameCaption(const std::string&) override { calls.push_back("Frame1"); }
  void UncheckRecentFiles() override { calls.push_back("UncheckRecentFiles"); }
  void SetPasswordTypeChecked(int, bool) override { calls.push_back("mnuPasswordType"); }
  void FormResize() override { calls.push_back("FormResize"); }
  void GridRefresh(int direction) override {
    calls.push_back("GridRefresh(" + std::to_string(direction) + ")");
  }
  void SetBusy(bool busy) override { calls.push_back(busy ? "Busy" : "NotBusy"); }
  void ProcessPendingEvents() override { calls.push_back("ProcessPendingEvents"); }
};

struct StudentSpec {
  std::string last;
  std::string given;
  std::string number;
  std::string section;
};

// A class of the given students; every other field is empty.
inline std::unique_ptr<Gradebook> ClassOf(const std::vector<StudentSpec>& students) {
  auto book = std::make_unique<Gradebook>();
  // NumStudents follows the number of specs, and an empty list gives a class of none.
  book->NumStudents = static_cast<int>(students.size());
  for (std::size_t i = 0; i < students.size(); ++i) {
    // Student rows start at 1, so spec i fills row i+1.
    auto& info = book->StudentInfo[i + 1];
    info[Slot::LastName] = students[i].last;
    info[Slot::GivenName] = students[i].given;
    info[Slot::StudentNumber] = students[i].number;
    info[Slot::Section] = students[i].section;
  }
  return book;
}

// One slot of every student, in row order.
inline std::vector<std::string> SlotColumn(const Gradebook& book, int slot) {
  std::vector<std::string> texts;
  // Walks rows 1 to NumStudents, so rows past the class are never read.
  for (int r = 1; r <= book.NumStudents; ++r) {
    texts.push_back(book.StudentInfo[r][slot]);
  }
  return texts;
}

// The cells of one grade column for every student, in row order.
inline std::vector<std::string> CellColumn(const Gradebook& book, int column) {
  std::vector<std::string> texts;
  for (int r = 1; r <= book.NumStudents; ++r) {
    texts.push_back(book.Grades[r][column]);
  }
  return texts;
}

inline constexpr const char* kBoxTitle = kMessageBoxTitle;

}  // namespace velmar
