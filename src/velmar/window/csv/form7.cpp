/*
 * A dialog that lists the header fields of a CSV file, lets the user pick the grade column, and
 * writes key and grade pairs to a pair file. The caller passes the key name, the CSV path and the
 * pair-file path in tag. Form_Load reads them, lists the header, finds the key column and then
 * sets tag to "CANCEL". Only an OK that builds the pair file changes tag to "OK". A failure while
 * building removes the pair file and shows the record at fault.
 */
#include "velmar/window/csv/form7.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>

#include "common/input_limits.h"
#include "common/text.h"
#include "velmar/exchange/csv/csv_import.h"
#include "velmar/exchange/pairs/private_file.h"
#include "velmar/model/message_box.h"

namespace velmar {

namespace {

constexpr const char* kCancel = "CANCEL";
constexpr const char* kOk = "OK";
// A record of more than 500 fields is shown cut here: a box cannot show them all.
constexpr long kShownRecord = 300;

std::string Shown(const std::string& record) {
  // A record longer than 300 characters shows as its first 300 followed by "...".
  return static_cast<long>(record.size()) > kShownRecord ? Left(record, kShownRecord) + "..."
                                                         : record;
}

}  // namespace

Form7::Form7(Ui& ui) : Form("Form7"), ui_(ui) {
  caption = "Velmar System";
  width = 4680;
  height = 3195;
  fixedSize = true;
  centreOnOwner = true;
  closeBox = false;

  Control& frame = Add(ControlKind::Frame, "Frame1");
  frame.SetBounds(120, 120, 4335, 2895);
  frame.caption = "Select CSV Grade Column";
  frame.foreColor = 0xFF0000;  // blue
  frame.font.size = 9.75;
  frame.font.bold = true;

  Control& list = Add(ControlKind::ListBox, "List1", kNoIndex, &frame);
  list.SetBounds(240, 480, 3855, 1230);
  list.backColor = 0xFFFFFF;
  list.tabIndex = 0;
  // The list is kept so that Form_Load and Command1_Click can reach it.
  columns_ = &list;

  const char* buttons[] = {"OK", "Cancel"};
  for (int i = 0; i < 2; ++i) {
    Control& button = Add(ControlKind::CommandButton, "Command1", i, &frame);
    button.SetBounds(720 + i * 1560, 2040, 1095, 495);
    button.caption = buttons[i];
    button.tabIndex = 1 + i;
    // Enter presses OK and Esc Cancel, also from the list.
    button.isDefault = i == 0;
    button.isCancel = i == 1;
    // Button 0 (OK) and button 1 (Cancel) both go to Command1_Click with their index.
    button.on.click = [this](int index) { Command1_Click(index); };
  }
}

void Form7::Form_Load() {
  Control& list = *columns_;
  ClearList(list);
  const CsvColumnRequest request = CsvColumnRequest::Parse(tag);
  CsvKeyName = request.keyName;
  CsvPath = request.csvPath;
  PairFilePath = request.pairFilePath;
  // Tag is set to "CANCEL" at once, so the caller sees a cancel unless OK succeeds.
  tag = kCancel;
  KeyFieldIndex = -1;

  try {
    std::error_code error;
    const auto size = std::filesystem::file_size(CsvPath, error);
    std::ifstream in(CsvPath, std::ios::binary);
    if (!error && in) {
      // A file over the input limit is refused before any record is read.
      if (size > static_cast<std::uintmax_t>(kMaxInputFileBytes)) {
        throw InputTooLarge::File();
      }
      CsvFileLength = static_cast<std::int64_t>(size);
      CsvImport csv(in, CsvFileLength);
      std::string record;
      int n = 0;
      // The header needs at least two fields, the key and a grade. CsvFields numbers its fields
      // from 1.
      if (csv.ReadRecord(record) && MySplit(record, CsvFields, n) && n > 1) {
        HeaderFieldCount = n;
        for (int i = 1; i <= n; ++i) {
          AddItem(list, CsvFields[i]);
          // Field names are compared with CsvKeyName after upper-casing; when a name appears
          // twice, the last one wins.
          if (UCase(CsvFields[i]) == CsvKeyName) {
            KeyFieldIndex = i;
          }
        }
      }
    }
  } catch (const InputTooLarge& e) {
    ui_.MessageBox(e.what() + std::string("...Load Cancelled\r\n") + CsvPath,
                   MsgStyle::kExclamation, "");
    ClearList(list);
    RequestUnload();
    return;
  } catch (const std::exception&) {
    // A header past 500 fields, or a file that cannot be read: no key column.
    KeyFieldIndex = -1;
  }
  // A file that could not be sized or opened also leaves KeyFieldIndex at -1 and ends here.
  if (KeyFieldIndex < 1) {
    ui_.MessageBox("Missing " + CsvKeyName + " field...Load Cancelled\r\n" + CsvPath,
                   MsgStyle::kQuestion, "");
    ClearList(list);
    RequestUnload();
  }
}

void Form7::Command1_Click(int Index) {
  if (Index != 0) {
    tag = kCancel;
    RequestUnload();
    return;
  }
  const int row = columns_->listIndex;
  // List rows count from 0 and fields from 1, so list row 2 is field 3.
  const int p = row + 1;
  if (p == KeyFieldIndex) {
    MessageBox(ui_, CsvKeyName + " is used for matching\r\nPlease select a grade column",
               MsgStyle::kInformation);
    return;
  }
  // With no selection p is 0, which never equals a found key index, so this check is still
  // reached.
  if (row < 0) {
    MessageBox(ui_, "Please click a grade column to load", MsgStyle::kInformation);
    return;
  }
  GradeFieldIndex = p;
  tag = BuildWebCTLoadDPC() ? kOk : kCancel;
  RequestUnload();
}

// Returns false so that callers can return its result directly.
bool Form7::Abandon(const std::string& text, const std::string& record) {
  ::unlink(PairFilePath.c_str());
  ui_.SetBusy(false);
  ui_.MessageBox(text + "\r\n" + record, MsgStyle::kExclamation, "");
  return false;
}

bool Form7::BuildWebCTLoadDPC() {
  std::ifstream in(CsvPath, std::ios::binary);
  if (!in) {
    return Abandon("Unexpected Error...Load Cancelled", CsvPath);
  }
  CsvImport csv(in, CsvFileLength);
  std::string record;
  bool header = true;
  BusyCursor busy(ui_);
  const bool webct = CsvKeyName == kCsvKeyUserId;
  const int needed = std::max(KeyFieldIndex, GradeFieldIndex);
  std::string pairs;
  for (;;) {
    try {
      if (!csv.ReadRecord(record)) {
        break;
      }
    } catch (const InputTooLarge& e) {
      return Abandon(e.what() + std::string("...Load Cancelled"), CsvPath);
    }
    // The first record is the header, which Form_Load has already listed.
    if (header) {
      header = false;
      continue;
    }
    // A blank line is no record of a student.
    if (Trim(record).empty()) {
      continue;
    }
    int n = 0;
    try {
      if (!MySplit(record, CsvFields, n)) {
        return Abandon("Bad CSV Record..Aborted", record);
      }
    } catch (const CsvTooManyFields&) {
      return Abandon("Bad CSV Record..More than 500 Fields..Aborted", Shown(record));
    }
    // Each WebCT record must have exactly as many fields as the header.
    if (webct && n != HeaderFieldCount) {
      return Abandon("Import Abandoned Bad WebCT CSV Record..Inconsistent Number of Fields",
                     record);
    }
    // A short record has no key or no grade of its own: it gives no pair.
    if (n < needed) {
      // A record with fewer fields than the larger of the two field numbers is skipped; for
      // example, with key 2 and grade 5, a four-field record is skipped.
      continue;
    }
    // Each pair is one line of the form "key","grade", ending in CR LF.
    pairs += '"' + CsvFields[KeyFieldIndex] + "\",\"" + CsvFields[GradeFieldIndex] + "\"\r\n";
  }
  try {
    // The pairs are collected in memory and written in one step after the last record.
    ReplacePrivateFile(PairFilePath, pairs);
  } catch (const std::exception&) {
    return Abandon("Unexpected Error...Load Cancelled", CsvPath);
  }
  return true;
}

}  // namespace velmar
