// The composite report (index 1) and the individual reports with "retrieve.htm" (index 2), byte
// for byte, with their column choice, posting options and save dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/html_reports_fixture.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/reports/posting_options_answer.h"

namespace velmar {
namespace {

using testing::HtmlReportsTest;
using testing::Lines;

// Page head shared by every report in this file: the course title as a heading, each line ending
// in CR LF as Lines produces.
const std::string kHead =
    "<html><body bgcolor=#FFFFFF><center>\r\n<h2>MATH 101 Calculus<br><p>\r\n";
// Closing line of every page; it follows the last table directly, so the byte comparisons pin its
// exact place.
const std::string kFoot = "<p><font size=2><I>VLM 2026/12/16</I></font></body></html>\r\n";
// The three header rows of the grid of columns A, B and C.
const std::string kGridHead =
    Lines({"<table border=all cols= 4  width=100%>", "<colw col=1- 4  width=1.0>",
           "<tr><td align=center><b>Title:    </b>", "<td align=center><b>Midterm</b>",
           "<td align=center><b>Lab</b>", "<td align=center><b>Final</b>", "</tr>",
           "<tr><td align=center><b>Perfect:  </b>", "<td align=center><b>50</b>",
           "<td align=center><b>10</b>", "<td align=center><b>perfect</b>", "</tr>",
           "<tr><td align=center><b>Weight:   </b>", "<td align=center><b>0.3</b>",
           "<td align=center><b>0.2</b>", "<td align=center><b>weight</b>", "</tr>"});
// Column A's title, perfect and weight stacked in a half-width one-column table, the form the
// statistics take when a single column is chosen.
const std::string kStackedA =
    Lines({"<table border=all cols=1 width=50%>", "<tr><td align=center><b>Midterm</b></tr>",
           "<tr><td align=center><b>Perfect: 50</b></tr>",
           "<tr><td align=center><b>Weight: 0.3</b></tr>", "</table><p>"});

// A grade cell with no line end; Row puts each cell on its own line through Lines.
std::string Cell(const std::string& text) {
  return "<td align=center><font color=#0000FF><pre>" + text + "</pre></font>";
}

// One student row: the number cell, three grade cells and the row close, five CR LF lines in all.
std::string Row(const std::string& number, const std::string& a, const std::string& b,
                const std::string& c) {
  return Lines({"<tr><td align=center><font color=#0000FF><pre>" + number + "</pre></font>",
                Cell(a), Cell(b), Cell(c), "</tr>"});
}

// Left-aligned cell of the five-across grid used when only one column is posted.
std::string Entry(const std::string& text) {
  return "<td><font color=#0000FF><pre>" + text + "</pre></font>";
}

// Counts only whole lines equal to line. A match must start the text or follow '\n', and must be
// followed by CR LF, so "<tr>" counts neither "<tr><td ...>" lines nor the "...</tr>" ends of the
// stacked table. Searching again from at + 1 visits every start.
int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find(line + "\r\n"); at != std::string::npos;
       at = text.find(line + "\r\n", at + 1)) {
    n += at == 0 || text[at - 1] == '\n';
  }
  return n;
}

// Composite runs need three answers before the click: the column dialog, the options dialog and
// the save dialog.
class CompositeTest : public HtmlReportsTest {
 protected:
  // Index 1 with the columns chosen, the options answered and the file named.
  ReportRunOutcome Composite(const std::string& columns, const std::string& options,
                             const std::string& path) {
    // Form 2 gets the column list and form 6 the options answer; the options form is the second
    // one shown, as the first test checks.
    dialogs.Expect(2, "Select", "1p52|Select(" + columns + ")").Expect(6, "", options);
    ui.ExpectSaveFile("", path);
    return reports.HTMLpostit_Click(1);
  }
};

TEST_F(CompositeTest, SeveralColumnsSortedByNumberAtThePathAsChosen) {
  // The chosen path lies in a subfolder, so the test makes that folder first.
  std::filesystem::create_directory(Dir() + "Web Pages");
  const std::string path = Dir() + "Web Pages/Grades.HTM";
  const ReportRunOutcome outcome = Composite("A,B,C", " 7, 6", path);
  EXPECT_EQ(outcome.End, ReportRunEnd::kFinished);
  // The composite page is not counted in FilesWritten and sends no mail.
  EXPECT_EQ(outcome.FilesWritten, 0);
  EXPECT_EQ(mail.MailCount, 0);
  EXPECT_EQ(mail.MailStepStatus, 1);
  // Rows come in string order of the numbers, so "1234" precedes "200100001". A number of five or
  // more characters keeps its last five behind four stars, so "200100001" gives "****00001";
  // "1234" is masked whole. The head row says Mark under every column.
  const std::string expected =
      kHead + kGridHead +
      Lines({"<tr><td align=center><b>Student</b>", "<td align=center><b>Mark</b>",
             "<td align=center><b>Mark</b>", "<td align=center><b>Mark</b>", "</tr>"}) +
      Row("****1234", "", "INC", "90") + Row("****00001", "45", "8", "72.5") +
      Row("****00002", "WDF", "WDF", "WDF") + Row("****00003", "24", "4.5", "48") +
      Lines({"</table>"}) + kFoot;
  EXPECT_EQ(ReadFileBytes(path), expected);
  // Masking touches only the page: the book still holds the bare number.
  EXPECT_EQ(book.StudentInfo[1][Slot::StudentNumber], "1234");
  EXPECT_TRUE(book.Modified);
  EXPECT_EQ(printing.OmitStats, kPostNo);
  // The options dialog was asked afresh.
  ASSERT_EQ(dialogs.ShownForms().size(), 2u);
  EXPECT_EQ(dialogs.ShownForms()[1].formNumber, kPostingOptionsForm);
}

// One column lays the students out five to a row under "Student # Mark" heads, with full numbers;
// the fourth student's failing mark comes out as F.
TEST_F(CompositeTest, OneColumnPutsFiveFullNumbersInARow) {
  const std::string path = Dir() + "one.htm";
  Composite("A", " 6, 6", path);
  const std::string expected =
      kHead + kStackedA +
      Lines({"<table border=all cols=5 width=100%>", "<colw col=1-5 width=1.0>", "<tr>",
             "<td><b>Student # Mark</b>", "<td><b>Student # Mark</b>", "<td><b>Student # Mark</b>",
             "<td><b>Student # Mark</b>", "<td><b>Student # Mark</b>", "</tr>", "<tr>",
             Entry("1234  "), Entry("200100001  45"), Entry("200100002  WDF"),
             Entry("200100003  F"), "</tr>", "</table>"}) +
      kFoot;
  EXPECT_EQ(ReadFileBytes(path), expected);
  // SubstituteF is back at kPostNo after the run.
  EXPECT_EQ(printing.SubstituteF, kPostNo);
}

TEST_F(CompositeTest, TwelveAndTenStudentsCloseTheirLastRowOnce) {
  // 12 students fill rows of 5, 5 and 2; 10 fill exactly two rows, so the last row ends on its
  // fifth entry.
  for (const int students : {12, 10}) {
    book.NumStudents = students;
    for (int row = 1; row <= students; ++row) {
      testing::PutStudent(book, row, {"", "", "", "", "50", "", ""});
      book.StudentInfo[row][Slot::StudentNumber] = std::to_string(400000000 + row);
    }
    const std::string path = Dir() + std::to_string(students) + ".htm";
    Composite("A", " 7, 6", path);
    const std::string page = ReadFileBytes(path);
    // Ceiling of students / 5: 16 / 5 = 3 for 12, and 14 / 5 = 2 for 10; the count adds one for
    // the head row.
    const int rows = (students + 4) / 5;
    EXPECT_EQ(CountLines(page, "<tr>"), 1 + rows) << students;
    EXPECT_EQ(CountLines(page, "</tr>"), 1 + rows) << students;
    const std::string last = Entry(std::to_string(400000000 + students) + "  50");
    // The last entry is followed by one row close and the table close, so a full last row is not
    // closed a second time.
    EXPECT_NE(page.find(last + "\r\n</tr>\r\n</table>\r\n" + kFoot), std::string::npos) << students;
  }
}

TEST_F(CompositeTest, CancelsAndRefusedPathsWriteNothing) {
  // Set to yes so each stop shows whether the options get reset.
  printing.SubstituteF = kPostYes;
  // The column choice cancelled: the options stay as they were.
  dialogs.Expect(2, "Select", "CANCEL");
  EXPECT_EQ(reports.HTMLpostit_Click(1).End, ReportRunEnd::kStopped);
  EXPECT_EQ(printing.SubstituteF, kPostYes);
  // The save dialog cancelled, or a path that is not absolute: options back to no.
  dialogs.Expect(2, "Select", "1p52|Select(A)").Expect(6, "", " 6, 6");
  // An empty answer stands for a cancelled save dialog.
  ui.ExpectSaveFile("", "");
  EXPECT_EQ(reports.HTMLpostit_Click(1).End, ReportRunEnd::kStopped);
  EXPECT_EQ(printing.SubstituteF, kPostNo);
  EXPECT_EQ(printing.OmitStats, kPostNo);
  dialogs.Expect(2, "Select", "1p52|Select(A)").Expect(6, "", " 6, 6");
  // A bare file name is refused with the message below; the run stops and writes nothing.
  ui.ExpectSaveFile("", "grades.htm");
  ui.ExpectMessage(kRejectUncPathMessage, MsgStyle::kOk, kApplicationTitle, MsgAnswer::kOk);
  EXPECT_EQ(reports.HTMLpostit_Click(1).End, ReportRunEnd::kStopped);
  // None of the three stopped runs left a file behind.
  EXPECT_TRUE(std::filesystem::is_empty(Dir()));
  EXPECT_EQ(mail.MailStepStatus, 2);
}

class IndividualTest : public HtmlReportsTest {
 protected:
  // No save dialog here: the run writes into htmlfolder1 under Dir().
  ReportRunOutcome Individual(const std::string& columns, const std::string& options) {
    dialogs.Expect(2, "Select", "1p52|Select(" + columns + ")").Expect(6, "", options);
    return reports.HTMLpostit_Click(2);
  }
  // The completion text: a leading blank, the count, then the folder on a line of its own.
  std::string ReportMessage(int files) {
    return " " + std::to_string(files) + " Student Reports Created in Folder\r\n" + Dir() +
           "htmlfolder1";
  }
};

TEST_F(IndividualTest, TheLookUpPageAndOneFilePerStudent) {
  ui.ExpectMessage(ReportMessage(4), MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  const ReportRunOutcome outcome = Individual("A,B,C", " 6, 6");
  EXPECT_EQ(outcome.End, ReportRunEnd::kFinished);
  // Four student pages; retrieve.htm is not counted.
  EXPECT_EQ(outcome.FilesWritten, 4);
  EXPECT_EQ(mail.MailCount, 4);
  EXPECT_EQ(mail.MailFolder, Dir() + "htmlfolder1");
  EXPECT_EQ(FilesIn("htmlfolder1"),
            (std::vector<std::string>{"1234.htm", "200100001.htm", "200100002.htm", "200100003.htm",
                                      "retrieve.htm"}));
  // The look-up form sends the browser to "<typed number>.htm", so each student's page must be
  // named by its number.
  const std::string lookUp =
      Lines({"<SCRIPT LANGUAGE=\"javascript\">", "function getstudent()", "{",
             "var s = document.forms[0].elements[0];", " if (s.value != null && s.value != \"\")",
             "  {self.location=s.value+\".htm\"}", "return false;", "}", "</SCRIPT>",
             "<form onSubmit=\"return getstudent();\">",
             "Student Number: <INPUT TYPE=text NAME=\"number\"><br><br>", "<INPUT TYPE=submit>",
             "</form>"});
  // The look-up page carries the course's header grid with no student rows.
  EXPECT_EQ(Read("htmlfolder1/retrieve.htm"), kHead + lookUp + kGridHead + "</table>" + kFoot);
  // A student page heads its columns with their titles instead of Mark and holds only that
  // student's row.
  const std::string expected =
      kHead +
      Lines({"<table border=all cols= 4  width=100%>", "<colw col=1- 4  width=1.0>",
             "<tr><td align=center><b>Student</b>", "<td align=center><b>Midterm</b>",
             "<td align=center><b>Lab</b>", "<td align=center><b>Final</b>", "</tr>"}) +
      Row("****00003", "F", "F", "F") + Lines({"</table>"}) + kFoot;
  EXPECT_EQ(Read("htmlfolder1/200100003.htm"), expected);
  // Reports flag nobody off, and the mail step status is the mail run's.
  EXPECT_TRUE(book.StudentInfo[1][Slot::Section].rfind("*", 0) == 0);
  EXPECT_EQ(mail.MailStepStatus, 2);
}

TEST_F(IndividualTest, OneColumnClosesTheLookUpPageAfterItsTable) {
  // Student 4 is given the look-up page's own name.
  book.StudentInfo[4][Slot::StudentNumber] = "retrieve";
  ui.ExpectMessage(ReportMessage(4), MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  Individual("A", " 7, 6");
  const std::string page = Read("htmlfolder1/retrieve.htm");
  // With one column the stacked statistics block follows the look-up form and ends the page.
  EXPECT_EQ(page.substr(page.size() - kStackedA.size() - kFoot.size()), kStackedA + kFoot);
  // A student numbered "retrieve" cannot replace the look-up page.
  EXPECT_EQ(FilesIn("htmlfolder1"),
            (std::vector<std::string>{"200100001.htm", "200100002.htm", "200100003.htm",
                                      "retrieve-2.htm", "retrieve.htm"}));
  // One column gives a half-width two-cell table whose data row is opened by a bare "<tr>" line.
  EXPECT_EQ(Read("htmlfolder1/200100001.htm"),
            kHead +
                Lines({"<table border=all cols=2 width=50%>", "<tr><td align=center><b>Student</b>",
                       "<td align=center><b>Midterm</b>", "</tr>", "<tr>", Cell("****00001"),
                       Cell("45"), "</tr>", "</table>"}) +
                kFoot);
}

TEST_F(IndividualTest, NumbersThatWouldLeaveTheFolderOrNameNothing) {
  // Path characters are dropped from file names: "../../etc/x" becomes "etcx" and "a/b" becomes
  // "ab".
  book.StudentInfo[1][Slot::StudentNumber] = "../../etc/x";
  // An empty number names the file after the student's row instead.
  book.StudentInfo[2][Slot::StudentNumber] = "";
  book.StudentInfo[3][Slot::StudentNumber] = "a/b";
  ui.ExpectMessage(ReportMessage(4), MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  Individual("A", " 7, 7");
  // The row is looked up after the run, so the name follows wherever the run leaves the student.
  int emptyRow = 0;
  for (int row = 1; row <= 4; ++row) {
    if (book.StudentInfo[row][Slot::StudentNumber].empty())
      emptyRow = row;
  }
  ASSERT_NE(emptyRow, 0);
  std::vector<std::string> expected = {"1234.htm", "ab.htm", "etcx.htm", "retrieve.htm",
                                       "row" + std::to_string(emptyRow) + ".htm"};
  // FilesIn lists names in sorted order, as the other expected lists show, so the expected names
  // are sorted to match.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesIn("htmlfolder1"), expected);
}

}  // namespace
}  // namespace velmar
