/*
 * LoadDPC asks for a column and, when that column is in use, whether to overwrite it. It then asks
 * for a file, unless a clipboard pair file is given, and reads it whole before changing anything.
 * When overwriting, it presets the column to NGR. The rows are then sorted by student number and
 * each line is matched by id, its value going into the matched row. Lines that match nobody go to
 * an error file, and the load ends with flags, statistics and grid refreshes.
 */
#include "velmar/exchange/pairs/dpc_load.h"

#include <exception>

#include "common/conversions.h"
#include "common/text.h"
#include "common/text_file.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/calc/statistics/statistics.h"
#include "velmar/exchange/loads/input_file.h"
#include "velmar/exchange/pairs/dpc_file.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"

namespace velmar {

DpcLoad::DpcLoad(Gradebook& book, GradebookWindow& window, Ui& ui, Clock& clock,
                 ColumnChoice& columns, ClassLoadWindow& hooks)
    : book_(book), window_(window), ui_(ui), clock_(clock), columns_(columns), hooks_(hooks) {}

int DpcLoad::Match(const std::string& id, bool byUserId) const {
  if (byUserId) {
    return EmailUserIdSearch(book_, id);
  }
  // An id without a positive sort number cannot match a student number, so BinarySearch is not
  // asked.
  if (!(SortNumber(id) > 0)) {
    return -1;
  }
  return BinarySearch(book_, id);
}

void DpcLoad::LoadDPC(bool clipboard, const std::string& IdType, const std::string& clipFile) {
  // With no students there is no class to load into.
  if (book_.NumStudents == 0) {
    MessageBox(ui_, "Loading Grades Requires an VLM File to be Open", MsgStyle::kInformation);
    return;
  }
  const int c = columns_.RequestOneColumn();
  // Any column outside 1..kNumColumns ends the load with nothing changed.
  if (c < 1 || c > kNumColumns) {
    return;
  }
  bool overwrite = true;
  if (book_.ColInUse[c] == kColumnInUse) {
    const int answer =
        MessageBox(ui_,
                   "Column " + NumberToLetter(c) + " is Non-empty...proceed according to\r\n\r\n" +
                       "YES" + std::string(7, ' ') + "Overwrite Column (preset to NGR)\r\n\r\n" +
                       "NO" + std::string(9, ' ') + "Update Column (do not preset to NGR)\r\n",
                   MsgStyle::kYesNoCancel + MsgStyle::kQuestion);
    if (answer == MsgAnswer::kCancel) {
      return;
    }
    // NO keeps the existing grades, so rows the file does not name stay as they were.
    overwrite = answer == MsgAnswer::kYes;
  }

  std::string path = clipFile;
  if (!clipboard) {
    FileDialogRequest request;
    request.title = "Open";
    request.initialFolder = CurrentDirectory();
    request.filter = kDpcFileFilter;
    request.mustExist = true;
    path = ui_.OpenFileName(request);
    // An empty path, or one RejectUncPath refuses, ends the load before anything is read.
    if (path.empty() || RejectUncPath(ui_, path)) {
      return;
    }
  }

  // Nothing changes until the file is read whole (and repaired): a declined repair or a file
  // that cannot be read leaves the column as it was.
  std::string bytes;
  {
    BusyCursor busy(ui_);
    if (ReadRepairedInput(ui_, path, bytes) != InputRead::kRead) {
      return;
    }
  }
  BusyCursor busy(ui_);
  if (overwrite) {
    // Rows 1..NumStudents are the students; every one of them gets NGR before the matching.
    for (int r = 1; r <= book_.NumStudents; ++r) {
      book_.Grades[r][c] = CodeNGR;
    }
  }
  ui_.ProcessPendingEvents();
  // The rows are sorted by student number before any match, since Match searches them with
  // BinarySearch.
  hooks_.StudentNumberSort();

  const bool byUserId = IdType == kIdEmailUserId;
  const std::string errorFile =
      CurrentDirectory() + "vlmdpc_" + FormatDateTime(clock_.Now(), "yyyymmmdd_hh-mm-ss") + ".err";
  std::string failedLines;
  int updated = 0;
  int failed = 0;
  LineReader lines(bytes);
  std::string raw;
  while (lines.ReadLine(raw)) {
    const DpcLine line = ParseDpcLine(raw);
    // A line of only quotes and blanks is skipped and counted neither way.
    if (line.text.empty()) {
      continue;
    }
    // The match paste and the CSV imports wrote these lines from keys and grades of their
    // own: one that does not read back exactly is listed as it stands, since without its
    // quotes it would read as another pair.
    if (clipboard && line.separated && !PairLineIsExact(raw, line)) {
      AppendLine(failedLines, Trim(raw));
      ++failed;
      continue;
    }
    // A line without a separator never matches, and it is listed as failed with its quotes
    // removed.
    const int row = line.separated ? Match(line.id, byUserId) : -1;
    if (row < 1) {
      AppendLine(failedLines, line.text);
      ++failed;
      continue;
    }
    // "." matches and counts as updated, but leaves the cell as it was.
    if (line.value != ".") {
      book_.Grades[row][c] = line.value;
    }
    ++updated;
  }

  // These run once the file has been read, even when no line matched, so the column is then marked
  // in use.
  SetModifyCalcFlags(book_, 1, 1);
  book_.ColInUse[c] = kColumnInUse;
  window_.GridRefresh(1);
  ui_.SetBusy(false);

  std::string m = "Updated Students:" + Str(updated) + "\r\nFailed Matches:" + Str(failed);
  if (failed == 0) {
    MessageBox(ui_, m, MsgStyle::kInformation);
  } else {
    bool written = true;
    try {
      // The failed lines hold ids and marks: the file is the user's alone.
      WriteNewFile(errorFile, failedLines, 0600);
    } catch (const std::exception&) {
      written = false;
    }
    // When the error file cannot be written only the message changes; the grades already loaded
    // stay.
    if (written) {
      if (MessageBox(ui_,
                     m + "\r\n" + errorFile + " contains failed matches\r\n" +
                         "Do you wish to view this file in NotePad",
                     MsgStyle::kYesNoCancel + MsgStyle::kInformation) == MsgAnswer::kYes) {
        hooks_.ViewFile(errorFile);
      }
    } else {
      MessageBox(ui_, m + "\r\nThe failed matches could not be written to\r\n" + errorFile,
                 MsgStyle::kExclamation);
    }
  }
  // The statistics are recalculated for the column, and the grid refresh that follows shows them.
  Statistics(book_, c);
  window_.GridRefresh(1);
}

}  // namespace velmar
