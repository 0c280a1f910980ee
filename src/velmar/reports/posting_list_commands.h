#pragma once

// Print menu entries 0 and 2: the single-column posting lists through the print frame.

#include "velmar/reports/posting_lists.h"

namespace velmar {

struct Gradebook;
class Clock;
class PrintFrame;
class ColumnChoice;
class StudentSorts;
struct PrintState;

class PostingListCommands {
 public:
  // All references must outlive the object.
  PostingListCommands(Gradebook& book, ColumnChoice& columnChoice, PrintFrame& frame,
                      PrintState& state, StudentSorts& sorts, Clock& clock);

  // Entry 0, masked ids, sorted by the masked number.
  void PrintPostItFIPA();
  // Entry 2, full student numbers, sorted by number.
  void PrintPostIt();

 private:
  void PrintPostingList(bool masked);

  Gradebook& book_;
  ColumnChoice& columnChoice_;
  PrintFrame& frame_;
  PrintState& state_;
  StudentSorts& sorts_;
  Clock& clock_;
};

}  // namespace velmar
