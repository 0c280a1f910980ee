// The single-column posting lists on a recording printer, against positions worked out by hand:
// letter portrait has blocks at x 960, 3048, 5136, 7224, 9312 with 54 rows from 1408 down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/posting_lists.h"

namespace velmar {
namespace {

// n students numbered 200000001 upwards, column A the row number modulo 100.
Gradebook Book(int n) {
  Gradebook book;
  book.NumStudents = n;
  for (int i = 1; i <= n; ++i) {
    book.StudentInfo[i][Slot::StudentNumber] = std::to_string(200000000 + i);
    book.Grades[i][1] = std::to_string(i % 100);
  }
  book.ColHeaders[HeaderRow::Title][1] = "Midterm";
  book.ColHeaders[HeaderRow::Perfect][1] = "50";
  book.ColHeaders[HeaderRow::Weight][1] = "weight";
  return book;
}

PostingListRequest Masked() {
  return PostingListRequest{1, true, 7, "2026/12/16"};
}

std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix,
                                  size_t from = 0) {
  std::vector<std::string> found;
  for (size_t i = from; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) {
      found.push_back(log[i]);
    }
  }
  return found;
}

size_t IndexOf(const std::vector<std::string>& log, const std::string& line) {
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i] == line) {
      return i;
    }
  }
  return log.size();
}

// With no students the page still prints once: four page-header texts (date at x 840, page number
// " 1 " at 11040, course name centred at 5160, column title line), one "Student    Mark" heading
// per block at the five block x positions, then the footer.
TEST(PostingListTest, AnEmptyClassPrintsOnePageWithHeadTableAndFooter) {
  Gradebook book = Book(0);
  RecordingSurface printer;
  PrintLayout layout;
  DrawPostingList(printer, book, Masked(), layout);
  // The fields are LineWidth 95, LeftMargin 8, CentreCol 50, LinesPerPage 54 and BlocksAcross 5,
  // so 54 rows in each of 5 blocks gives 270 entries a page.
  EXPECT_EQ(layout, (PrintLayout{95, 8, 50, 54, 5}));
  const std::vector<std::string>& log = printer.Log();
  const std::vector<std::string> texts = Starting(log, "text ");
  const std::vector<std::string> expected = {
      "text 840,199 \"2026/12/16\" Courier New 10 bold &H000000",
      "text 11040,199 \" 1 \" Courier New 10 bold &H000000",
      "text 5160,398 \"Course Name\" Courier New 10 bold &H000000",
      "text 3240,796 \"Title: Midterm  Perfect: 50  Weight: weight  \" Courier New 10 bold "
      "&H000000",
      "text 960,1194 \"Student    Mark\" Courier New 10 bold &H000000",
      "text 3048,1194 \"Student    Mark\" Courier New 10 bold &H000000",
      "text 5136,1194 \"Student    Mark\" Courier New 10 bold &H000000",
      "text 7224,1194 \"Student    Mark\" Courier New 10 bold &H000000",
      "text 9312,1194 \"Student    Mark\" Courier New 10 bold &H000000",
      "text 840,14603 \"....if masked student id is not unique, see Instructor for your grade\" "
      "Courier New 10 &H000000",
  };
  // The footer wording comes from the masked request; the full-id list prints a different line
  // (see the last test).
  EXPECT_EQ(texts, expected);
  const std::vector<std::string> lines = Starting(log, "line ");
  // The grid has five block dividers, one closing right edge, and 55 horizontal rules: one under
  // the heading and one under each of the 54 rows.
  ASSERT_EQ(lines.size(), 5u + 1u + 55u);
  // The substr drops the " &H..." colour suffix so only the endpoints are compared. Dividers start
  // 120 left of each block's text, so 960 - 120 = 840 and 9312 - 120 = 9192.
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" &H")), "line 840,1194-840,14363");
  EXPECT_EQ(lines[4].substr(0, lines[4].find(" &H")), "line 9192,1194-9192,14363");
  EXPECT_EQ(lines[5].substr(0, lines[5].find(" &H")), "line 11400,1194-11400,14363");
  EXPECT_EQ(lines[6].substr(0, lines[6].find(" &H")), "line 840,1403-11400,1403");
  // The rules are 240 apart, the row pitch. The last one sits at 1403 + 54 * 240 = 14363, which is
  // also where the vertical lines end.
  EXPECT_EQ(lines[7].substr(0, lines[7].find(" &H")), "line 840,1643-11400,1643");
  EXPECT_EQ(lines[60].substr(0, lines[60].find(" &H")), "line 840,14363-11400,14363");
  EXPECT_TRUE(Starting(log, "newpage").empty());
}

// 270 = 54 rows * 5 blocks, so the last student lands in the last row of the fifth block and no
// second page starts.
TEST(PostingListTest, TwoHundredSeventyStudentsFillOneLetterPage) {
  Gradebook book = Book(270);
  RecordingSurface printer;
  PrintLayout layout;
  DrawPostingList(printer, book, Masked(), layout);
  const std::vector<std::string> ids = Starting(printer.Log(), "text ");
  std::vector<std::string> masked;
  for (const std::string& line : ids) {
    // Only entries begin with the quoted "****" mask, so this skips headings, the title line and
    // the footer.
    if (line.find("\"****") != std::string::npos) {
      masked.push_back(line);
    }
  }
  ASSERT_EQ(masked.size(), 270u);
  EXPECT_EQ(masked[0], "text 960,1408 \"****00001  1\" Courier New 10 &H000000");
  // Row 54 is the bottom of the first block: 1408 + 53 * 240 = 14128. Row 55 moves to the top of
  // the next block at x 3048.
  EXPECT_EQ(masked[53], "text 960,14128 \"****00054  54\" Courier New 10 &H000000");
  EXPECT_EQ(masked[54], "text 3048,1408 \"****00055  55\" Courier New 10 &H000000");
  // Row 270 posts grade 70 because Book sets column A to the row number modulo 100.
  EXPECT_EQ(masked[269], "text 9312,14128 \"****00270  70\" Courier New 10 &H000000");
  EXPECT_TRUE(Starting(printer.Log(), "newpage").empty());
}

// Entry 271 needs a page of its own, with the page number " 2 " and a fresh header and headings.
TEST(PostingListTest, TheTwoHundredSeventyFirstStudentStandsAloneOnPageTwo) {
  Gradebook book = Book(271);
  RecordingSurface printer;
  PrintLayout layout;
  DrawPostingList(printer, book, Masked(), layout);
  const std::vector<std::string>& log = printer.Log();
  const size_t page2 = IndexOf(log, "newpage 2");
  ASSERT_LT(page2, log.size());
  EXPECT_TRUE(Starting(log, "newpage 3").empty());
  const std::vector<std::string> texts = Starting(log, "text ", page2);
  // Page two holds four header texts, five headings, the footer and the single entry. The entry is
  // logged last, so the footer is drawn before the entries.
  ASSERT_EQ(texts.size(), 4u + 5u + 1u + 1u);
  EXPECT_EQ(texts[0], "text 840,199 \"2026/12/16\" Courier New 10 bold &H000000");
  EXPECT_EQ(texts[1], "text 11040,199 \" 2 \" Courier New 10 bold &H000000");
  EXPECT_EQ(texts.back(), "text 960,1408 \"****00271  71\" Courier New 10 &H000000");
}

// Legal paper (5) in landscape (2) gives 8 blocks of 39 rows, 312 entries a page, so entry 313
// opens page two.
TEST(PostingListTest, LegalLandscapeHoldsThreeHundredTwelveAPage) {
  Gradebook book = Book(313);
  RecordingSurface printer;
  printer.SetPaperSize(5);
  printer.SetOrientation(2);
  PrintLayout layout;
  DrawPostingList(printer, book, Masked(), layout);
  EXPECT_EQ(layout, (PrintLayout{155, 8, 82, 39, 8}));
  const std::vector<std::string>& log = printer.Log();
  const size_t page2 = IndexOf(log, "newpage 2");
  ASSERT_LT(page2, log.size());
  std::vector<std::string> headings = Starting(log, "text ");
  // This keeps the four page-header texts and the eight block headings. Element 4 + 7 is the
  // eighth heading, whose x of 16395 shows a block pitch of 2205 here against 2088 on letter
  // portrait.
  headings.resize(4 + 8);
  EXPECT_EQ(headings[4 + 7], "text 16395,1194 \"Student    Mark\" Courier New 10 bold &H000000");
  EXPECT_EQ(headings[2], "text 9000,398 \"Course Name\" Courier New 10 bold &H000000");
  // Entry 312 is the 39th row of block 8, at y 1408 + 38 * 240 = 10528. Logging it and the footer
  // before "newpage 2" proves page one holds all 312.
  EXPECT_EQ(IndexOf(log, "text 16395,10528 \"****00312  12\" Courier New 10 &H000000") < page2,
            true);
  EXPECT_EQ(IndexOf(log,
                    "text 840,11003 \"....if masked student id is not unique, see Instructor "
                    "for your grade\" Courier New 10 &H000000") < page2,
            true);
  const std::vector<std::string> after = Starting(log, "text ", page2);
  EXPECT_EQ(after.back(), "text 960,1408 \"****00313  13\" Courier New 10 &H000000");
  EXPECT_TRUE(Starting(log, "newpage 3").empty());
}

// Each entry is the id, two spaces, then the grade. Masking keeps the last five characters of the
// id behind "****" ("123456789" becomes "****56789"), and a shorter id ("1234") is kept whole.
TEST(PostingListTest, EntriesShowTheIdAndTheGradeAsPosted) {
  Gradebook book = Book(6);
  auto& info = book.StudentInfo;
  info[1][Slot::StudentNumber] = "123456789";
  book.Grades[1][1] = "36";
  info[2][Slot::StudentNumber] = "1234";
  book.Grades[2][1] = "24.5";  // below half of 50
  // A WDN or WDF status replaces whatever grade is posted, even when that grade is empty.
  info[3][Slot::Status] = "WDN";
  book.Grades[3][1] = "10";
  info[4][Slot::Status] = "WDF";
  book.Grades[4][1] = "";
  book.Grades[5][1] = "";
  book.Grades[6][1] = "NGR";
  struct EntryCase {
    bool masked;
    int substituteF;
    std::vector<std::string> expected;
  };
  // With SubstituteF 6, row 2's 24.5 (below half of the perfect 50) prints as F; with 7 it prints
  // as posted. An empty grade (row 5) leaves nothing after the two spaces, and NGR passes through.
  const EntryCase cases[] = {
      {true,
       6,
       {"****56789  36", "****1234  F", "****00003  WDN", "****00004  WDF", "****00005  ",
        "****00006  NGR"}},
      {true,
       7,
       {"****56789  36", "****1234  24.5", "****00003  WDN", "****00004  WDF", "****00005  ",
        "****00006  NGR"}},
      {false,
       6,
       {"123456789  36", "1234  F", "200000003  WDN", "200000004  WDF", "200000005  ",
        "200000006  NGR"}},
  };
  for (const EntryCase& c : cases) {
    PostingListRequest request{1, c.masked, c.substituteF, "2026/12/16"};
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(PostingEntry(book, row, request), c.expected[row - 1])
          << "row " << row << (c.masked ? " masked" : " full") << " SubstituteF " << c.substituteF;
    }
  }
}

// ReportPerfect reads the non-numeric "perfect" as 100, so half is 50: 49.99 is below it and
// becomes F, while 50 is not below it and stays.
TEST(PostingListTest, AnUnsetPerfectCountsAsOneHundred) {
  Gradebook book = Book(2);
  book.ColHeaders[HeaderRow::Perfect][1] = "perfect";
  book.Grades[1][1] = "49.99";
  book.Grades[2][1] = "50";
  book.StudentInfo[2][Slot::Status] = "";
  PostingListRequest request{1, false, 6, "2026/12/16"};
  EXPECT_EQ(PostingEntry(book, 1, request), "200000001  F");
  EXPECT_EQ(PostingEntry(book, 2, request), "200000002  50");
}

// An unmasked request prints full ids, and its footer warns against posting in place of the masked
// list's note.
TEST(PostingListTest, TheFullIdListSaysItIsNotForPosting) {
  Gradebook book = Book(1);
  RecordingSurface printer;
  PrintLayout layout;
  PostingListRequest request{1, false, 7, "2026/12/16"};
  DrawPostingList(printer, book, request, layout);
  const std::vector<std::string> texts = Starting(printer.Log(), "text ");
  EXPECT_EQ(texts[texts.size() - 2],
            "text 840,14603 \"....Do Not Post, for Instructor Use Only\" Courier New 10 &H000000");
  EXPECT_EQ(texts.back(), "text 960,1408 \"200000001  1\" Courier New 10 &H000000");
}

}  // namespace
}  // namespace velmar
