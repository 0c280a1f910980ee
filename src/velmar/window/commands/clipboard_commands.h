#pragma once

// Edit > "Copy from VLM to ClipBoard" and "Paste from ClipBoard to VLM": one student field,
// one grade column or all 52 column headers as plain text; and the match copy and paste of
// student-number/grade pairs. The photo copy is the main window's own (it draws the photos).

#include <string>

#include "platform/clipboard.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/pairs/pair_file_loader.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"

namespace velmar {

inline constexpr const char* kBadClipboardContents = "Paste Cancelled...Bad Clipboard Contents";

class ClipboardCommands {
 public:
  // All references must outlive the object; clipTempFile is read at each command.
  ClipboardCommands(Gradebook& book, Calculator& calc, GradebookWindow& window, Ui& ui,
                    Clipboard& clipboard, const std::string& clipTempFile, PairFileLoader& pairs);

  // 1 last names, 2 given names, 3 student numbers, 4 a grade column, 5 the column headers.
  void CopyClipBoard_Click(int Index);
  // The same five, from the clipboard into the book.
  void PasteClipBoard_Click(int Index);
  // 1 match copy of a column, 2 match paste (the pair loader by student number). The caller
  // closes the editors first.
  void CopyPastePairs_Click(int Index);

 private:
  // Stores the lines of text in the field or column of rows 1, 2, ...; the count pasted.
  int PasteLines(std::string text, int Index, int column);

  Gradebook& book_;
  Calculator& calc_;
  GradebookWindow& window_;
  Ui& ui_;
  Clipboard& clipboard_;
  const std::string& clipTempFile_;
  PairFileLoader& pairs_;
};

}  // namespace velmar
