// Print menu entry 6: the statistics file written where the user chose, its text byte for byte,
// and the messages of the paths that cannot take it.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/clock.h"
#include "common/scope_exit.h"
#include "common/text_file.h"
#include "platform/fake/scripted_ui.h"
#include "support/crlf_lines.h"
#include "support/small_file_system.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/statistics_file.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

// Writes the bytes in binary mode, so no line endings are translated. The temporary stream is
// closed at the end of the statement, so the file is complete before the next line reads it or
// changes its mode.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Stands in for the column window. RequestSeveralColumns hands back whatever the test put in
// answer and counts each call; an empty answer makes the command end with no dialog. A request for
// one column fails the test at once, because the statistics command is expected to ask only for
// several.
class ChosenColumns : public ColumnChoice {
 public:
  int RequestOneColumn() override {
    ADD_FAILURE() << "one column asked for";
    return 0;
  }
  std::vector<int> RequestSeveralColumns() override {
    ++requests;
    return answer;
  }
  int LastChosenColumn() const override { return 0; }
  std::vector<int> answer;
  int requests = 0;
};

// Each test gets its own folder. mkdtemp fills in the XXXXXX of the pattern in place, which is why
// it takes pattern.data() and not a copy. The destructor removes the folder through an error_code,
// so a failed removal cannot throw from a destructor.
class StatisticsFileTest : public ::testing::Test {
 protected:
  StatisticsFileTest() {
    std::string pattern = (fs::temp_directory_path() / "vlmstats.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp failed";
    }
    folder = pattern;
    book.Settings.CourseName = "MATH 101 A";
    // Only columns 1 and 3 are filled, so entries 0 and 2 stay empty. headers[c][k - 1] puts the
    // three texts in header rows 1 to 3, which the expected file shows as Title, Perfect and
    // Weight.
    const std::vector<std::vector<std::string>> headers = {
        {}, {"Quiz", "10", "weight"}, {}, {"Exam", "perfect", "0.5"}};
    for (int c : {1, 3}) {
      for (int k = 1; k <= 3; ++k) {
        book.ColHeaders[k][c] = headers[c][k - 1];
      }
    }
    // The nine stored statistics of the quiz, in the order of ExpectedFile's rows from Mean to N
    // used. The leading blanks are part of the stored text and must come out unchanged. Column 3
    // gets none, so its statistic cells are empty.
    const std::vector<std::string> quiz = {"7.5", "1.12", " 8", " 8", " 5",
                                           " 9",  "-.5",  " 0", " 4"};
    for (int k = 1; k <= 9; ++k) {
      book.ColStats[k][1] = quiz[k - 1];
    }
    // The six comma-separated band counts become the A+ to F rows: A+ 1, A 1, B 2, C, D and F 0.
    // Column 3 has no band text, and each of its band cells reads "0".
    book.BarPieData[1] = "1,1,2,0,0,0,";
    // Column 2 is never chosen, so the file has a label column plus two columns, which is the
    // "cols= 3" of the expected text.
    window.answer = {1, 3};
  }
  ~StatisticsFileTest() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  void Run() { command.Run(); }

  fs::path folder;
  Gradebook book;
  ChosenColumns window;
  PrintState state;
  ScriptedUi ui;
  FixedClock clock{2026, 12, 16, 9, 30};
  // Declared last, because members are built in declaration order and the command holds references
  // to every member above it.
  StatisticsFile command{book, window, state, ui, clock};
};

// The whole file, CRLF-joined by testing::Lines: the head, then four lines per row (label cell,
// one cell per chosen column, "</tr>"), then the closing table and the footer with the fixed
// clock's date.
std::string ExpectedFile() {
  std::vector<std::string> lines = {
      "<html><body bgcolor=#FFFFFF><center>",
      "<h2>MATH 101 A<br><p>",
      "<table border=all cols= 3  width=100%>",
      "<colw col=1- 3  width=1.0>",
  };
  const std::vector<std::vector<std::string>> rows = {
      {"Title:    ", "Quiz", "Exam"},  {"Perfect:  ", "10", "perfect"},
      {"Weight:   ", "weight", "0.5"}, {"Mean:     ", "7.5", ""},
      {"St. Dev:  ", "1.12", ""},      {"Median:   ", " 8", ""},
      {"Mode:     ", " 8", ""},        {"Minimum:  ", " 5", ""},
      {"Maximum:  ", " 9", ""},        {"Skewness: ", "-.5", ""},
      {"Missing:  ", " 0", ""},        {"N used:   ", " 4", ""},
      {"A+:       ", "1", "0"},        {"A:        ", "1", "0"},
      {"B:        ", "2", "0"},        {"C:        ", "0", "0"},
      {"D:        ", "0", "0"},        {"F:        ", "0", "0"},
  };
  for (const auto& row : rows) {
    lines.push_back("<tr><td align=center><b>" + row[0] + "</b>");
    lines.push_back("<td align=center><b>" + row[1] + "</b>");
    lines.push_back("<td align=center><b>" + row[2] + "</b>");
    lines.push_back("</tr>");
  }
  lines.push_back("</table><p>");
  lines.push_back("<p><font size=2><I>VLM 2026/12/16</I></font></body></html>");
  return testing::Lines(lines);
}

TEST_F(StatisticsFileTest, TheFileGoesToTheChosenPathWithCapitalsAndHoldsEveryStatistic) {
  const fs::path chosen = folder / "Term Reports" / "Stats A.html";
  fs::create_directory(folder / "Term Reports");
  state.OmitStats = 6;  // left by an HTML report that omitted them
  ui.ExpectSaveFile("", chosen.string())
      .ExpectMessage(
          "Requested Column Statistics written in table format as HTML\r\n\r\n" + chosen.string(),
          64, "velmar", MsgAnswer::kOk);
  Run();
  ASSERT_EQ(ui.Shown().size(), 2u);
  const FileDialogRequest& request = ui.Shown()[0].request;
  // The dialog opens in the current directory with "*.html" as its name; the filter string and the
  // overwrite prompt are checked exactly.
  EXPECT_EQ(request.fileName, fs::current_path().string() + "/*.html");
  EXPECT_EQ(request.filter, "HTML Files (*.html) (*.html);;All (*.*) (*)");
  EXPECT_TRUE(request.confirmOverwrite);
  EXPECT_EQ(ReadFileBytes(chosen), ExpectedFile());
  // The file is written under the path as the dialog returned it, capitals and blanks included; no
  // lower-case folder appears.
  EXPECT_FALSE(fs::exists(folder / "term reports"));
  // A written file moves OmitStats from 6 to 7. In the refused and cancelled cases below it stays
  // at 6.
  EXPECT_EQ(state.OmitStats, 7);
}

// The course name, titles and statistics are the user's text: "<", ">" and "&" in them are
// entities in the page, so that none of them can open a tag.
TEST_F(StatisticsFileTest, TextsFromTheBookAreEscaped) {
  book.Settings.CourseName = "MATH <101> & co";
  book.ColHeaders[HeaderRow::Title][1] = "<script>Quiz";
  book.ColHeaders[HeaderRow::Weight][3] = "0.5&";
  book.ColStats[1][1] = "<7.5>";
  // Builds the text in memory, with no dialog and no file, from an explicit list of columns and a
  // date string.
  const std::string text = StatisticsFileText(book, *ColumnList::Of({1, 3}), "2026/12/16");
  EXPECT_NE(text.find("<h2>MATH &lt;101&gt; &amp; co<br><p>\r\n"), std::string::npos);
  EXPECT_NE(text.find("<td align=center><b>&lt;script&gt;Quiz</b>\r\n"), std::string::npos);
  EXPECT_NE(text.find("<td align=center><b>0.5&amp;</b>\r\n"), std::string::npos);
  EXPECT_NE(text.find("<td align=center><b>&lt;7.5&gt;</b>\r\n"), std::string::npos);
  EXPECT_EQ(text.find("<script>"), std::string::npos);
  EXPECT_EQ(book.ColHeaders[HeaderRow::Title][1], "<script>Quiz");  // the book is unchanged
}

TEST_F(StatisticsFileTest, AnExistingFileIsReplacedWhole) {
  const fs::path chosen = folder / "stats.html";
  // The old content is longer than the new text. Comparing all the bytes shows that none of the
  // old tail is left after the replacement.
  Write(chosen, std::string(20000, 'x'));
  ui.ExpectSaveFile("", chosen.string())
      .ExpectMessage(
          "Requested Column Statistics written in table format as HTML\r\n\r\n" + chosen.string(),
          64, "velmar", MsgAnswer::kOk);
  Run();
  EXPECT_EQ(ReadFileBytes(chosen), ExpectedFile());
}

// Under umask 022 a new statistics file (it holds the class's marks) is its owner's alone; a
// replaced one keeps its mode.
TEST_F(StatisticsFileTest, ANewFileIsPrivateAndAReplacedOneKeepsItsMode) {
  Write(folder / "shared.html", "old");
  // The mode is set explicitly, because the file was created under whatever umask the test process
  // had.
  ASSERT_EQ(::chmod((folder / "shared.html").c_str(), 0644), 0);
  const mode_t mask = ::umask(022);
  // Puts the caller's umask back even when an ASSERT leaves the test early.
  ScopeExit restore([mask] { ::umask(mask); });
  // new.html does not exist yet and must come out 0600. shared.html exists at 0644 and must keep
  // that mode.
  for (const auto& [name, mode] : {std::pair{"new.html", 0600u}, std::pair{"shared.html", 0644u}}) {
    SCOPED_TRACE(name);
    const fs::path chosen = folder / name;
    ui.ExpectSaveFile("", chosen.string())
        .ExpectMessage(
            "Requested Column Statistics written in table format as HTML\r\n\r\n" + chosen.string(),
            64, "velmar", MsgAnswer::kOk);
    Run();
    // Checks and clears each run's expected dialogs before the next path is tried.
    ui.VerifyAndClear();
    struct stat st {};
    ASSERT_EQ(::stat(chosen.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

TEST_F(StatisticsFileTest, APathThatCannotTakeTheFileIsNamedInTheMessage) {
  const fs::path plainFile = folder / "notes.txt";
  Write(plainFile, "x");
  // Root may write into any folder whose mode forbids it; nobody writes into /proc.
  const std::vector<std::string> paths = {
      (folder / "Missing" / "stats.html").string(),
      (plainFile / "stats.html").string(),
      "/proc/velmar_stats.html",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    ui.ExpectSaveFile("", path).ExpectMessage("Unable to Write File\r\n" + path, 48,
                                              kMessageBoxTitle, MsgAnswer::kOk);
    Run();
    ui.VerifyAndClear();
    // A refused path leaves no file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(path));
  }
}

// A full disk: the message, and the old file whole beside no temporary.
TEST_F(StatisticsFileTest, AFullDiskKeepsTheOldFile) {
  testing::SmallFileSystem disk((folder / "small").string());
  if (!disk.Mounted()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << disk.Why()
                 << "); the test needs root";
  }
  const fs::path chosen = folder / "small" / "stats.html";
  Write(chosen, "the old statistics");
  // A course name of 300000 characters makes the text larger than the small file system can hold.
  book.Settings.CourseName = std::string(300000, 'c');
  ui.ExpectSaveFile("", chosen.string())
      .ExpectMessage("Unable to Write File\r\n" + chosen.string(), 48, kMessageBoxTitle,
                     MsgAnswer::kOk);
  Run();
  EXPECT_EQ(ReadFileBytes(chosen), "the old statistics");
  // Only the old file remains in the folder; no temporary is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "small"), fs::directory_iterator()), 1);
}

TEST_F(StatisticsFileTest, ANetworkPathIsRefusedAndNothingIsWritten) {
  state.OmitStats = 6;
  ui.ExpectSaveFile("", "//server/share/stats.html")
      .ExpectMessage(kRejectUncPathMessage, 0, "velmar", MsgAnswer::kOk);
  Run();
  // A refused network path leaves OmitStats as it was.
  EXPECT_EQ(state.OmitStats, 6);
}

// In the first run the empty column answer ends the command before any dialog. In the second run
// the dialog returns an empty name, and only that dialog is shown. The window is asked twice in
// all, and OmitStats never changes.
TEST_F(StatisticsFileTest, CancellingTheColumnsOrTheDialogEndsSilently) {
  state.OmitStats = 6;
  window.answer.clear();
  Run();
  EXPECT_TRUE(ui.Shown().empty());
  window.answer = {1};
  ui.ExpectSaveFile("", "");
  Run();
  EXPECT_EQ(ui.Shown().size(), 1u);
  EXPECT_EQ(state.OmitStats, 6);
  EXPECT_EQ(window.requests, 2);
}

}  // namespace
}  // namespace velmar
