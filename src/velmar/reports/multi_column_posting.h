#pragma once

// Print menu entry 1: the chosen columns for the whole class in the multi-column table, each
// student shown by section, status and masked id, sorted by the masked number.

namespace velmar {

struct Gradebook;
class Clock;
class PrintFrame;
class ColumnChoice;
class StudentSorts;
class Ui;
struct PrintState;

class MultiColumnPosting {
 public:
  // All references must outlive the object.
  MultiColumnPosting(Gradebook& book, ColumnChoice& columnChoice, PrintFrame& frame,
                     PrintState& state, StudentSorts& sorts, Ui& ui, Clock& clock);

  void PrintColsPostIt();

 private:
  Gradebook& book_;
  ColumnChoice& columnChoice_;
  PrintFrame& frame_;
  PrintState& state_;
  StudentSorts& sorts_;
  Ui& ui_;
  Clock& clock_;
};

}  // namespace velmar
