/*
 * Builds small gradebooks column by column for the calculation tests, reads a column or the last
 * names back in row order, and records what the calculator asks of its main window. Each window
 * call is appended to `calls` as text so that tests can compare the order.
 */
#pragma once

// Small books for the calculation tests, and a recording main window.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/recording_window.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/gradebook.h"

namespace velmar {

// A book whose column c (1-based, in order) holds the given cells for
// students 1..n; columns that hold any text are in use.
inline std::unique_ptr<Gradebook> BookWithColumns(
    std::initializer_list<std::vector<std::string>> columns) {
  auto book = std::make_unique<Gradebook>();
  int c = 0;
  for (const auto& cells : columns) {
    ++c;
    // The longest column sets the number of students.
    if (static_cast<int>(cells.size()) > book->NumStudents) {
      book->NumStudents = static_cast<int>(cells.size());
    }
    bool any = false;
    for (std::size_t r = 0; r < cells.size(); ++r) {
      // Grades rows are 1-based, so cell r lands in row r + 1.
      book->Grades[r + 1][c] = cells[r];
      // A column of only empty strings, such as {"", "", "", ""}, still counts students but stays
      // out of use.
      any = any || !cells[r].empty();
    }
    if (any) {
      book->ColInUse[c] = kColumnInUse;
    }
  }
  for (int r = 1; r <= book->NumStudents; ++r) {
    // Numbered names let LastNames show how a sort moved the rows.
    book->StudentInfo[r][Slot::LastName] = "Student" + std::to_string(r);
  }
  return book;
}

inline void SetFormula(Gradebook& book, int column, const std::string& formula) {
  book.ColHeaders[HeaderRow::Formula][column] = formula;
}

inline std::vector<std::string> ColumnCells(const Gradebook& book, int column) {
  std::vector<std::string> cells;
  for (int r = 1; r <= book.NumStudents; ++r) {
    cells.push_back(book.Grades[r][column]);
  }
  return cells;
}

// The students' last names, in row order.
inline std::vector<std::string> LastNames(const Gradebook& book) {
  std::vector<std::string> names;
  for (int r = 1; r <= book.NumStudents; ++r) {
    names.push_back(book.StudentInfo[r][Slot::LastName]);
  }
  return names;
}

class RecordingCalcWindow : public BasicRecordingWindow<CalcWindow> {
 public:
  int presetPutCol = 0;
  bool calculateEnabled = true;

  void TurnOffText1and4() override {
    calls.push_back("TurnOffText1and4");
    // Clearing the preset makes a later PresetPutCol return 0, so the next request starts with -1.
    presetPutCol = 0;
  }
  int PresetPutCol() const override { return presetPutCol; }
  void SetCalculateEnabled(bool enabled) override {
    calculateEnabled = enabled;
    calls.push_back(enabled ? "Command1 enabled" : "Command1 disabled");
  }
  void FocusCalculate() override { calls.push_back("Command1 focus"); }
  // A maximum of 1 makes the top of the bar 1, as "VScroll1=1" shows.
  int VScrollMax() const override { return 1; }
  void SetVScrollValue(int value) override { calls.push_back("VScroll1=" + std::to_string(value)); }
};

}  // namespace velmar
