#pragma once

// The instructor's column reports (print menu entries 3, 4, 5, 7 and 8): the chosen grade
// columns for the class, or its flagged students, with names or numbers only, or the
// statistics pages of the chosen columns. Marked for the instructor's use only.

namespace velmar {

struct Gradebook;
class Clock;
class PrintFrame;
class ReportWindow;
struct PrintState;

class ColumnReports {
 public:
  // All references must outlive the object.
  ColumnReports(const Gradebook& book, ReportWindow& window, PrintFrame& frame, PrintState& state,
                Clock& clock);

  // pnames: with the students' names; the switches PrintFlaggedOnly and PrintStatsOnly of the
  // print state say which students and whether the statistics pages print instead.
  void PrintCols(bool pnames);

 private:
  const Gradebook& book_;
  ReportWindow& window_;
  PrintFrame& frame_;
  PrintState& state_;
  Clock& clock_;
};

}  // namespace velmar
