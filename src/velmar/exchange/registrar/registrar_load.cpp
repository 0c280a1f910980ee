/*
 * Loads a Registrar class list into the gradebook, either replacing the class (fresh load) or
 * merging into it (update). RegistrarLoad_Click picks the file, asks which kind of load, reads the
 * bytes and hands the records to FreshLoad or UpdateLoad. Both loaders share AcceptCode, WriteRow
 * and StudentLimit, and the load ends in NormalEnd or MismatchFailure. last_ keeps the last record
 * read so MismatchFailure can tell an empty list from a code mismatch. mixedCodesAccepted_
 * remembers a Yes to mixed codes; both are reset at the start of each load.
 */
#include "velmar/exchange/registrar/registrar_load.h"

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/exchange/loads/input_file.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/model/separator_safe.h"

namespace velmar {

namespace {

constexpr const char* kLimitExceeded = "Error..VLM student limit exceeded";

std::string WithoutCrLf(const std::string& text) {
  return Replace(text, "\r\n", "");
}

}  // namespace

RegistrarLoad::RegistrarLoad(Gradebook& book, GradebookFileState& file, GradebookWindow& window,
                             Ui& ui, RegistrarLoadWindow& hooks)
    : book_(book), file_(file), window_(window), ui_(ui), hooks_(hooks) {}

// Releases the file lock if held and forgets the file name, leaving the class bound to no file.
void RegistrarLoad::Unbind() {
  if (file_.LockFnum.IsHeld()) {
    file_.LockFnum.Close();
  }
  file_.CurrentFile.clear();
  hooks_.UncheckLastUsed();
}

void RegistrarLoad::RegistrarLoad_Click() {
  FileDialogRequest request;
  request.title = "Open";
  // The filter's first entry stands for the "*.rcl" file name of the original dialog.
  request.initialFolder = CurrentDirectory();
  request.filter = kRegistrarListFilter;
  request.mustExist = true;
  const std::string path = ui_.OpenFileName(request);
  // A cancelled dialog or a rejected path ends quietly.
  if (path.empty() || RejectUncPath(ui_, path)) {
    return;
  }
  // A file past the limits is refused before a fresh load empties the class.
  if (!WithinInputLimits(ui_, path)) {
    return;
  }

  bool update = false;
  // The question is asked only when the class has a file, unsaved changes or students. Yes means
  // update, No means replace, and otherwise the load is fresh without asking.
  if (!file_.CurrentFile.empty() || book_.Modified || book_.NumStudents > 0) {
    const int answer = MessageBox(ui_, "Update and Add into Current Class?",
                                  MsgStyle::kYesNoCancel + MsgStyle::kQuestion);
    if (answer == MsgAnswer::kCancel) {
      return;
    }
    update = answer == MsgAnswer::kYes;
  }
  // Replacing an unsaved class first confirms the loss.
  if (!update && book_.Modified) {
    if (hooks_.FileLostWarning() == MsgAnswer::kCancel) {
      return;
    }
    // Emptied, the class must not stay bound to its file: a later Save would overwrite it.
    GridReset(book_, window_);
    Unbind();
  }

  std::string bytes;
  InputRead read = InputRead::kFailed;
  {
    BusyCursor busy(ui_);
    read = ReadRepairedInput(ui_, path, bytes);
  }
  // Only a declined read ends quietly; a failed read leaves outcome at kFailed and goes to
  // MismatchFailure.
  if (read == InputRead::kDeclined) {
    return;
  }
  BusyCursor busy(ui_);
  mixedCodesAccepted_ = false;
  last_ = {};
  RegistrarClassList list(std::move(bytes));
  Outcome outcome = Outcome::kFailed;
  if (read == InputRead::kRead) {
    // A Yes on a class with no students still does a fresh load.
    outcome = update && book_.NumStudents > 0 ? UpdateLoad(list) : FreshLoad(list);
  }
  if (outcome == Outcome::kFailed) {
    ui_.SetBusy(false);
    MismatchFailure(path);
    return;
  }
  NormalEnd();
}

bool RegistrarLoad::AcceptCode(const RegistrarFields& f) {
  // In a fresh load the first record has just set the book's code, so it always passes. The busy
  // cursor is lifted around the question.
  if (RecordRegistrarCode(f) == book_.Settings.RegistrarCode || mixedCodesAccepted_) {
    return true;
  }
  ui_.SetBusy(false);
  const int answer = MessageBox(ui_, "Multiple Registrar Codes Detected...Proceed?",
                                MsgStyle::kYesNoCancel + MsgStyle::kQuestion);
  ui_.SetBusy(true);
  // No and Cancel both refuse; Yes holds for the rest of this load.
  mixedCodesAccepted_ = answer == MsgAnswer::kYes;
  return mixedCodesAccepted_;
}

void RegistrarLoad::WriteRow(int row, RegistrarFields& f) {
  // Normalises the status in field 12 before it is copied.
  RegistrarCodeCheck(f[12]);
  auto& info = book_.StudentInfo[row];
  // Line breaks inside names become blanks; in the other fields they are dropped.
  info[Slot::LastName] = Replace(f[10], "\r\n", " ");
  info[Slot::GivenName] = Replace(f[11], "\r\n", " ");
  info[Slot::StudentNumber] = WithoutCrLf(f[9]);
  // Field 5 and field 13 are joined with a blank.
  info[Slot::CareerCodes] = WithoutCrLf(f[5]) + " " + WithoutCrLf(f[13]);
  info[Slot::Section] = WithoutCrLf(f[8]);
  info[Slot::Status] = WithoutCrLf(f[12]);
  info[Slot::EMail] = WithoutCrLf(f[14]);
  book_.StudentRegistrarCode[row] = WithoutCrLf(f[3]) + " " + WithoutCrLf(f[4]) + " " +
                                    WithoutCrLf(f[6]) + " " + WithoutCrLf(f[7]);
  // The two share one record of the gradebook file: kept as a save keeps them.
  SeparatorSafeCareerRecord(info[Slot::CareerCodes], book_.StudentRegistrarCode[row]);
}

void RegistrarLoad::StudentLimit() {
  ui_.SetBusy(false);
  MessageBox(ui_, kLimitExceeded, MsgStyle::kOk + MsgStyle::kExclamation);
  ui_.SetBusy(true);
  // Clamps the count; FreshLoad has already counted one record past the limit, and that record is
  // never written.
  book_.NumStudents = Gradebook::MaxStudents;
}

RegistrarLoad::Outcome RegistrarLoad::FreshLoad(RegistrarClassList& list) {
  // Unbound at once: whatever happens below, Save asks for a new name.
  Unbind();
  GridReset(book_, window_);
  for (;;) {
    const RegistrarClassList::Read r = list.Next(last_);
    if (r == RegistrarClassList::Read::kEnd) {
      return Outcome::kEnd;
    }
    // Every record must start with "09" and "A"; a short record or anything else fails the whole
    // load.
    if (r == RegistrarClassList::Read::kShort || last_[1] != "09" || last_[2] != "A") {
      return Outcome::kFailed;
    }
    ++book_.NumStudents;
    if (book_.NumStudents == 1) {
      book_.Settings.RegistrarCode = RecordRegistrarCode(last_);
    }
    // Hitting the limit counts as a normal end with MaxStudents students.
    if (book_.NumStudents > Gradebook::MaxStudents) {
      StudentLimit();
      return Outcome::kEnd;
    }
    // A refused code clears the grid again, so the class is left empty and unbound.
    if (!AcceptCode(last_)) {
      GridReset(book_, window_);
      return Outcome::kFailed;
    }
    WriteRow(book_.NumStudents, last_);
  }
}

RegistrarLoad::Outcome RegistrarLoad::UpdateLoad(RegistrarClassList& list) {
  // Sorting by student number lets BinarySearch look up field 9 below.
  hooks_.StudentNumberSort();
  // Appended rows stay beyond NumStudents until the end, so the search sees only the class as
  // it was.
  int next = book_.NumStudents;
  int matched = 0;
  int added = 0;
  // A stopped update leaves nothing of its appended students, which are no part of the class.
  auto stop = [&] {
    for (int row = book_.NumStudents + 1; row <= next; ++row) {
      ClearDataRow(book_, row);
    }
    return Outcome::kFailed;
  };
  for (;;) {
    const RegistrarClassList::Read r = list.Next(last_);
    if (r == RegistrarClassList::Read::kEnd) {
      break;
    }
    if (r == RegistrarClassList::Read::kShort || last_[1] != "09" || last_[2] != "A") {
      return stop();
    }
    if (!AcceptCode(last_)) {
      return stop();
    }
    // A match overwrites that row's fields and keeps its grades.
    const int row = BinarySearch(book_, last_[9]);
    if (row > 0) {
      ++matched;
      WriteRow(row, last_);
      continue;
    }
    ++added;
    ++next;
    // StudentLimit sets NumStudents to MaxStudents, which takes in the rows appended so far; no
    // summary is shown.
    if (next > Gradebook::MaxStudents) {
      StudentLimit();
      return Outcome::kEnd;
    }
    // The record writes the fields only: the grades and the note start empty.
    ClearDataRow(book_, next);
    WriteRow(next, last_);
  }
  ui_.SetBusy(false);
  std::string summary = "Matched Students: " + Str(matched);
  if (added > 0) {
    summary += "\r\nStudents Added: " + Str(added) +
               "\r\nnote: added students are forced to the end\r\n"
               "of the file for review. Use Sort to reorder.";
    // Appended rows join the class only here: a class of 30 with 2 new students ends with 32.
    book_.NumStudents = next;
  }
  MessageBox(ui_, summary, MsgStyle::kOk + MsgStyle::kInformation);
  ui_.SetBusy(true);
  return Outcome::kEnd;
}

void RegistrarLoad::NormalEnd() {
  SetModifyCalcFlags(book_, 1, 3);
  // Refreshes the code and student-count labels from the book.
  window_.SetLabelCaption(2, "Registrar Code: " + book_.Settings.RegistrarCode);
  window_.SetLabelCaption(3, "Number\r\nof\r\nStudents\r\n\r\n" + Str(book_.NumStudents));
  window_.SetVscrollMax();
  window_.GridRefresh(3);
  ui_.SetBusy(false);
}

void RegistrarLoad::MismatchFailure(const std::string& path) {
  // Only the no-data marker in field 1 counts as an empty list; every other failure, including a
  // short or unread file, is reported as a code mismatch.
  const std::string what = last_[1] == kRegistrarNoData ? "Fatal Error..Registrar Class List Empty"
                                                        : "Fatal Error..Registrar Code Mismatch";
  if (MessageBox(ui_, what + "\r\nDo you wish to view this file in NotePad",
                 MsgStyle::kYesNoCancel + MsgStyle::kExclamation) == MsgAnswer::kYes) {
    hooks_.ViewFile(path);
  }
}

}  // namespace velmar
