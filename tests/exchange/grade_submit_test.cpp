// The Registrar grade of one cell, the counts, and the printed form on the recording surface.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/exchange/registrar/grade_efile.h"
#include "velmar/exchange/registrar/grade_submit_checks.h"
#include "velmar/exchange/registrar/grade_submit_page.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

// One cell's input and expectation: the grade cell's text, the student's status, the mode, and the
// Registrar grade or the stop GradeSubmitChecks should give.
struct CheckCase {
  const char* cell;
  const char* status;
  int mode;
  const char* grade;
  GradeStop stop;
};

TEST(GradeSubmitChecksTest, EachCellGivesItsRegistrarGradeOrStops) {
  // Numbers round half up to three digits with leading zeros, so 88.5 is 089 and 99.5 is 100;
  // negatives give 000 and an empty cell an empty grade. 100.4 stops as above 100 though it would
  // round to 100. Letters stop in either mode. Status INC replaces the grade only on submission,
  // while IPR, WDN and WDF replace it in the modes shown, even over a letter or 101.
  const CheckCase cases[] = {
      {"100.4", "", kSubmission, "", GradeStop::Above100},
      {"100", "", kSubmission, "100", GradeStop::None},
      {"100.0", "", kSubmission, "100", GradeStop::None},
      {"99.5", "", kSubmission, "100", GradeStop::None},
      {"88.5", "", kSubmission, "089", GradeStop::None},
      {"49.5", "", kSubmission, "050", GradeStop::None},
      {"7", "", kSubmission, "007", GradeStop::None},
      {"-3", "", kSubmission, "000", GradeStop::None},
      {"", "", kSubmission, "", GradeStop::None},
      {"EXCU", "", kSubmission, "NGR", GradeStop::None},
      {"NGZ", "", kSubmission, "000", GradeStop::None},
      {"PASS", "", kSubmission, "PAS", GradeStop::None},
      {"XTRA", "", kSubmission, "XTR", GradeStop::None},
      {"B+", "", kSubmission, "", GradeStop::Letter},
      {"A", "", kRevision, "", GradeStop::Letter},
      {"75", "INC", kSubmission, "INC", GradeStop::None},
      {"75", "INC", kRevision, "075", GradeStop::None},
      {"A", "IPR", kSubmission, "IPR", GradeStop::None},
      {"80", "WDN", kSubmission, "WDN", GradeStop::None},
      {"80", "WDN", kRevision, "WDN", GradeStop::None},
      {"80", "SPC", kRevision, "080", GradeStop::None},
      {"101", "WDF", kRevision, "WDF", GradeStop::None},
  };
  for (const CheckCase& c : cases) {
    const RegistrarGrade g = GradeSubmitChecks(c.cell, c.status, c.mode);
    EXPECT_EQ(g.grade, c.grade) << c.cell << " " << c.status << " " << c.mode;
    EXPECT_EQ(g.stop, c.stop) << c.cell << " " << c.status << " " << c.mode;
  }
}

TEST(GradeSubmitChecksTest, CountsFailsWdnAndNgr) {
  GradeCounts counts;
  // Of these eleven, 000, 049, 001, WDF and FAI are fails, while 050, 100, INC and the empty grade
  // fall in none of the three counts; total is set directly before the summary is built.
  for (const char* g : {"000", "049", "050", "WDF", "FAI", "WDN", "NGR", "INC", "", "100", "001"}) {
    CountGrade(counts, g);
  }
  EXPECT_EQ(counts.fails, 5);  // 000 049 WDF FAI 001
  EXPECT_EQ(counts.wdn, 1);
  EXPECT_EQ(counts.ngr, 1);
  counts.total = 11;
  // Column 2 is named B, and in a revision 27 is AA with 3 as the revision column; only the first
  // 61 characters of the revision text are compared.
  EXPECT_EQ(GradeReportSummary(kSubmission, 2, 0, counts),
            "Grade Submit Created using Column B\r\nTotal Reported:  11\r\n..Number of WDN:  1\r\n"
            "..Number of NGR:  1\r\n..Number of Fails:  5");
  EXPECT_EQ(GradeReportSummary(kRevision, 27, 3, counts).substr(0, 61),
            "Grade Revision Created using Original Column AA, Revision Col");
}

TEST(GradeSubmitChecksTest, TheCourseIdentityFallsBackToTheClassCode) {
  Gradebook book;
  book.NumStudents = 2;
  book.Settings.RegistrarCode = "09 A MATH 1010 001 2026";
  book.StudentRegistrarCode[1] = "CHEM 2020 002 2026";
  book.StudentRegistrarCode[2] = "   ";
  // A student's own code is used unless it is only blanks; otherwise the class code is used from
  // its third word on. CodeWord counts words from 1, so word 5 here is 001, and a word past the
  // end is empty.
  EXPECT_EQ(CourseIdentity(book, 1), "CHEM 2020 002 2026");
  EXPECT_EQ(CourseIdentity(book, 2), "MATH 1010 001 2026");
  EXPECT_EQ(CodeWord(book.Settings.RegistrarCode, 5), "001");
  EXPECT_EQ(CodeWord(book.Settings.RegistrarCode, 7), "");
}

// Registrar code parts are counted by position: an empty part is a word of its own, so the
// parts after it keep their fields in the line and in the name.
TEST(GradeSubmitChecksTest, AnEmptyRegistrarCodePartKeepsItsPlace) {
  Gradebook book;
  book.NumStudents = 3;
  book.Settings.RegistrarCode = "09 A 2026  MATH1010 001";
  book.StudentRegistrarCode[2] = "2026  MATH1010 001";
  book.StudentRegistrarCode[3] = " X CHEM2020 002";
  for (int i = 1; i <= 3; ++i) {
    book.StudentInfo[i][Slot::CareerCodes] = "BCOM";
    book.StudentInfo[i][Slot::Section] = "001";
    book.StudentInfo[i][Slot::StudentNumber] = "10000000" + std::to_string(i);
  }
  // The doubled blank makes word 4 empty, so MATH1010 and 001 stay words 5 and 6.
  EXPECT_EQ(CodeWord(book.Settings.RegistrarCode, 4), "");
  EXPECT_EQ(CodeWord(book.Settings.RegistrarCode, 5), "MATH1010");
  EXPECT_EQ(CodeWord(book.Settings.RegistrarCode, 6), "001");
  EXPECT_EQ(CodeWord(book.Settings.RegistrarCode, 7), "");
  // Each line quotes class word 1, a second field (A in these submission lines, C in the revision
  // line), identity words 1 and 2, the career codes, identity words 3 and 4, the section, the
  // student number and the grade, with a revision's new grade after it; student 3's leading blank
  // makes its identity word 1 empty.
  EXPECT_EQ(GradeEFileLine(book, 1, kSubmission, "085", ""),
            "\"09\",\"A\",\"2026\",\"\",\"BCOM\",\"MATH1010\",\"001\",\"001\",\"100000001\","
            "\"085\"\r\n");
  EXPECT_EQ(GradeEFileLine(book, 2, kSubmission, "085", ""),
            "\"09\",\"A\",\"2026\",\"\",\"BCOM\",\"MATH1010\",\"001\",\"001\",\"100000002\","
            "\"085\"\r\n");
  EXPECT_EQ(GradeEFileLine(book, 3, kRevision, "085", "090"),
            "\"09\",\"C\",\"\",\"X\",\"BCOM\",\"CHEM2020\",\"002\",\"001\",\"100000003\","
            "\"085\",\"090\"\r\n");
  // The name joins class-code words 5 and 6, the section, word 3, the timestamp, sub and txt with
  // underscores.
  EXPECT_EQ(
      GradeEFileName(book.Settings.RegistrarCode, "001", "2026_12_17_09_30_05", "", kSubmission),
      "MATH1010_001_001_2026_2026_12_17_09_30_05_sub_txt");
}

// A class of n students in section "A01", numbered 100000001 up, with grade 70 + i % 30.
Gradebook SubmitBook(int n, bool flagged = false) {
  // Column 1 gives the graded marks and column 2 a revision's new marks; column 1's Perfect header
  // is 100.
  Gradebook book;
  book.NumStudents = n;
  book.Settings.RegistrarCode = "09 A MATH 1010 001 2026";
  book.Settings.InstructorName = "Dr. Ada Quill";
  book.ColHeaders[HeaderRow::Perfect][1] = "100";
  for (int i = 1; i <= n; ++i) {
    auto& info = book.StudentInfo[i];
    info[Slot::LastName] = "Student" + std::to_string(i);
    info[Slot::GivenName] = "Given";
    info[Slot::StudentNumber] = std::to_string(100000000 + i);
    info[Slot::CareerCodes] = "BSC";
    info[Slot::Section] = flagged ? "*A01" : "A01";
    book.Grades[i][1] = std::to_string(70 + i % 30);
    book.Grades[i][2] = std::to_string(71 + i % 28);
  }
  return book;
}

// One text placed on the recording surface, with its page and its x and y.
struct Placed {
  int page;
  int x;
  int y;
  std::string text;
};

// The texts of the log with their pages.
std::vector<Placed> PlacedTexts(const RecordingSurface& surface) {
  // A "newpage " log line sets the page for the texts after it, starting from 1; a "text " line
  // gives x before its comma, y up to the next blank, and the text between its first two quotes.
  // Other log lines are skipped.
  std::vector<Placed> placed;
  int page = 1;
  for (const std::string& line : surface.Log()) {
    if (line.rfind("newpage ", 0) == 0) {
      page = std::stoi(line.substr(8));
    } else if (line.rfind("text ", 0) == 0) {
      const size_t comma = line.find(',');
      const size_t space = line.find(' ', comma);
      const size_t open = line.find('"');
      const size_t close = line.find('"', open + 1);
      placed.push_back({page, std::stoi(line.substr(5, comma - 5)),
                        std::stoi(line.substr(comma + 1, space - comma - 1)),
                        line.substr(open + 1, close - open - 1)});
    }
  }
  return placed;
}

std::vector<Placed> Find(const std::vector<Placed>& all, const std::string& text) {
  // Keeps every placement whose text matches exactly, in log order.
  std::vector<Placed> found;
  for (const Placed& p : all) {
    if (p.text == text) {
      found.push_back(p);
    }
  }
  return found;
}

GradeReport Draw(RecordingSurface& surface, const Gradebook& book, int mode) {
  // The font is set before drawing because the heading checks count 120 units per character; the
  // braces pass the mode, 1, 2 for a revision or 0 otherwise, and the printed timestamp.
  surface.SetFontName("Courier New");
  surface.SetFontSize(10);
  return DrawGradeSubmitPages(surface, book,
                              {mode, 1, mode == kRevision ? 2 : 0, "2026/12/16 14:07:09"});
}

TEST(GradeSubmitPageTest, EightySevenStudentsFillOnePageAndPutTheLastOnPageTwo) {
  // Rows sit 244 apart at y = 244 * row + 1393, so row 1 is at 1637; 43 rows fill the left half at
  // x 960 and 43 more the right at 6240, so 86 fit a page and student 87 opens page 2. Student 1's
  // 70 + 1 prints as 071 at x 2280, and the name, last name first, follows at 2880; the timestamp
  // appears once on each of the two pages.
  const Gradebook book = SubmitBook(87);
  RecordingSurface surface;
  const GradeReport report = Draw(surface, book, kSubmission);
  EXPECT_EQ(report.stop, "");
  EXPECT_EQ(report.counts.total, 87);
  const std::vector<Placed> texts = PlacedTexts(surface);
  const Placed first = Find(texts, "100000001").at(0);
  EXPECT_EQ(first.page, 1);
  EXPECT_EQ(first.x, 960);
  EXPECT_EQ(first.y, 1637);
  const Placed line43 = Find(texts, "100000043").at(0);
  EXPECT_EQ(line43.x, 960);
  EXPECT_EQ(line43.y, 244 * 43 + 1393);
  const Placed right1 = Find(texts, "100000044").at(0);
  EXPECT_EQ(right1.page, 1);
  EXPECT_EQ(right1.x, 6240);
  EXPECT_EQ(right1.y, 1637);
  const Placed last = Find(texts, "100000087").at(0);
  EXPECT_EQ(last.page, 2);
  EXPECT_EQ(last.x, 960);
  EXPECT_EQ(last.y, 1637);
  // The grade in bold beside the number, the name cut to 25 characters beside it.
  const Placed grade = Find(texts, "071").at(0);
  EXPECT_EQ(grade.x, 2280);
  EXPECT_EQ(grade.y, 1637);
  EXPECT_EQ(Find(texts, "Student1,Given").at(0).x, 2880);
  EXPECT_EQ(Find(texts, "Page 001").at(0).x, 10380);
  EXPECT_EQ(Find(texts, "Page 001").at(0).y, 299);
  EXPECT_EQ(Find(texts, "Page 002").size(), 1u);
  EXPECT_EQ(Find(texts, "2026/12/16 14:07:09").size(), 2u);
  EXPECT_EQ(Find(texts, "Dr. Ada Quill").at(0).y, 12636);
  surface.EndDoc();
  EXPECT_EQ(surface.Log().back(), "enddoc 2 pages");
}

TEST(GradeSubmitPageTest, EightySixStudentsMakeOnePageOnly) {
  RecordingSurface surface;
  // 86 students fill page 1 exactly, so no second page is begun.
  Draw(surface, SubmitBook(86), kSubmission);
  surface.EndDoc();
  EXPECT_EQ(surface.Log().back(), "enddoc 1 pages");
}

TEST(GradeSubmitPageTest, ASectionChangeStartsAPageWithItsOwnHeading) {
  Gradebook book = SubmitBook(15);
  // Students 11 to 15 move to section B02, so student 11 opens page 2 at row 1; student 3's long
  // last name is cut to 25 characters, found once.
  for (int i = 11; i <= 15; ++i) {
    book.StudentInfo[i][Slot::Section] = "B02";
  }
  book.StudentInfo[3][Slot::LastName] = "Abcdefghijklmnopqrstuvwxyz";
  RecordingSurface surface;
  Draw(surface, book, kSubmission);
  const std::vector<Placed> texts = PlacedTexts(surface);
  const Placed eleventh = Find(texts, "100000011").at(0);
  EXPECT_EQ(eleventh.page, 2);
  EXPECT_EQ(eleventh.y, 1637);
  // "REGISTRAR CODE: MATH 1010 001 2026 SECTION: A01" has 47 characters: half a character
  // over, x = 120 * (50 - 23.5).
  const Placed heading1 = Find(texts, "REGISTRAR CODE: MATH 1010 001 2026 SECTION: A01").at(0);
  EXPECT_EQ(heading1.x, 3180);
  EXPECT_EQ(heading1.y, 995);
  EXPECT_EQ(Find(texts, "REGISTRAR CODE: MATH 1010 001 2026 SECTION: B02").at(0).page, 2);
  EXPECT_EQ(Find(texts, "Abcdefghijklmnopqrstuvwxy").size(), 1u);
  surface.EndDoc();
  EXPECT_EQ(surface.Log().back(), "enddoc 2 pages");
}

TEST(GradeSubmitPageTest, AnEvenHeadingAndTheDefaultInstructorName) {
  Gradebook book = SubmitBook(1);
  book.StudentInfo[1][Slot::Section] = "A1";  // 46 characters: 120 * (50 - 23)
  // The default instructor name is left off, and only the text Instructor appears; the standing
  // note sits at y 199 * 67 and the Dean's signature line at x 6360.
  book.Settings.InstructorName = "Instructor Name";
  RecordingSurface surface;
  Draw(surface, book, kSubmission);
  const std::vector<Placed> texts = PlacedTexts(surface);
  EXPECT_EQ(Find(texts, "REGISTRAR CODE: MATH 1010 001 2026 SECTION: A1").at(0).x, 3240);
  EXPECT_TRUE(Find(texts, "Instructor Name").empty());
  EXPECT_EQ(Find(texts, "Instructor").size(), 1u);
  EXPECT_EQ(Find(texts, "Grades of INC, SPC and  AEGROTAT  standing").at(0).y, 199 * 67);
  EXPECT_EQ(Find(texts, "Signature of Dean             Date").at(0).x, 6360);
}

TEST(GradeSubmitPageTest, ARevisionOfFortyThreeFlaggedFillsOnePageAndStopsAtTheUnflagged) {
  // In a revision only sections flagged with a leading * are listed, ending at student 44, the
  // first unflagged one, so 43 rows fill one page. Each row puts the career codes, cut or padded
  // to 11 characters, before the number at x 2160, then the status INC, an arrow and column 2's 71
  // + 1 as 072 at 4800; the name is not cut here.
  Gradebook book = SubmitBook(45, true);
  book.StudentInfo[44][Slot::Section] = "A01";
  book.StudentInfo[45][Slot::Section] = "A01";
  book.StudentInfo[1][Slot::Status] = "INC";
  book.StudentInfo[1][Slot::CareerCodes] = "BSC HONOURS MAJOR";
  book.StudentInfo[1][Slot::LastName] = "Averyveryverylongfamilyname";
  RecordingSurface surface;
  const GradeReport report = Draw(surface, book, kRevision);
  EXPECT_EQ(report.counts.total, 43);
  const std::vector<Placed> texts = PlacedTexts(surface);
  const Placed first = Find(texts, "BSC HONOURS100000001").at(0);
  EXPECT_EQ(first.x, 2160);
  EXPECT_EQ(first.y, 1637);
  const Placed grades = Find(texts, "INC --> 072").at(0);
  EXPECT_EQ(grades.x, 4800);
  EXPECT_EQ(Find(texts, "Averyveryverylongfamilyname,Given").at(0).x, 6360);
  EXPECT_EQ(Find(texts, "BSC        100000043").at(0).y, 244 * 43 + 1393);
  EXPECT_TRUE(Find(texts, "BSC        100000044").empty());
  EXPECT_EQ(Find(texts, "GRADE REVISION PAGE MAINTENANCE").size(), 1u);
  EXPECT_EQ(Find(texts, "REGISTRAR CODE: MATH 1010 001 2026 SECTION: *A01").size(), 1u);
  surface.EndDoc();
  EXPECT_EQ(surface.Log().back(), "enddoc 1 pages");
}

TEST(GradeSubmitPageTest, ABadGradeOrABlankSectionStopsWithItsMessage) {
  // A letter in student 3's row stops the print with that student's name after 2 students are
  // counted; 100.4 stops with the above-100 text, and a blank section stops before anything is
  // drawn, so the document ends empty.
  Gradebook book = SubmitBook(5);
  book.Grades[3][1] = "A";
  RecordingSurface surface;
  GradeReport report = Draw(surface, book, kSubmission);
  EXPECT_EQ(report.stop,
            "Student with a grade that is not a number encountered:\r\nStudent3,Given\r\n"
            "Process abandoned..incomplete print");
  EXPECT_EQ(report.counts.total, 2);
  book.Grades[3][1] = "100.4";
  report = Draw(surface, book, kSubmission);
  EXPECT_EQ(report.stop, kGradeAbove100Text);
  book.Grades[3][1] = "80";
  book.StudentInfo[1][Slot::Section] = " ";
  RecordingSurface blank;
  report = Draw(blank, book, kSubmission);
  EXPECT_EQ(report.stop, kBlankSectionPrintText);
  blank.EndDoc();
  EXPECT_EQ(blank.Log().back(), "enddoc empty");
}

}  // namespace
}  // namespace velmar
