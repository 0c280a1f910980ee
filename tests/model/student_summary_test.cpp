/*
 * Tests FormatSummary and SummaryItem, which build the text of one student's summary from a
 * Gradebook. The text is a head of line-end-separated lines with the name, student number, career
 * codes, status, e-mail and an optional registrar line, followed by fixed-width items of 16
 * characters. The screen form (allflag true) shows the columns in use three to a line with no
 * final line end; the paper form shows the chosen columns five to a line, each line ended. A row
 * outside 1..NumStudents gives an empty string.
 */
#include "velmar/model/student_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 2 is the student under test; NumStudents of 3 makes rows 1 to 3 the class.
    auto& s = book.StudentInfo[2];
    s[Slot::LastName] = "Baker";
    s[Slot::GivenName] = "Ann";
    s[Slot::StudentNumber] = "000012345";
    s[Slot::CareerCodes] = "ARTS";
    s[Slot::Section] = "*02";
    s[Slot::Status] = "AUD";
    s[Slot::EMail] = "ann@example.test";
    book.NumStudents = 3;
    book.ColHeaders[HeaderRow::Title][1] = "Quiz";
    book.ColHeaders[HeaderRow::Title][2] = "Midterm Exam";  // 12 characters
    // The leading spaces are expected to be dropped, giving the label "Lab".
    book.ColHeaders[HeaderRow::Title][5] = "  Lab";
    book.Grades[2][1] = "8";
    book.Grades[2][2] = "1234567890";  // ten characters: seven shown
    book.Grades[2][5] = "NGR";
    // Only these three columns are marked in use, so the screen summary shows exactly them.
    for (int c : {1, 2, 5})
      book.ColInUse[c] = kColumnInUse;
  }

  std::string Summary(bool allflag, const std::vector<int>& columns = {}) {
    // The output string starts non-empty to show that FormatSummary replaces its contents rather
    // than appending.
    std::string s = "old";
    FormatSummary(s, book, 2, allflag, columns);
    return s;
  }

  Gradebook book;
};

const char* const kHead = "\r\nBaker,Ann  000012345\r\nARTS  AUD ann@example.test\r\n\r\n";
// Each item is 16 characters: the title cut to seven characters plus a colon, padded to 8, then
// the grade cut to seven characters, padded to 8.
const char* const kItems = "Quiz:   8       Midterm:1234567 Lab:    NGR     ";

TEST_F(SummaryTest, ScreenShowsColumnsInUseThreeALineWithoutAFinalLineEnd) {
  const std::string s = Summary(true);
  EXPECT_EQ(s, std::string(kHead) + kItems);
  // Three items of 16 characters each, with no line end after the last.
  EXPECT_EQ(std::string(kItems).size(), 48u);
}

TEST_F(SummaryTest, PaperShowsTheChosenColumnsFiveALineEachLineEnded) {
  EXPECT_EQ(Summary(false, {1, 2, 5}), std::string(kHead) + kItems + "\r\n");
  // Six columns: a full line of five and one of one; a column not in use is shown too.
  const std::string s = Summary(false, {1, 1, 1, 1, 1, 7});
  const std::string quiz = "Quiz:   8       ";
  EXPECT_EQ(s, std::string(kHead) + quiz + quiz + quiz + quiz + quiz + "\r\n" +
                   "TitleG:         " + "\r\n");
  // Columns 0 and 53 add no item, leaving only the head.
  EXPECT_EQ(Summary(false, {0, 53}), kHead);
}

TEST_F(SummaryTest, ScreenLinesAreSeparatedByLineBreaks) {
  book.ColInUse[7] = kColumnInUse;
  book.ColHeaders[HeaderRow::Title][7] = "Final";
  const std::string s = Summary(true);
  // A fourth column in use starts a second screen line, with the line end placed between the
  // lines, not after the last.
  EXPECT_EQ(s, std::string(kHead) + kItems + "\r\n" + "Final:          ");
}

TEST_F(SummaryTest, ARowOutsideTheClassIsNobodys) {
  for (int k : {0, 4, 2501}) {
    std::string s = "old";
    // Row 0, row 4 (past NumStudents of 3) and row 2501 (past the array) all give an empty string.
    FormatSummary(s, book, k, true);
    EXPECT_EQ(s, "") << k;
  }
  book.NumStudents = 0;
  EXPECT_EQ(Summary(true), "");
}

TEST_F(SummaryTest, RegistrarLine) {
  struct Case {
    std::string own;
    std::string classCode;
    std::string careerCodes;
    std::string line;  // "" for none
  } cases[] = {
      {"", "09 A ENGL 101 01 W", "ARTS", "ENGL 101 01 W"},
      {"", "09 A ENGL 101 01 W", "  ", ""},
      {"HIST 200 02 F", "09 A ENGL 101 01 W", "ARTS", "HIST 200 02 F"},
      {"", "", "ARTS", ""},
      {"", "09 a ENGL", "ARTS", "09 a ENGL"},  // the removal is case-sensitive
  };
  for (const Case& c : cases) {
    book.StudentRegistrarCode[2] = c.own;
    book.Settings.RegistrarCode = c.classCode;
    book.StudentInfo[2][Slot::CareerCodes] = c.careerCodes;
    const std::string head = "\r\nBaker,Ann  000012345\r\n" + c.careerCodes +
                             "  AUD ann@example.test\r\n" +
                             (c.line.empty() ? "" : c.line + "\r\n") + "\r\n";
    EXPECT_EQ(Summary(false), head) << c.own << "|" << c.classCode;
  }
}

TEST(SummaryItem, LabelAndGrade) {
  EXPECT_EQ(SummaryItem("Quiz", "8"), "Quiz:   8       ");
  // The grade is cut to seven characters before its leading space is dropped: " 1234567890" gives
  // " 123456", then "123456" padded to eight.
  EXPECT_EQ(SummaryItem("Midterm Exam", " 1234567890"), "Midterm:123456  ");
  EXPECT_EQ(SummaryItem("", ""), ":               ");
}

}  // namespace
}  // namespace velmar
