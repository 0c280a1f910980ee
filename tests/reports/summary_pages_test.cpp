// The summary pages on a recording printer. Every printed line is 199 twips: the head takes the
// lines at 0 (empty), 199 (date), 398 (course), 597 (empty); each summary line takes two lines
// from 796; then an empty line, "Instructor Comments:", an empty line; the note, one line each.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/summary_pages.h"

namespace velmar {
namespace {

// One GetChunk case: arg is the text handed in, line is what the call must return, and rest is
// what it must leave in arg afterwards. name labels the case in failure output.
struct ChunkCase {
  const char* name;
  std::string arg;
  std::string line;
  std::string rest;
};

// GetChunk(arg, 70) takes the first line off arg and returns it, in every case ending in CR LF. A
// CR LF within the first 70 characters ends the line. Otherwise the cut falls after the last blank
// within 70, keeping the blank, or hard at 70 when there is no blank. Traced: 60 x, a blank and 9
// y put the CR at position 71, so the line is the 60 x and the blank, and the 9 y with the CR LF
// stay behind.
TEST(GetChunkTest, CutsOneLineOffTheFront) {
  const std::string x60(60, 'x');
  const std::string y9(9, 'y');
  const std::vector<ChunkCase> cases = {
      {"a short text is the last line", "short note", "short note\r\n", ""},
      {"a CR LF ends the line", "one\r\ntwo", "one\r\n", "two"},
      {"an empty line", "\r\n\r\nabc", "\r\n", "\r\nabc"},
      {"a CR LF at 70 wins", std::string(69, 'a') + "\r\nnext", std::string(69, 'a') + "\r\n",
       "next"},
      {"a CR LF at 71 does not", x60 + " " + y9 + "\r\nz", x60 + " \r\n", y9 + "\r\nz"},
      {"exactly 70 characters fit", std::string(70, 'b'), std::string(70, 'b') + "\r\n", ""},
      {"100 characters cut at the last blank within 70, the blank kept",
       std::string(65, 'w') + " " + std::string(34, 'v'), std::string(65, 'w') + " \r\n",
       std::string(34, 'v')},
      {"a word of 80 is cut hard at 70", std::string(80, 'q'), std::string(70, 'q') + "\r\n",
       std::string(10, 'q')},
      {"a blank at 71 is past the cut", std::string(70, 'r') + " s", std::string(70, 'r') + "\r\n",
       " s"},
  };
  for (const ChunkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because GetChunk shortens its argument in place and the case table is const.
    std::string arg = c.arg;
    EXPECT_EQ(GetChunk(arg, 70), c.line);
    EXPECT_EQ(arg, c.rest);
  }
}

// Students 1..n numbered 100000001 upwards, named "Last k", "Given"; column A titled "Test 1"
// with student k holding k; the flagged ones have "*01" as their section.
Gradebook Book(int n, const std::vector<int>& flagged) {
  // Students and the grade column are used from index 1; index 0 is never set here.
  Gradebook book;
  book.NumStudents = n;
  for (int k = 1; k <= n; ++k) {
    book.StudentInfo[k][Slot::LastName] = "Last" + std::to_string(k);
    book.StudentInfo[k][Slot::GivenName] = "Given";
    book.StudentInfo[k][Slot::StudentNumber] = std::to_string(100000000 + k);
    book.StudentInfo[k][Slot::Section] = "01";
    book.Grades[k][1] = std::to_string(k);
  }
  for (int k : flagged) {
    // The leading "*" on the section is what marks a student for a summary page; unflagged
    // students get none.
    book.StudentInfo[k][Slot::Section] = "*01";
  }
  book.ColHeaders[HeaderRow::Title][1] = "Test 1";
  return book;
}

// "line 1\r\nline 2\r\n...line n".
std::string NoteOfLines(int n) {
  std::string note;
  for (int i = 1; i <= n; ++i) {
    note += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
  }
  return note;
}

// Every DrawSummaryPages call below gets this same layout, so all the coordinates the tests expect
// rest on it.
const PrintLayout kSummaryLayout{95, 8, 50, 65, 3};

// page counts from 1; x and y are the recorded text's left edge and top, cut to int.
struct Placed {
  int page;
  int x;
  int y;
  bool italic;
};

// Where each text was printed, by page.
std::vector<std::pair<std::string, Placed>> Placements(const RecordingSurface& printer) {
  std::vector<std::pair<std::string, Placed>> out;
  // Nothing precedes the first page in the log, so page 1 holds until a "newpage N" entry sets
  // another.
  int page = 1;
  size_t text = 0;
  for (const std::string& entry : printer.Log()) {
    if (entry.rfind("newpage ", 0) == 0) {
      page = std::stoi(entry.substr(8));
    } else if (entry.rfind("text ", 0) == 0) {
      // Each "text" entry in the log matches, in order, the next record in Texts(), so the index
      // advances once per such entry.
      const RecordingSurface::TextRecord& t = printer.Texts()[text++];
      out.push_back(
          {t.text, {page, static_cast<int>(t.x), static_cast<int>(t.top), t.font.italic}});
    }
  }
  return out;
}

// Gives the first placement whose text matches exactly, or nullptr when the text was never
// printed.
const Placed* Find(const std::vector<std::pair<std::string, Placed>>& placed,
                   const std::string& text) {
  for (const auto& [t, p] : placed) {
    if (t == text) {
      return &p;
    }
  }
  return nullptr;
}

// Students 2 and 4 are flagged, so 2 comes back and each gets one page. Page 1 traced: the date
// and the page counter " 1 " sit on the line at 199 and the course at 398. The summary lines run
// from 796, two lines apart, which puts the name at 1194 and the grade at 2388. The next lines
// hold a blank at 2786, the heading at 2985 and a blank at 3184. The note sits at 3383 and the
// italic footer one line lower at 3582.
TEST(SummaryPagesTest, OnePageForEachFlaggedStudentWithItsSummaryAndNote) {
  Gradebook book = Book(5, {2, 4});
  book.StudentNotes[2] = "Came to office hours.";
  RecordingSurface printer;
  EXPECT_EQ(DrawSummaryPages(printer, book, {1}, kSummaryLayout, "2026/12/16"), 2);
  const auto placed = Placements(printer);
  std::vector<std::string> page1;
  for (const auto& [t, p] : placed) {
    if (p.page == 1) {
      page1.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + (p.italic ? " i " : " ") +
                      t);
    }
  }
  EXPECT_EQ(page1,
            (std::vector<std::string>{
                "840,199 2026/12/16", "11040,199  1 ", "5160,398 Course Name",
                "1080,1194 Last2,Given  100000002", "1080,1592    ", "1080,2388 Test 1: 2       ",
                "1080,2985 Instructor Comments:", "1080,3383 i Came to office hours.",
                "840,3582 i ....Do Not Post, for Instructor Use Only"}));
  ASSERT_NE(Find(placed, "Last4,Given  100000004"), nullptr);
  EXPECT_EQ(Find(placed, "Last4,Given  100000004")->page, 2);
  // Student 1 is not flagged and appears nowhere.
  EXPECT_EQ(Find(placed, "Last1,Given  100000001"), nullptr);
  EXPECT_EQ(Find(placed, " 2 ")->italic, false);
  // Two flagged students print exactly two pages, so no third one is started.
  EXPECT_TRUE(std::find(printer.Log().begin(), printer.Log().end(), "newpage 3") ==
              printer.Log().end());
}

TEST(SummaryPagesTest, ThreeFlaggedStudentsGiveThreePages) {
  Gradebook book = Book(10, {1, 5, 10});
  RecordingSurface printer;
  EXPECT_EQ(DrawSummaryPages(printer, book, {1}, kSummaryLayout, "2026/12/16"), 3);
  // Starts at 1 because the first page has no "newpage" entry.
  int pages = 1;
  for (const std::string& entry : printer.Log()) {
    pages += entry.rfind("newpage ", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(pages, 3);
}

TEST(SummaryPagesTest, ALongNoteGoesOnOnPagesOfItsOwnAndTheCounterRestartsAtTwo) {
  // Five summary lines: the first student's counter reaches 8, so 36 note lines fit on its
  // first page (the 36th brings it to 44); a continuation page holds 42; the second student
  // starts at 2, so 37 fit.
  Gradebook book = Book(2, {1, 2});
  book.StudentNotes[1] = NoteOfLines(100);
  book.StudentNotes[2] = NoteOfLines(40);
  RecordingSurface printer;
  EXPECT_EQ(DrawSummaryPages(printer, book, {1}, kSummaryLayout, "2026/12/16"), 2);
  const auto placed = Placements(printer);
  // Finds the occurrence-th placement of text, counting from 1, and gives "page:x,y" with "
  // italic" when set, or "missing".
  auto at = [&](const std::string& text, int occurrence = 1) {
    for (const auto& [t, p] : placed) {
      if (t == text && --occurrence == 0) {
        return std::to_string(p.page) + ":" + std::to_string(p.x) + "," + std::to_string(p.y) +
               (p.italic ? " italic" : "");
      }
    }
    return std::string("missing");
  };
  EXPECT_EQ(at("line 1"), "1:1080,3383 italic");
  EXPECT_EQ(at("line 36"), "1:1080,10348 italic");
  EXPECT_EQ(at("line 37"), "2:1080,796 italic");
  // The second date and the " 2 " counter show that the continuation page repeats the head.
  EXPECT_EQ(at("2026/12/16", 2), "2:840,199");
  EXPECT_EQ(at(" 2 "), "2:11040,199");
  EXPECT_EQ(at("line 78"), "2:1080,8955 italic");
  EXPECT_EQ(at("line 79"), "3:1080,796 italic");
  EXPECT_EQ(at("line 100"), "3:1080,4975 italic");
  EXPECT_EQ(at("....Do Not Post, for Instructor Use Only"), "3:840,5174 italic");
  // The second student: its own page 4, 37 lines, then page 5 for the last three.
  EXPECT_EQ(at("Last2,Given  100000002"), "4:1080,1194");
  EXPECT_EQ(at("line 37", 2), "4:1080,10547 italic");
  EXPECT_EQ(at("line 38", 2), "5:1080,796 italic");
  EXPECT_EQ(at("....Do Not Post, for Instructor Use Only", 2), "5:840,1393 italic");
}

// With nobody flagged the call returns 0 and the log stays empty, so not even a page head is
// drawn.
TEST(SummaryPagesTest, AnUnflaggedClassPrintsNothing) {
  Gradebook book = Book(4, {});
  RecordingSurface printer;
  EXPECT_EQ(DrawSummaryPages(printer, book, {1}, kSummaryLayout, "2026/12/16"), 0);
  EXPECT_TRUE(printer.Log().empty());
}

}  // namespace
}  // namespace velmar
