/*
 * Handles the compose dialog's four check boxes. Checking box 0 to 2 picks a file and encodes it
 * to its temp file. Checking the Grade(s) box runs the formula builder and then the posting
 * options. Unchecking any box clears it through ClearBox, which sets CheckGuard while it resets
 * the value so that Check1_Click ignores the click this raises.
 */
#include <exception>
#include <filesystem>

#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/reports/posting_options_answer.h"
#include "velmar/window/mail/form5.h"

namespace velmar {

void Form5::Check1_Click(int Index) {
  if (CheckGuard || Index < 0 || Index > kGradesBox) {
    return;
  }
  if (Check(Index).value == 0) {
    ClearBox(Index);
  } else if (Index == kGradesBox) {
    ChooseGrades();
  } else {
    AttachFile(Index);
  }
}

// A cancelled builder leaves the box unchecked with GradeChoice and the posting options reset.
// Otherwise the box shows what follows the first '|': "a|b" shows "b", and an answer without '|'
// shows nothing while GradeChoice is still set.
void Form5::ChooseGrades() {
  const std::string answer = ShowDialog(kFormulaBuilder, "Select");
  if (answer == kFormulaCancel) {
    ClearBox(kGradesBox);
    return;
  }
  GradeChoice = answer;
  const std::size_t bar = answer.find('|');
  PathBox(kGradesBox).text = bar == std::string::npos ? "" : answer.substr(bar + 1);
  PostingChoice = ShowDialog(kPostingOptionsForm, "");
}

void Form5::AttachFile(int k) {
  std::string p;
  try {
    FileDialogRequest request;
    request.title = "Open";
    request.initialFolder = StartFolder;
    request.filter = "All Files (*.*) (*)";
    request.mustExist = true;
    p = services_.ui.OpenFileName(request);
    // An empty answer means the file dialog was cancelled; both it and a rejected UNC path leave
    // the box unchecked.
    if (p.empty() || RejectUncPath(services_.ui, p)) {
      ClearBox(k);
      return;
    }
    // The path goes into the box before encoding, so the ClearBox of a failed encode also deletes
    // any temp file it had made.
    PathBox(k).text = p;
    BusyCursor busy(services_.ui);
    services_.ui.ProcessPendingEvents();
    Encode64(p);
  } catch (const std::exception&) {
    ClearBox(k);
  }
}

// For the grades box there is no temp file; its choices are reset instead.
void Form5::ClearBox(int Index) {
  if (Index == kGradesBox) {
    GradeChoice.clear();
    PostingChoice = kNoPostingChoice;
  } else if (!PathBox(Index).text.empty()) {
    DeleteTempFile(Index);
  }
  PathBox(Index).text.clear();
  CheckGuard = true;
  SetValue(Check(Index), 0);
  CheckGuard = false;
}

void Form5::DeleteTempFile(int k) {
  try {
    // The temp file is named after the file: another box holding it still needs it.
    const std::string temp = Base64TempFile(PathBox(k).text);
    // Only the three attachment boxes are compared; the grades box never holds a file.
    for (int other = 0; other < 3; ++other) {
      if (other != k && !PathBox(other).text.empty() &&
          Base64TempFile(PathBox(other).text) == temp) {
        return;
      }
    }
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
  } catch (const std::exception&) {
    // No private folder: no temp file was made either.
  }
}

}  // namespace velmar
