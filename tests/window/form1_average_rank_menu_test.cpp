// The Formula menu entries of the final, term and excused averages and of the standardised,
// normalised, percentage, percentile and rank columns, chosen on the main window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmar/model/gradebook.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Records each request the formula builder receives and answers with the next scripted text.
class RequestRecorder : public DialogRunner {
 public:
  // Logs "formNumber:tag" before overwriting the tag, so each entry keeps the request exactly as
  // it was sent. It then answers with the first queued text and drops that text, or with "CANCEL"
  // once the queue is empty. For example, with answers {"1p2|Rank(A)"} the first call returns that
  // text and every later call returns CANCEL.
  void ShowForm(int formNumber, std::string& tag) override {
    requests.push_back(std::to_string(formNumber) + ":" + tag);
    tag = answers.empty() ? "CANCEL" : answers.front();
    if (!answers.empty()) {
      answers.erase(answers.begin());
    }
  }
  // One "form:tag" entry per call, in call order; tests clear it between clicks.
  std::vector<std::string> requests;
  // Consumed from the front, so the order of this list is the order of the replies.
  std::vector<std::string> answers;
};

class Form1AverageRankMenuTest : public Form1Test {
 protected:
  // Passes the recorder in as the dialog runner, so every builder request this window makes lands
  // in recorder.requests.
  Form1& Open() { return StartWith(Services(recorder)); }
  RequestRecorder recorder;
};

// No answers are queued, so every request is cancelled; the final check proves that no entry
// changes the book on its own.
TEST_F(Form1AverageRankMenuTest, EachEntryOpensTheBuilderForItsOperation) {
  Form1& f = Open();
  struct Entry {
    const char* name;
    int index;
    const char* caption;
    const char* request;
  };
  // FinalTerm is one menu name shared by indexes 1 and 2; the other entries take kNoIndex.
  const std::vector<Entry> entries = {
      {"FinalTerm", 1, "Specify Columns for Final Grade Calc", "2:-1|Final"},
      {"FinalTerm", 2, "Specify Columns for Term Grade Calc", "2:-1|Term"},
      {"VaryingAverage", kNoIndex, "Excused Averaging eg. (A+B+C)/(3,2,or 1)", "2:-1|EAver"},
      {"StandardizeMenu", kNoIndex, "Standardize to mean=x,sd=y", "2:-1|TransSpecify"},
      {"NormalizeMenu", kNoIndex, "Normalize to mean=x,sd=y", "2:-1|NormalizeSpecify"},
      {"PercentageMenu", kNoIndex, "Percentages for a Grade Column", "2:-1|Percentage"},
      {"PercentileMenu", kNoIndex, "Percentiles for a Grade Column", "2:-1|Percentile"},
      {"RankMenu", kNoIndex, "Rankings for a Grade Column", "2:-1|Rank"},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.caption);
    const MenuItem* item = f.FindMenu(e.name, e.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->caption, e.caption);
    // Clearing before each click makes the comparison demand exactly one request per entry.
    recorder.requests.clear();
    f.Click(e.name, e.index);
    EXPECT_EQ(recorder.requests, (std::vector<std::string>{e.request}));
  }
  EXPECT_FALSE(f.book.Modified);
}

// Ranks 90, 70 and 50 as 1, 2 and 3, and keeps NGR as NGR. The rows end up ordered NGR first and
// then by descending rank, so Baker, Dunn, Adams, Clark.
TEST_F(Form1AverageRankMenuTest, RankingsSortTheClassAndScrollBackToTheTop) {
  Form1& f = Open();
  Gradebook& b = f.book;
  const char* names[] = {"", "Adams", "Baker", "Clark", "Dunn"};
  const char* marks[] = {"", "70", "NGR", "90", "50"};
  for (int r = 1; r <= 4; ++r) {
    b.StudentInfo[r][Slot::LastName] = names[r];
    b.Grades[r][1] = marks[r];
  }
  b.NumStudents = 4;
  b.ColInUse[1] = kColumnInUse;
  f.SetVscrollMax();
  // The builder's scripted reply; the text after '|' becomes column 2's formula header, as checked
  // below.
  recorder.answers = {"1p2|Rank(A)"};
  f.Click("RankMenu", kNoIndex);
  const char* sorted[] = {"", "Baker", "Dunn", "Adams", "Clark"};
  const char* ranks[] = {"", "NGR", "3", "2", "1"};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(b.StudentInfo[r][Slot::LastName], sorted[r]) << r;
    EXPECT_EQ(b.Grades[r][2], ranks[r]) << r;
  }
  EXPECT_EQ(b.ColHeaders[HeaderRow::Formula][2], "Rank(A)");
  EXPECT_EQ(f.Ctl("VScroll1").value, 1);
  EXPECT_TRUE(b.Modified);
}

}  // namespace
}  // namespace velmar
