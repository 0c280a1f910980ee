#pragma once

// Print menu entry 9: the summary pages of the flagged students, after a warning that each
// takes a page; always letter portrait, which the printer keeps.

namespace velmar {

struct Gradebook;
class Clock;
class PrintFrame;
class ColumnChoice;
class Ui;
struct PrintState;

class SummaryCommand {
 public:
  // All references must outlive the object.
  SummaryCommand(Gradebook& book, ColumnChoice& columnChoice, PrintFrame& frame, PrintState& state,
                 Ui& ui, Clock& clock);

  void PrintSummary();

 private:
  Gradebook& book_;
  ColumnChoice& columnChoice_;
  PrintFrame& frame_;
  PrintState& state_;
  Ui& ui_;
  Clock& clock_;
};

}  // namespace velmar
