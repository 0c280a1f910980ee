#pragma once

// The in-memory gradebook of one class. Plain public members named as the
// program's documents name them, so code reads book.Grades[row][col].
// Rows, slots, header rows, columns and statistics slots count from 1;
// index 0 of every array is unused.
//
// Related headers:
//   velmar/model/grade_codes.h       GradeCodes, CodeDescriptions, NGRboolean
//   velmar/model/column_letters.h    NumberToLetter
//   velmar/model/noblanks.h          Noblanks
//   velmar/model/labels.h            StatLabels, StatNames, StudentHeadings, ...
//   velmar/model/gradebook_window.h  what GridReset and EraseColumn need from the window

#include <array>
#include <string>
#include <vector>

#include "velmar/model/student_row_array.h"

namespace velmar {

class GradebookWindow;

inline constexpr int kMaxStudents = 2500;
inline constexpr int kNumColumns = 52;
inline constexpr int kNumInfoSlots = 7;
inline constexpr int kNumHeaderRows = 5;
inline constexpr int kNumColStats = 9;

// Slots of StudentInfo.
namespace Slot {
inline constexpr int LastName = 1;
inline constexpr int GivenName = 2;
inline constexpr int StudentNumber = 3;
inline constexpr int CareerCodes = 4;
inline constexpr int Section = 5;  // a leading "*" flags the student
inline constexpr int Status = 6;   // "AUD", "INC", "IPR", "SPC", "WDF", "WDN" or ""
inline constexpr int EMail = 7;
}  // namespace Slot

// Rows of ColHeaders.
namespace HeaderRow {
inline constexpr int Title = 1;    // default "Title" + letters
inline constexpr int Perfect = 2;  // default "perfect" (not set)
inline constexpr int Weight = 3;   // default "weight" (not set)
inline constexpr int Formula = 4;  // default "formula" (a data column)
inline constexpr int ColName = 5;  // the letters; set only by GridReset, never saved
}  // namespace HeaderRow

// Values of ColInUse.
inline constexpr int kColumnInUse = -1;
inline constexpr int kColumnEmpty = 0;

// Class-level values carried by the gradebook file. The window shows them:
// Label1(0) CourseName, Label1(1) InstructorName, Label1(2) "Registrar Code: "
// + RegistrarCode, Label1(4) visible while CalculateRecommended, MailSend(4..7)
// from the four mail values (MailSendCaption).
struct GradebookSettings {
  bool CalculateRecommended = false;
  std::string CourseName = "Course Name";
  std::string InstructorName = "Instructor Name";
  std::string RegistrarCode;
  std::string MailFormat = "HTML";  // "HTML" or "Text"
  std::string MailFrom;
  std::string SmtpServer;
  std::string SmtpAuth = "No";  // "Yes" or "No"
};

// Access PINs. All values are held scrambled (Encrypt "E"); "" means none.
struct PinSet {
  // Book side, cleared by GridReset.
  std::string InstructorPIN;
  std::string DepartmentPIN;
  std::string InstructorUsername;
  std::string DepartmentUsername;
  // Run side, survives GridReset.
  std::string EnteredPIN;
  std::string PinNoteHeader;
};

struct Gradebook {
  static constexpr int MaxStudents = kMaxStudents;

  Gradebook();

  int NumStudents = 0;

  // Every row up to the limit can be read and written; memory is taken only for the rows
  // written (see StudentRowArray), so it grows with the class.
  template <typename Row>
  using Rows = StudentRowArray<Row, kMaxStudents + 1>;
  // [row 1..2500][slot 1..7]
  Rows<std::array<std::string, kNumInfoSlots + 1>> StudentInfo;
  // [row 1..2500][column 1..52]
  Rows<std::array<std::string, kNumColumns + 1>> Grades;
  // [row 1..2500]
  Rows<std::string> StudentNotes;
  Rows<std::string> StudentRegistrarCode;  // "" = the class code applies

  // [header row 1..5][column 1..52]
  std::array<std::array<std::string, kNumColumns + 1>, kNumHeaderRows + 1> ColHeaders;
  // [column 1..52]: kColumnInUse or kColumnEmpty
  std::array<int, kNumColumns + 1> ColInUse{};
  // [statistic 1..9][column 1..52], as ColStats(k, c) reads: 1 Mean, 2 St. Dev,
  // 3 Median, 4 Mode, 5 Minimum, 6 Maximum, 7 Skewness, 8 Missing, 9 N used.
  std::array<std::array<std::string, kNumColumns + 1>, kNumColStats + 1> ColStats;
  std::array<std::string, kNumColumns + 1> BarPieData;
  std::array<std::string, kNumColumns + 1> FreqData;

  GradebookSettings Settings;
  PinSet Pins;
  bool Modified = false;

  // Run state kept here because it is about the book's rows and statistics,
  // not about any control. GridReset clears all four.
  int FlagBlockBegin = 0;  // flagged row block (student flags), 0 = none
  int FlagBlockEnd = 0;
  bool FlaggedOnlyStatsDone = false;
  bool Substitute40StatsDone = false;

  // Installation values (site configuration), set at start-up; GridReset
  // copies them into MailFrom and SmtpServer and leaves them alone.
  std::string DefaultMailFrom;
  std::string DefaultSmtpServer;
};

// Blanks every part of one student row; nothing else changes.
void ClearDataRow(Gradebook& book, int row);

// Resets one grade column's headers (not ColName), statistics and cells of
// rows 1..NumStudents; marks the book modified and the column empty.
void EraseColumn(Gradebook& book, GradebookWindow& window, int column);

// Marks in use every column whose title, perfect, weight or formula differs
// from its default. Never clears a mark.
void HeadersInUse(Gradebook& book);

// data: 1 sets Modified, 2 clears it; compute: 1 sets CalculateRecommended,
// 2 clears it; any other value leaves the flag as it is.
void SetModifyCalcFlags(Gradebook& book, int data, int compute);

// Empties the book and puts the window's panes, captions and menus back to
// their start. Leaves Pins.EnteredPIN, Pins.PinNoteHeader and the defaults.
void GridReset(Gradebook& book, GradebookWindow& window);

// The caption of menu entry MailSend(index), index 4..7; "" for any other.
std::string MailSendCaption(const GradebookSettings& settings, int index);

}  // namespace velmar
