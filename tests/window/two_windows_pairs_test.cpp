// Two main windows of one user: a match paste or an import in one window, whose pairs wait in
// their file while the window asks for the column, gets its own pairs even when the other
// window pastes meanwhile; neither leaves a file behind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/text_file.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/message_box.h"
#include "window/exchange_fixture.h"

namespace velmar {
namespace {

constexpr const char* kTitle = kMessageBoxTitle;

// The first window's dialogs: `meanwhile` runs once, as the first dialog of the formula
// builder (the column choice) comes up; then the dialog goes on as usual.
class InterleavedDialogs : public DialogRunner {
 public:
  explicit InterleavedDialogs(DialogRunner& next) : next_(next) {}
  void ShowForm(int formNumber, std::string& tag) override {
    if (formNumber == 2 && meanwhile) {
      std::function<void()> run = std::move(meanwhile);
      meanwhile = nullptr;
      run();
    }
    next_.ShowForm(formNumber, tag);
  }
  std::function<void()> meanwhile;

 private:
  DialogRunner& next_;
};

class TwoWindowsPairsTest : public ExchangeTest {
 protected:
  // A window of its own with students 111, 222 and 333, started as the host starts one.
  std::unique_ptr<Form1> Window(DialogRunner& dialogs) {
    auto w = std::make_unique<Form1>(Services(dialogs), "");
    w->Form_Initialize();
    w->Form_Load();
    w->book.NumStudents = 3;
    for (int r = 1; r <= 3; ++r) {
      w->book.StudentInfo[r][Slot::StudentNumber] = std::to_string(111 * r);
    }
    return w;
  }
  void ExpectUpdated() {
    ui.ExpectMessage("Updated Students: 3\r\nFailed Matches: 0", MsgStyle::kInformation, kTitle,
                     MsgAnswer::kOk);
  }
};

TEST_F(TwoWindowsPairsTest, EachWindowLoadsItsOwnPairsWhenTheOtherPastesMeanwhile) {
  const std::string csv = dir_ + "/first.csv";
  ReplaceFile(csv, "Student Number,Lab\r\n111,50\r\n222,60\r\n333,70\r\n");
  // The first window's command, started with its pairs at hand.
  const struct {
    const char* name;
    std::function<void(Form1&)> start;
  } commands[] = {
      {"match paste",
       [this](Form1& w) {
         clipboard.text = "111\t50\r\n222\t60\r\n333\t70";
         w.Click("CopyPastePairs", 2);
       }},
      {"CSV import",
       [this, &csv](Form1& w) {
         exchange.row = 1;  // "Lab"
         ui.ExpectOpenFile("Open", csv);
         w.Click("ExportCSV", 2);
       }},
  };
  for (const auto& command : commands) {
    InterleavedDialogs firstDialogs(exchange);
    ScriptedDialogRunner secondDialogs;
    std::unique_ptr<Form1> first = Window(firstDialogs);
    std::unique_ptr<Form1> second = Window(secondDialogs);
    // While the first window asks for its column, the second pastes other pairs into its own
    // column B.
    firstDialogs.meanwhile = [&] {
      clipboard.text = "111\t5\r\n222\t5\r\n333\t5\r\n";
      secondDialogs.Expect(2, "SSelect", "2p52|Select(B)");
      ExpectUpdated();
      second->Click("CopyPastePairs", 2);
      ExpectUpdated();  // then the first window's own report
    };
    exchange.script.Expect(2, "SSelect", "2p52|Select(B)");
    command.start(*first);
    ui.VerifyAndClear();
    exchange.script.VerifyAndClear();
    secondDialogs.VerifyAndClear();
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(first->book.Grades[r][2], std::to_string(40 + 10 * r)) << command.name << r;
      EXPECT_EQ(second->book.Grades[r][2], "5") << command.name << r;
    }
    EXPECT_TRUE(TempFiles().empty()) << command.name;
  }
}

}  // namespace
}  // namespace velmar
