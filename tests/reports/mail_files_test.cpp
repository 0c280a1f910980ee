// The per-student mail files of indexes 3 and 4, byte for byte, and the rules of a mail run.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reports/html_reports_fixture.h"
#include "velmar/model/message_box.h"
#include "velmar/model/student_flags.h"

namespace velmar {
namespace {

using testing::HtmlReportsTest;
using testing::Lines;

// One row of the three-column statistics grid in HTML.
std::string GridRow(const std::string& label, const std::string& a, const std::string& b,
                    const std::string& c) {
  // Label and three values, each in a bold centred cell, then the row close, one CR LF line
  // apiece.
  return Lines({"<tr><td align=center><b>" + label + "</b>", "<td align=center><b>" + a + "</b>",
                "<td align=center><b>" + b + "</b>", "<td align=center><b>" + c + "</b>", "</tr>"});
}

// Same closing line as the other report pages.
const std::string kFoot = "<p><font size=2><I>VLM 2026/12/16</I></font></body></html>\r\n";

TEST_F(HtmlReportsTest, HtmlMailWithThreeColumnsAndStatistics) {
  // Columns 1 to 3, titled Midterm, Lab and Final.
  Choose({1, 2, 3});
  // With both trailing options at kPostNo, failing marks print as numbers and the statistics rows
  // are kept.
  MailSetUp("HTML", "<pre>Marks so far</pre>", kPostNo, kPostNo);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(3);
  EXPECT_EQ(outcome.End, ReportRunEnd::kFinished);
  // Index 3 writes a file for each flagged student, and all four are flagged at the start.
  EXPECT_EQ(outcome.FilesWritten, 4);
  EXPECT_EQ(mail.MailCount, 4);
  EXPECT_EQ(mail.MailStepStatus, 1);
  EXPECT_EQ(mail.MailFolder, Dir() + "mailfolder1");
  EXPECT_EQ(FilesIn("mailfolder1"),
            (std::vector<std::string>{"1234.mai.html", "200100001.mai.html", "200100002.mai.html",
                                      "200100003.mai.html"}));
  // The file opens with the address and three empty attachment fields, then the message exactly as
  // given, then the page: the student's own row and the course grid with statistics. Mean 29.67 is
  // 89 / 3 from the three used Midterm marks, whose minimum, median and maximum are 20, 24 and 45;
  // Final gives 210.5 / 3 = 70.17 the same way. Lab has grade counts but blank statistics.
  const std::string expected =
      Lines({"ann@uni.test,,,", "<pre>Marks so far</pre>", "<html><body bgcolor=#FFFFFF><center>",
             "<h2>MATH 101 Calculus<br><p>", "<table border=all cols= 4  width=100%>",
             "<colw col=1- 4  width=1.0>", "<tr><td align=center><b>Student</b>",
             "<td align=center><b>Midterm</b>", "<td align=center><b>Lab</b>",
             "<td align=center><b>Final</b>", "</tr>",
             "<tr><td align=center><font color=#0000FF><pre>****00001</pre></font>",
             "<td align=center><font color=#0000FF><pre>45</pre></font>",
             "<td align=center><font color=#0000FF><pre>8</pre></font>",
             "<td align=center><font color=#0000FF><pre>72.5</pre></font>", "</tr>", "</table>",
             "<table border=all cols= 4  width=100%>", "<colw col=1- 4  width=1.0>"}) +
      GridRow("Title:    ", "Midterm", "Lab", "Final") +
      GridRow("Perfect:  ", "50", "10", "perfect") + GridRow("Weight:   ", "0.3", "0.2", "weight") +
      GridRow("Mean:     ", " 29.67", "", " 70.17") +
      GridRow("St. Dev:  ", " 10.87", "", " 21.07") + GridRow("Median:   ", " 24", "", " 72.5") +
      GridRow("Mode:     ", " 45", "", " 48") + GridRow("Minimum:  ", " 20", "", " 48") +
      GridRow("Maximum:  ", " 45", "", " 90") + GridRow("Skewness: ", " .52", "", " .1") +
      GridRow("Missing:  ", " 1", "", " 1") + GridRow("N used:   ", " 3", "", " 3") +
      GridRow("A+:       ", "0", "0", "1") + GridRow("A:        ", "0", "0", "0") +
      GridRow("B:        ", "1", "0", "1") + GridRow("C:        ", "0", "0", "0") +
      GridRow("D:        ", "0", "0", "0") + GridRow("F:        ", "2", "0", "1") +
      Lines({"</table><p>"}) + kFoot;
  EXPECT_EQ(Read("mailfolder1/200100001.mai.html"), expected);
  // Every mailed student is unflagged, and the book is modified.
  for (int row = 1; row <= 4; ++row) {
    EXPECT_FALSE(IsFlagged(book, row)) << row;
  }
  EXPECT_TRUE(book.Modified);
  // Both options end at kPostNo after the run.
  EXPECT_EQ(printing.SubstituteF, kPostNo);
  EXPECT_EQ(printing.OmitStats, kPostNo);
}

// With statistics omitted, only the stacked title, perfect and weight of the one column follow the
// student's table.
TEST_F(HtmlReportsTest, HtmlMailWithOneColumnAndOmittedStatistics) {
  Choose({1});
  MailSetUp("HTML", "<pre>Marks so far</pre>", kPostNo, kPostYes);
  reports.HTMLpostit_Click(3);
  const std::string expected =
      Lines({"ann@uni.test,,,", "<pre>Marks so far</pre>", "<html><body bgcolor=#FFFFFF><center>",
             "<h2>MATH 101 Calculus<br><p>", "<table border=all cols=2 width=50%>",
             "<tr><td align=center><b>Student</b>", "<td align=center><b>Midterm</b>", "</tr>",
             "<tr>", "<td align=center><font color=#0000FF><pre>****00001</pre></font>",
             "<td align=center><font color=#0000FF><pre>45</pre></font>", "</tr>", "</table>",
             "<table border=all cols=1 width=50%>", "<tr><td align=center><b>Midterm</b></tr>",
             "<tr><td align=center><b>Perfect: 50</b></tr>",
             "<tr><td align=center><b>Weight: 0.3</b></tr>", "</table><p>"}) +
      kFoot;
  EXPECT_EQ(Read("mailfolder1/200100001.mai.html"), expected);
  // A number shorter than five characters is masked whole.
  EXPECT_NE(Read("mailfolder1/1234.mai.html").find("<pre>****1234</pre>"), std::string::npos);
  EXPECT_EQ(printing.OmitStats, kPostNo);
}

// Text mail has one "label: value" line per column, a row of equals signs, the grid as
// tab-separated lines, an empty line and the footer text without markup.
TEST_F(HtmlReportsTest, TextMailWithThreeColumns) {
  Choose({1, 2, 3});
  MailSetUp("Text", "Marks so far", kPostNo, kPostNo);
  reports.HTMLpostit_Click(3);
  EXPECT_EQ(FilesIn("mailfolder1"),
            (std::vector<std::string>{"1234.mai.txt", "200100001.mai.txt", "200100002.mai.txt",
                                      "200100003.mai.txt"}));
  const std::string expected = Lines({"ann@uni.test,,,",
                                      "Marks so far",
                                      "MATH 101 Calculus",
                                      "Student: ****00001",
                                      "Midterm: 45",
                                      "Lab: 8",
                                      "Final: 72.5",
                                      "=============",
                                      "Title:    \tMidterm\tLab\tFinal",
                                      "Perfect:  \t50\t10\tperfect",
                                      "Weight:   \t0.3\t0.2\tweight",
                                      "Mean:     \t 29.67\t\t 70.17",
                                      "St. Dev:  \t 10.87\t\t 21.07",
                                      "Median:   \t 24\t\t 72.5",
                                      "Mode:     \t 45\t\t 48",
                                      "Minimum:  \t 20\t\t 48",
                                      "Maximum:  \t 45\t\t 90",
                                      "Skewness: \t .52\t\t .1",
                                      "Missing:  \t 1\t\t 1",
                                      "N used:   \t 3\t\t 3",
                                      "A+:       \t0\t0\t1",
                                      "A:        \t0\t0\t0",
                                      "B:        \t1\t0\t1",
                                      "C:        \t0\t0\t0",
                                      "D:        \t0\t0\t0",
                                      "F:        \t2\t0\t1",
                                      "",
                                      "VLM 2026/12/16"});
  EXPECT_EQ(Read("mailfolder1/200100001.mai.txt"), expected);
}

// An empty message leaves out its line; with one column and statistics omitted, an empty line
// follows the course name and the stacked head prints as three bare lines.
TEST_F(HtmlReportsTest, TextMailWithOneColumnHasAnEmptyLineAndNoMessageLineWhenEmpty) {
  Choose({3});
  MailSetUp("Text", "", kPostNo, kPostYes);
  reports.HTMLpostit_Click(3);
  EXPECT_EQ(Read("mailfolder1/200100001.mai.txt"),
            Lines({"ann@uni.test,,,", "MATH 101 Calculus", "", "Student: ****00001", "Final: 72.5",
                   "=============", "Final", "perfect", "weight", "", "VLM 2026/12/16"}));
}

// Index 4 sends the message alone; the first line joins the address and the attachments with
// commas, and an empty attachment keeps its empty field.
TEST_F(HtmlReportsTest, MessageOnlyMailCarriesTheAttachmentsOnLineOne) {
  MailSetUp("HTML", "See the syllabus", kPostNo, kPostNo);
  mail.MailAttachments = {"/home/k/syllabus.pdf", "", "/home/k/notes.txt"};
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(4);
  // All four flagged students get a file.
  EXPECT_EQ(outcome.FilesWritten, 4);
  EXPECT_EQ(Read("mailfolder1/200100001.mai.html"),
            Lines({"ann@uni.test,/home/k/syllabus.pdf,,/home/k/notes.txt", "See the syllabus"}));
  // An empty message is one empty line.
  mail.MailMessage = "";
  reports.HTMLpostit_Click(4);  // nobody is flagged any more: no file, a new folder
  // The run still takes a new numbered folder even though it writes nothing into it.
  EXPECT_TRUE(FilesIn("mailfolder2").empty());
  // Flagging one student again gives the third run one file, in the third folder.
  FlagStudent(book, 1);
  reports.HTMLpostit_Click(4);
  EXPECT_EQ(Read("mailfolder3/200100001.mai.html"),
            Lines({"ann@uni.test,/home/k/syllabus.pdf,,/home/k/notes.txt", ""}));
}

// Ten flagged students, one of them withdrawn and one without an address.
TEST_F(HtmlReportsTest, TenFlaggedStudentsOneWithdrawnOneWithoutAddress) {
  book.NumStudents = 10;
  for (int row = 1; row <= 10; ++row) {
    testing::PutStudent(book, row, {"", "*A", "", "", "40", "5", "60"});
    book.StudentInfo[row][Slot::StudentNumber] = std::to_string(300000000 + row);
    book.StudentInfo[row][Slot::EMail] = "s" + std::to_string(row) + "@uni.test";
  }
  // A WDN student gets no file yet is unflagged, as the loop below checks.
  book.StudentInfo[4][Slot::Status] = "WDN";
  // Without an address there is no file and the flag stays.
  book.StudentInfo[7][Slot::EMail] = "";
  Choose({1, 2});
  MailSetUp("HTML", "", kPostNo, kPostNo);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(3);
  // Ten less the two skipped students.
  EXPECT_EQ(outcome.FilesWritten, 8);
  EXPECT_EQ(mail.MailCount, 8);
  EXPECT_EQ(FilesIn("mailfolder1").size(), 8u);
  EXPECT_FALSE(std::filesystem::exists(Dir() + "mailfolder1/300000004.mai.html"));
  EXPECT_FALSE(std::filesystem::exists(Dir() + "mailfolder1/300000007.mai.html"));
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(IsFlagged(book, row), row == 7) << row;
  }
}

TEST_F(HtmlReportsTest, ASampleGoesToTheInstructorAndKeepsTheFlag) {
  book.StudentInfo[1][Slot::Status] = "WDN";  // unflagged without a file, also here
  Choose({1, 2, 3});
  MailSetUp("Text", "Sample", kPostNo, kPostYes);
  // A sample writes one file, addressed to SampleAddress instead of the student.
  mail.SampleSend = true;
  mail.SampleAddress = "kq@uni.test";
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(3);
  EXPECT_EQ(outcome.FilesWritten, 1);
  EXPECT_EQ(mail.MailCount, 1);
  EXPECT_EQ(mail.MailStepStatus, 1);
  // The file is named after the number of the student whose marks it shows.
  EXPECT_EQ(FilesIn("mailfolder1"), (std::vector<std::string>{"123456789.mai.txt"}));
  // The first eligible student is the withdrawn-failing one: WDF in every column.
  EXPECT_EQ(
      Read("mailfolder1/123456789.mai.txt"),
      Lines({"kq@uni.test,,,", "Sample", "MATH 101 Calculus", "Student: ****56789", "Midterm: WDF",
             "Lab: WDF", "Final: WDF", "=============", "Title:    \tMidterm\tLab\tFinal",
             "Perfect:  \t50\t10\tperfect", "Weight:   \t0.3\t0.2\tweight", "", "VLM 2026/12/16"}));
  // The withdrawn row is unflagged without a file, while the sample leaves the other flags in
  // place so a later run still mails those students.
  EXPECT_FALSE(IsFlagged(book, 1));
  EXPECT_TRUE(IsFlagged(book, 2));
  EXPECT_TRUE(IsFlagged(book, 3));
}

TEST_F(HtmlReportsTest, TheFSubstitutionAndTheWithdrawnStatus) {
  Choose({1, 2, 3});
  // F substitution on this time.
  MailSetUp("Text", "", kPostYes, kPostYes);
  reports.HTMLpostit_Click(3);
  const std::string wdf = Read("mailfolder1/200100002.mai.txt");
  // The WDF student's every mark is replaced by WDF.
  EXPECT_NE(wdf.find("Midterm: WDF\r\nLab: WDF\r\nFinal: WDF\r\n"), std::string::npos) << wdf;
  // 24 of 50 and 4.5 of 10 are below half; 48 of the unset Perfect (100) too.
  const std::string failing = Read("mailfolder1/200100003.mai.txt");
  EXPECT_NE(failing.find("Midterm: F\r\nLab: F\r\nFinal: F\r\n"), std::string::npos) << failing;
  const std::string passing = Read("mailfolder1/200100001.mai.txt");
  // Marks at or above half stay as numbers.
  EXPECT_NE(passing.find("Midterm: 45\r\nLab: 8\r\nFinal: 72.5\r\n"), std::string::npos);
  const std::string codes = Read("mailfolder1/1234.mai.txt");
  // An empty mark stays empty, and a code such as INC is kept as it is.
  EXPECT_NE(codes.find("Midterm: \r\nLab: INC\r\nFinal: 90\r\n"), std::string::npos) << codes;
  EXPECT_EQ(printing.SubstituteF, kPostNo);
}

TEST_F(HtmlReportsTest, TheFolderNumberSkipsFilesAndFolders) {
  // mailfolder1 is a plain file, mailfolder2 an empty folder and mailfolder3 a link to nothing;
  // all three names count as taken.
  std::ofstream(Dir() + "mailfolder1") << "a file";
  std::filesystem::create_directory(Dir() + "mailfolder2");
  std::filesystem::create_symlink(Dir() + "nowhere", Dir() + "mailfolder3");
  MailSetUp("HTML", "Hello", kPostNo, kPostNo);
  reports.HTMLpostit_Click(4);
  // The first free number is used, and the existing empty folder is not reused.
  EXPECT_EQ(mail.MailFolder, Dir() + "mailfolder4");
  EXPECT_EQ(FilesIn("mailfolder4").size(), 4u);
  EXPECT_TRUE(FilesIn("mailfolder2").empty());
}

TEST_F(HtmlReportsTest, AllNinetyNineFolderNamesTaken) {
  // Every name from mailfolder1 to mailfolder99 is taken.
  for (int k = 1; k <= 99; ++k) {
    std::filesystem::create_directory(Dir() + "mailfolder" + std::to_string(k));
  }
  MailSetUp("HTML", "Hello", kPostYes, kPostYes);
  ui.ExpectMessage(AllFoldersTakenText("mailfolder", Dir()), MsgStyle::kOk, kMessageBoxTitle,
                   MsgAnswer::kOk);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(3);
  // The run breaks off with the message, and numbering goes no further than 99.
  EXPECT_EQ(outcome.End, ReportRunEnd::kBrokenOff);
  EXPECT_EQ(outcome.FilesWritten, 0);
  EXPECT_EQ(mail.MailStepStatus, 2);
  EXPECT_FALSE(std::filesystem::exists(Dir() + "mailfolder100"));
  // No student was mailed, so every flag stays.
  for (int row = 1; row <= 4; ++row) {
    EXPECT_TRUE(IsFlagged(book, row));
  }
  // The options reset even when the run breaks off.
  EXPECT_EQ(printing.SubstituteF, kPostNo);
  EXPECT_EQ(printing.OmitStats, kPostNo);
  // The message names the range, puts the folder on its own line and the advice on a third.
  EXPECT_EQ(AllFoldersTakenText("mailfolder", "/x/"),
            "No new folder can be made: mailfolder1 to mailfolder99 all exist in\r\n/x/\r\n"
            "Move or remove some of them and try again.");
}

TEST_F(HtmlReportsTest, AWriteFailureHalfWayGivesTheFlagsBack) {
  int calls = 0;
  // A copy of the services whose write hook throws on its second call and writes normally
  // otherwise.
  HtmlReportServices failing = services;
  failing.write = [&calls](const std::string& path, const std::string& bytes, ReportFileMode mode) {
    if (++calls == 2) {
      // As a folder made read-only after the first file answers (root is never refused).
      throw ReportFileError("Permission denied\r\n" + path);
    }
    WriteReportFile(path, bytes, mode);
  };
  // A separate HtmlReports built on the failing services; the fixture's reports object is left as
  // it was.
  HtmlReports writer(failing);
  // Row 3 is withdrawn, so the second write is 200100002's file.
  book.StudentInfo[3][Slot::Status] = "WDN";
  Choose({1});
  MailSetUp("HTML", "Hi", kPostYes, kPostYes);
  // The message shown is the error's text: the reason, CR LF, then the path that failed.
  ui.ExpectMessage("Permission denied\r\n" + Dir() + "mailfolder1/200100002.mai.html",
                   MsgStyle::kOk, kMessageBoxTitle, MsgAnswer::kOk);
  const ReportRunOutcome outcome = writer.HTMLpostit_Click(3);
  EXPECT_EQ(outcome.End, ReportRunEnd::kBrokenOff);
  // The file written before the failure is still counted and stays on disk.
  EXPECT_EQ(outcome.FilesWritten, 1);
  EXPECT_EQ(mail.MailCount, 1);
  EXPECT_EQ(mail.MailStepStatus, 2);
  EXPECT_EQ(FilesIn("mailfolder1"), (std::vector<std::string>{"200100001.mai.html"}));
  EXPECT_TRUE(IsFlagged(book, 1));  // mailed, then given its flag back
  EXPECT_TRUE(IsFlagged(book, 2));
  // Unmailed students keep their flags as well.
  EXPECT_TRUE(IsFlagged(book, 4));
  // The options reset on a failure too.
  EXPECT_EQ(printing.SubstituteF, kPostNo);
  EXPECT_EQ(printing.OmitStats, kPostNo);
}

TEST_F(HtmlReportsTest, AReadOnlyFolderStopsTheRunWithTheSystemsReason) {
  // Root ignores the folder's permissions, so the run would not fail.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes into read-only folders";
  }
  // Read and search only, so the run cannot create mailfolder1.
  std::filesystem::permissions(
      Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  MailSetUp("HTML", "Hi", kPostNo, kPostNo);
  // The message carries the system's reason and the folder the run failed to make.
  ui.ExpectMessage("Permission denied\r\n" + Dir() + "mailfolder1", MsgStyle::kOk, kMessageBoxTitle,
                   MsgAnswer::kOk);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(4);
  // Permissions come back right after the run, before any check can end the test.
  std::filesystem::permissions(Dir(), std::filesystem::perms::owner_all);
  EXPECT_EQ(outcome.End, ReportRunEnd::kBrokenOff);
  // Nothing was mailed, so the flag stays.
  EXPECT_TRUE(IsFlagged(book, 1));
}

TEST_F(HtmlReportsTest, StudentNumbersNeverLeaveTheFolderNorReplaceAFile) {
  book.NumStudents = 5;
  // "../x" loses its path characters and becomes "x", which the third student also uses.
  testing::PutStudent(book, 1, {"../x", "*1", "", "a@uni.test", "1", "", ""});
  testing::PutStudent(book, 2, {"a/b", "*1", "", "b@uni.test", "2", "", ""});
  testing::PutStudent(book, 3, {"x", "*1", "", "c@uni.test", "3", "", ""});
  testing::PutStudent(book, 4, {"200100001", "*1", "", "d@uni.test", "4", "", ""});
  // Same number as student 4.
  testing::PutStudent(book, 5, {"200100001", "*1", "", "e@uni.test", "5", "", ""});
  Choose({1});
  MailSetUp("Text", "", kPostNo, kPostYes);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(3);
  // All five students get a file; clashing names take "-2" and no file is overwritten.
  EXPECT_EQ(outcome.FilesWritten, 5);
  EXPECT_EQ(FilesIn("mailfolder1"),
            (std::vector<std::string>{"200100001-2.mai.txt", "200100001.mai.txt", "ab.mai.txt",
                                      "x-2.mai.txt", "x.mai.txt"}));
  EXPECT_EQ(Read("mailfolder1/200100001-2.mai.txt").substr(0, 15), "e@uni.test,,,\r\n");
  EXPECT_EQ(Read("mailfolder1/x-2.mai.txt").substr(0, 15), "c@uni.test,,,\r\n");
  // Nothing lands outside mailfolder1, and "a/b" made no subfolder.
  EXPECT_FALSE(std::filesystem::exists(Dir() + "x.mai.txt"));
  EXPECT_FALSE(std::filesystem::exists(Dir() + "mailfolder1/a"));
}

TEST_F(HtmlReportsTest, TheAddressLosesLineBreaksAndControlCharacters) {
  // CR, LF and the control character are removed but the text between them stays, so the address
  // remains on the first line.
  book.StudentInfo[1][Slot::EMail] = "ann@uni.test\r\nRCPT TO:<m@evil.test>\n\x01";
  MailSetUp("Text", "Hi", kPostNo, kPostNo);
  reports.HTMLpostit_Click(4);
  EXPECT_EQ(Read("mailfolder1/200100001.mai.txt"),
            Lines({"ann@uni.testRCPT TO:<m@evil.test>,,,", "Hi"}));
}

TEST_F(HtmlReportsTest, HtmlFilesEscapeOutsideTextButNotTheMessage) {
  // Markup characters in the course name, a title, a grade and a student number.
  book.Settings.CourseName = "R&D <101>";
  book.ColHeaders[HeaderRow::Title][1] = "Quiz <1>";
  book.Grades[1][1] = "<b>A</b>";
  book.StudentInfo[1][Slot::StudentNumber] = "12<34>&5";
  Choose({1});
  // Statistics are omitted, so the title also shows in the stacked block.
  MailSetUp("HTML", "<pre>See <i>this</i></pre>", kPostNo, kPostYes);
  reports.HTMLpostit_Click(3);
  // The file name keeps only "12345" of "12<34>&5".
  const std::string html = Read("mailfolder1/12345.mai.html");
  // The message goes in as written, without escaping.
  EXPECT_NE(html.find("\r\n<pre>See <i>this</i></pre>\r\n"), std::string::npos);
  EXPECT_NE(html.find("<h2>R&amp;D &lt;101&gt;<br><p>"), std::string::npos);
  EXPECT_NE(html.find("<b>Quiz &lt;1&gt;</b>"), std::string::npos);
  // The title is escaped in the stacked block as well as in the table head.
  EXPECT_NE(html.find("<tr><td align=center><b>Quiz &lt;1&gt;</b></tr>"), std::string::npos);
  EXPECT_NE(html.find("<pre>&lt;b&gt;A&lt;/b&gt;</pre>"), std::string::npos);
  // Masking works on the raw number, whose last five characters are "34>&5"; escaping follows.
  EXPECT_NE(html.find("<pre>****34&gt;&amp;5</pre>"), std::string::npos);
  EXPECT_EQ(html.find("<101>"), std::string::npos);
  // Text mail is not HTML: nothing is escaped.
  FlagStudent(book, 1);
  MailSetUp("Text", "x", kPostNo, kPostYes);
  reports.HTMLpostit_Click(3);
  const std::string text = Read("mailfolder2/12345.mai.txt");
  EXPECT_NE(text.find("R&D <101>\r\n\r\nStudent: ****34>&5\r\nQuiz <1>: <b>A</b>\r\n"),
            std::string::npos)
      << text;
}

TEST_F(HtmlReportsTest, ARecalculationPendingStopsBeforeAnything) {
  // A pending recalculation stops the run at the warning, before any dialog.
  book.Settings.CalculateRecommended = true;
  printing.SubstituteF = kPostYes;
  ui.ExpectMessage(kCalcWarningText, MsgStyle::kInformation, kMessageBoxTitle, MsgAnswer::kOk);
  const ReportRunOutcome outcome = reports.HTMLpostit_Click(3);
  EXPECT_EQ(outcome.End, ReportRunEnd::kStopped);
  // No folder is created, and the options keep the value set before the run.
  EXPECT_FALSE(std::filesystem::exists(Dir() + "mailfolder1"));
  EXPECT_EQ(printing.SubstituteF, kPostYes);
}

}  // namespace
}  // namespace velmar
