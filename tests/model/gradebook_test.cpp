/*
 * Tests the gradebook's reset, clearing and flag procedures. Most of them run against a book that
 * FullBook fills in every part, then check both the data left behind and the exact list of window
 * calls that RecordingWindow captured. Rows past NumStudents and the very last row are filled as
 * well. That way a procedure that stops at NumStudents, or one that sweeps the whole capacity,
 * shows up either way. Each case builds a fresh book, so nothing carries over from one case to the
 * next.
 */
#include "velmar/model/gradebook.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/recording_window.h"
#include "velmar/model/column_letters.h"

namespace velmar {
namespace {

// A book with something in every part, so that a reset or a clear that forgets a part shows.
std::unique_ptr<Gradebook> FullBook() {
  auto book = std::make_unique<Gradebook>();
  Gradebook& b = *book;
  b.NumStudents = 3;
  // Row 4 keeps its grades after EraseColumn, which clears only rows 1 to NumStudents, while
  // GridReset blanks it; both results are checked below.
  for (int row = 1; row <= 4; ++row) {  // row 4 lies beyond NumStudents
    for (int s = 1; s <= kNumInfoSlots; ++s) {
      b.StudentInfo[row][s] = "info" + std::to_string(row) + "." + std::to_string(s);
    }
    for (int c = 1; c <= kNumColumns; ++c) {
      // Each grade is row times 100 plus the column, e.g. row 2, column 3 gives "203", so a test
      // can recompute any untouched cell.
      b.Grades[row][c] = std::to_string(row * 100 + c);
    }
    // Notes hold a CR LF pair, so a row counts as non-blank even when its note has a line break.
    b.StudentNotes[row] = "note\r\n" + std::to_string(row);
    b.StudentRegistrarCode[row] = "MATH 101 A 2026";
  }
  // Filling the last row checks that GridReset and ClearDataRow reach index kMaxStudents, not just
  // rows up to NumStudents.
  b.StudentInfo[kMaxStudents][1] = "last row";
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int r = 1; r <= kNumHeaderRows; ++r) {
      b.ColHeaders[r][c] = "h" + std::to_string(r) + "." + std::to_string(c);
    }
    for (int k = 1; k <= kNumColStats; ++k) {
      // The leading space is part of the value; EraseColumn's test expects " 1" in untouched
      // columns.
      b.ColStats[k][c] = " " + std::to_string(k);
    }
    b.ColInUse[c] = kColumnInUse;
    b.BarPieData[c] = "bar";
    b.FreqData[c] = "freq";
  }
  b.Settings.CalculateRecommended = true;
  b.Settings.CourseName = "Algebra";
  b.Settings.InstructorName = "Dr. Who";
  b.Settings.RegistrarCode = "09 A MATH 101 A 2026";
  b.Settings.MailFormat = "Text";
  b.Settings.MailFrom = "me@example.org";
  b.Settings.SmtpServer = "mail.example.org";
  b.Settings.SmtpAuth = "Yes";
  // The six values go in field order. After GridReset the first four are empty while EnteredPIN
  // "5555" and PinNoteHeader "header" survive.
  b.Pins = {"1111", "2222", "3333", "4444", "5555", "header"};
  b.Modified = true;
  b.FlagBlockBegin = 2;
  b.FlagBlockEnd = 3;
  b.FlaggedOnlyStatsDone = true;
  b.Substitute40StatsDone = true;
  // GridReset copies these two defaults into Settings.MailFrom and Settings.SmtpServer, and they
  // survive the reset themselves.
  b.DefaultMailFrom = "noreply@school.example";
  b.DefaultSmtpServer = "smtp.school.example";
  return book;
}

// A default title is "Title" plus the column letters, e.g. column 28 gives "TitleAB". The
// column-name row is left to each caller because EraseColumn keeps it.
void ExpectDefaultHeaders(const Gradebook& b, int c) {
  EXPECT_EQ(b.ColHeaders[HeaderRow::Title][c], "Title" + NumberToLetter(c)) << c;
  EXPECT_EQ(b.ColHeaders[HeaderRow::Perfect][c], "perfect") << c;
  EXPECT_EQ(b.ColHeaders[HeaderRow::Weight][c], "weight") << c;
  EXPECT_EQ(b.ColHeaders[HeaderRow::Formula][c], "formula") << c;
}

// The range loops cover the whole row container, including index 0, so a stray value in any slot
// counts as content.
bool RowIsBlank(const Gradebook& b, int row) {
  for (const auto& s : b.StudentInfo[row]) {
    if (!s.empty()) {
      return false;
    }
  }
  for (const auto& g : b.Grades[row]) {
    if (!g.empty()) {
      return false;
    }
  }
  return b.StudentNotes[row].empty() && b.StudentRegistrarCode[row].empty();
}

// Every per-row array has MaxStudents + 1 = 2501 entries and each grade row has 52 + 1 = 53,
// because rows and columns are indexed from 1.
TEST(Gradebook, NewBookHasTheFullCapacityAndDefaultHeaders) {
  auto book = std::make_unique<Gradebook>();
  EXPECT_EQ(Gradebook::MaxStudents, 2500);
  EXPECT_EQ(book->NumStudents, 0);
  EXPECT_EQ(book->StudentInfo.size(), 2501u);
  EXPECT_EQ(book->Grades.size(), 2501u);
  EXPECT_EQ(book->Grades[2500].size(), 53u);
  EXPECT_EQ(book->StudentNotes.size(), 2501u);
  EXPECT_EQ(book->StudentRegistrarCode.size(), 2501u);
  EXPECT_EQ(book->ColHeaders[HeaderRow::Title][28], "TitleAB");
  EXPECT_EQ(book->ColHeaders[HeaderRow::ColName][52], "AZ");
  EXPECT_EQ(book->Settings.CourseName, "Course Name");
  EXPECT_EQ(book->Settings.MailFormat, "HTML");
  EXPECT_EQ(book->Settings.SmtpAuth, "No");
  EXPECT_FALSE(book->Modified);
}

// Everything in the book returns to defaults except the run side: the default mail sender and
// server, EnteredPIN and PinNoteHeader.
TEST(Gradebook, GridResetEmptiesTheBookAndKeepsTheRunSide) {
  auto book = FullBook();
  Gradebook& b = *book;
  RecordingWindow window;
  GridReset(b, window);

  EXPECT_EQ(b.NumStudents, 0);
  EXPECT_FALSE(b.Modified);
  EXPECT_FALSE(b.Settings.CalculateRecommended);
  EXPECT_EQ(b.Settings.CourseName, "Course Name");
  EXPECT_EQ(b.Settings.InstructorName, "Instructor Name");
  EXPECT_EQ(b.Settings.RegistrarCode, "");
  EXPECT_EQ(b.Settings.MailFormat, "HTML");
  EXPECT_EQ(b.Settings.MailFrom, "noreply@school.example");
  EXPECT_EQ(b.Settings.SmtpServer, "smtp.school.example");
  EXPECT_EQ(b.Settings.SmtpAuth, "No");
  // Rows 4 and kMaxStudents lie beyond NumStudents, so the reset must clear the full capacity.
  for (int row : {1, 2, 3, 4, kMaxStudents}) {
    EXPECT_TRUE(RowIsBlank(b, row)) << row;
  }
  for (int c = 1; c <= kNumColumns; ++c) {
    ExpectDefaultHeaders(b, c);
    EXPECT_EQ(b.ColHeaders[HeaderRow::ColName][c], NumberToLetter(c));
    EXPECT_EQ(b.ColInUse[c], kColumnEmpty);
    for (int k = 1; k <= kNumColStats; ++k) {
      EXPECT_EQ(b.ColStats[k][c], "");
    }
    EXPECT_EQ(b.BarPieData[c], "");
    EXPECT_EQ(b.FreqData[c], "");
  }
  EXPECT_EQ(b.Pins.InstructorPIN, "");
  EXPECT_EQ(b.Pins.DepartmentPIN, "");
  EXPECT_EQ(b.Pins.InstructorUsername, "");
  EXPECT_EQ(b.Pins.DepartmentUsername, "");
  EXPECT_EQ(b.Pins.EnteredPIN, "5555");
  EXPECT_EQ(b.Pins.PinNoteHeader, "header");
  EXPECT_EQ(b.FlagBlockBegin, 0);
  EXPECT_EQ(b.FlagBlockEnd, 0);
  EXPECT_FALSE(b.FlaggedOnlyStatsDone);
  EXPECT_FALSE(b.Substitute40StatsDone);
  EXPECT_EQ(b.DefaultMailFrom, "noreply@school.example");
  EXPECT_EQ(b.DefaultSmtpServer, "smtp.school.example");

  // The order matters. The count caption ends in the student count, 0, after the stacked words,
  // and the mail captions use the defaults just restored.
  const std::vector<std::string> expected = {
      "SetVscrollMax",
      "ResetPanes",
      "ResetScrollBars",
      "ClearSummaryAndNotes",
      "Label1(0)=Course Name",
      "Label1(1)=Instructor Name",
      "Label1(2)=Registrar Code: ",
      "Label1(3)=Number\r\nof\r\nStudents\r\n\r\n0",
      "MailSend(4)=Format: HTML",
      "MailSend(5)=Mail From: noreply@school.example",
      "MailSend(6)=SMTP Mail Server: smtp.school.example",
      "MailSend(7)=SMTP Requires Authentication: No",
      "Frame1=Student Summary",
      "UncheckRecentFiles",
      "mnuPasswordType(1)=unchecked",
      "mnuPasswordType(2)=unchecked",
      "FormResize",
  };
  EXPECT_EQ(window.calls, expected);
}

// ClearDataRow leaves NumStudents, other rows and the column marks alone, and it accepts only rows
// 1 to kMaxStudents.
TEST(Gradebook, ClearDataRowBlanksOneRowOnly) {
  auto book = FullBook();
  Gradebook& b = *book;
  ClearDataRow(b, 2);
  EXPECT_TRUE(RowIsBlank(b, 2));
  EXPECT_FALSE(RowIsBlank(b, 1));
  EXPECT_FALSE(RowIsBlank(b, 3));
  EXPECT_EQ(b.NumStudents, 3);
  EXPECT_TRUE(b.Modified);
  EXPECT_EQ(b.ColInUse[1], kColumnInUse);

  ClearDataRow(b, kMaxStudents);
  EXPECT_TRUE(RowIsBlank(b, kMaxStudents));
  EXPECT_THROW(ClearDataRow(b, 0), std::out_of_range);
  EXPECT_THROW(ClearDataRow(b, kMaxStudents + 1), std::out_of_range);
}

// Columns 1, 3, 27 and 52 cover both ends and two-letter names. Modified is cleared first, so the
// later check shows that EraseColumn sets it.
TEST(Gradebook, EraseColumnResetsOneColumnOfTheClass) {
  for (int column : {1, 3, 27, 52}) {
    auto book = FullBook();
    Gradebook& b = *book;
    b.Modified = false;
    RecordingWindow window;
    EraseColumn(b, window, column);

    ExpectDefaultHeaders(b, column);
    // The column-name header, row 5 here, keeps FullBook's value; only the four other header rows
    // return to defaults.
    EXPECT_EQ(b.ColHeaders[HeaderRow::ColName][column], "h5." + std::to_string(column));
    for (int k = 1; k <= kNumColStats; ++k) {
      EXPECT_EQ(b.ColStats[k][column], "");
    }
    EXPECT_EQ(b.BarPieData[column], "");
    EXPECT_EQ(b.FreqData[column], "");
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(b.Grades[row][column], "") << row;
    }
    EXPECT_EQ(b.Grades[4][column], std::to_string(400 + column));  // beyond NumStudents
    EXPECT_TRUE(b.Modified);
    EXPECT_EQ(b.ColInUse[column], kColumnEmpty);

    // Every other column is untouched.
    for (int c = 1; c <= kNumColumns; ++c) {
      if (c == column) {
        continue;
      }
      EXPECT_EQ(b.ColHeaders[HeaderRow::Title][c], "h1." + std::to_string(c));
      EXPECT_EQ(b.ColStats[1][c], " 1");
      EXPECT_EQ(b.Grades[1][c], std::to_string(100 + c));
      EXPECT_EQ(b.ColInUse[c], kColumnInUse);
    }
    // The refresh happens between the busy and not-busy calls, after pending events have been
    // processed.
    const std::vector<std::string> expected = {"Busy", "ProcessPendingEvents", "GridRefresh(1)",
                                               "NotBusy"};
    EXPECT_EQ(window.calls, expected);
  }
}

// A column outside 1 to 52 throws before the window is touched, so no calls are recorded.
TEST(Gradebook, EraseColumnOutOfRangeChangesNothing) {
  auto book = FullBook();
  RecordingWindow window;
  for (int column : {0, 53, -1}) {
    EXPECT_THROW(EraseColumn(*book, window, column), std::out_of_range);
  }
  EXPECT_TRUE(window.calls.empty());
}

// Title, Perfect, Weight and Formula are compared exactly with their defaults, so a change in case
// or a trailing space marks the column. The column-name row is never compared. The row 0 case
// leaves the book untouched.
TEST(Gradebook, HeadersInUseMarksChangedHeadersOnly) {
  const struct {
    int row;
    const char* text;  // nullptr: leave the default
    bool inUse;
  } cases[] = {
      {0, nullptr, false},
      {HeaderRow::Title, "Quiz 1", true},
      {HeaderRow::Title, "titleC", true},  // case counts
      {HeaderRow::Title, "TitleC ", true},
      {HeaderRow::Perfect, "10", true},
      {HeaderRow::Weight, "25", true},
      {HeaderRow::Formula, "=A+B", true},
      {HeaderRow::ColName, "ZZ", false},  // not compared
  };
  for (const auto& k : cases) {
    auto book = std::make_unique<Gradebook>();
    const int c = 3;
    if (k.text != nullptr) {
      book->ColHeaders[k.row][c] = k.text;
    }
    HeadersInUse(*book);
    EXPECT_EQ(book->ColInUse[c], k.inUse ? kColumnInUse : kColumnEmpty)
        << k.row << " " << (k.text ? k.text : "");
    EXPECT_EQ(book->ColInUse[2], kColumnEmpty);
  }

  // A mark is never cleared, even at the default header.
  auto book = std::make_unique<Gradebook>();
  book->ColInUse[5] = kColumnInUse;
  HeadersInUse(*book);
  EXPECT_EQ(book->ColInUse[5], kColumnInUse);
}

// For both arguments, 1 sets the flag, 2 clears it, and 3 or 0 leave it as it was. For example,
// (3, 1) keeps Modified true and turns CalculateRecommended from false to true.
TEST(Gradebook, SetModifyCalcFlags) {
  const struct {
    int data, compute;
    bool modifiedBefore, calcBefore;
    bool modifiedAfter, calcAfter;
  } cases[] = {
      {1, 3, false, false, true, false}, {2, 3, true, true, false, true},
      {3, 1, true, false, true, true},   {3, 2, false, true, false, false},
      {3, 3, true, true, true, true},    {0, 0, false, true, false, true},
      {1, 1, false, false, true, true},  {2, 2, true, true, false, false},
  };
  for (const auto& k : cases) {
    auto book = std::make_unique<Gradebook>();
    book->Modified = k.modifiedBefore;
    book->Settings.CalculateRecommended = k.calcBefore;
    SetModifyCalcFlags(*book, k.data, k.compute);
    EXPECT_EQ(book->Modified, k.modifiedAfter) << k.data << "," << k.compute;
    EXPECT_EQ(book->Settings.CalculateRecommended, k.calcAfter) << k.data << "," << k.compute;
  }
}

// Indexes 4 to 7 each give a prefix and the matching setting; any other index, such as 3, gives an
// empty caption.
TEST(Gradebook, MailSendCaptions) {
  GradebookSettings s;
  s.MailFormat = "Text";
  s.MailFrom = "a@b";
  s.SmtpServer = "smtp";
  s.SmtpAuth = "Yes";
  EXPECT_EQ(MailSendCaption(s, 4), "Format: Text");
  EXPECT_EQ(MailSendCaption(s, 5), "Mail From: a@b");
  EXPECT_EQ(MailSendCaption(s, 6), "SMTP Mail Server: smtp");
  EXPECT_EQ(MailSendCaption(s, 7), "SMTP Requires Authentication: Yes");
  EXPECT_EQ(MailSendCaption(s, 3), "");
}

}  // namespace
}  // namespace velmar
