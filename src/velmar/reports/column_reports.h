#pragma once

// The instructor's column reports (print menu entries 3, 4, 5, 7 and 8): the chosen grade
// columns for the class, or its flagged students, with names or numbers only, or the
// statistics pages of the chosen columns. Marked for the instructor's use only.

#include <functional>
#include <string>

#include "velmar/reports/multi_column_table.h"

namespace velmar {

struct Gradebook;
class Clock;
class PrintFrame;
class ColumnChoice;
class Ui;
struct PrintState;

// The caption of the main window's Label1(index): 0 course title, 1 instructor, 2 the
// Registrar code.
using LabelCaptionSource = std::function<std::string(int index)>;

// The student part of a column report: with names (name, section, status, career codes, full
// number, and the class's heads beside the column labels) or numbers only (section, status,
// full number); flagged students only or everyone. Grades keep their cells whatever the status.
MultiColumnStudentPart InstructorStudentPart(const Gradebook& book, bool pnames, bool flaggedOnly,
                                             const LabelCaptionSource& captions);

class ColumnReports {
 public:
  // All references must outlive the object.
  ColumnReports(const Gradebook& book, ColumnChoice& columnChoice, PrintFrame& frame,
                PrintState& state, Ui& ui, Clock& clock, LabelCaptionSource captions);

  // pnames: with the students' names; the switches PrintFlaggedOnly and PrintStatsOnly of the
  // print state say which students and whether the statistics pages print instead.
  void PrintCols(bool pnames);

 private:
  const Gradebook& book_;
  ColumnChoice& columnChoice_;
  PrintFrame& frame_;
  PrintState& state_;
  Ui& ui_;
  Clock& clock_;
  LabelCaptionSource captions_;
};

}  // namespace velmar
