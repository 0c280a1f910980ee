// The checks every Registrar report runs first, and the order it reports the students in.

#include <cmath>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/calc/sorting/tree_sort.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/exchange/registrar/grade_submit_window.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {

// Accepts the header text "perfect" or any numeric text whose value is exactly 100, so "100.0"
// also passes.
bool PerfectIs100(const std::string& perfect) {
  return perfect == "perfect" || (IsNumeric(perfect) && Val(perfect) == 100);
}

void GradeSubmitCommands::ReadMe_Click() {
  MessageBox(s_.ui, GradeSubmitReadMe(), MsgStyle::kOk + MsgStyle::kInformation);
}

// Returns false silently on an empty book or a cancelled column request, and with a message for a
// missing registrar code, a revision without exactly two columns, or a Perfect header other than
// 100. A revision sets Original and Revised to its first and second selected columns; a submission
// uses UseCol and sets Revised to 0.
bool GradeSubmitCommands::GradeSubmitPrompts(int submitrevision) {
  Gradebook& book = s_.book;
  if (book.NumStudents < 1) {
    return false;
  }
  if (book.Settings.RegistrarCode.empty()) {
    MessageBox(s_.ui, kNoRegistrarCodeText, MsgStyle::kOk + MsgStyle::kInformation);
    return false;
  }
  if (!s_.calc.RequestColumns(submitrevision == kRevision)) {
    return false;
  }
  if (submitrevision == kRevision) {
    if (s_.calc.SelectedCols.Count() != 2) {
      MessageBox(s_.ui, kRevisionColumnsText, MsgStyle::kOk + MsgStyle::kCritical);
      return false;
    }
    Original = s_.calc.SelectedCols.Column(1);
    Revised = s_.calc.SelectedCols.Column(2);
  } else {
    Original = s_.calc.UseCol;
    Revised = 0;
  }
  // Revised is 0 for a submission, so the column > 0 test skips it.
  for (int column : {Original, Revised}) {
    if (column > 0 && !PerfectIs100(book.ColHeaders[HeaderRow::Perfect][column])) {
      MessageBox(s_.ui, kPerfect100Text, MsgStyle::kOk + MsgStyle::kCritical);
      return false;
    }
  }
  const int reported = submitrevision == kRevision ? Revised : Original;
  // Asks once, at the first numeric grade with a fraction such as 72.5. Yes accepts all the rest
  // without looking further; non-numeric cells are ignored.
  for (int row = 1; row <= book.NumStudents; ++row) {
    const std::string& cell = book.Grades[row][reported];
    if (IsNumeric(cell)) {
      const double v = Val(cell);
      if (v != std::floor(v)) {
        if (MessageBox(s_.ui, kDecimalsQuestion, MsgStyle::kYesNo + MsgStyle::kInformation) !=
            MsgAnswer::kYes) {
          return false;
        }
        break;
      }
    }
  }
  return true;
}

// A submission clears every flag first, while a revision keeps the flags it prints by; both then
// sort with the Registrar key.
void GradeSubmitCommands::ReportOrder(int submitrevision) {
  BusyCursor busy(s_.ui);
  if (submitrevision == kSubmission) {
    s_.window.UnflagAllStudents();
  }
  s_.sorts.LastNameSectionAlphaSort(SortKey::Registrar);
}

}  // namespace velmar
