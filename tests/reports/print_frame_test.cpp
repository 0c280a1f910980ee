// The print frame around a report: the posting question, the printer dialog, the Courier 10
// check, and the end of the document on every way out.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/printer_font_check.h"

namespace velmar {
namespace {

// A printer that fails at its n-th text.
class FailingPrinter : public RecordingSurface {
 public:
  explicit FailingPrinter(int failAt) : failAt_(failAt) {}

 protected:
  void DrawText(double x, double top, std::string_view text, const FontSpec& font,
                Color color) override {
    // The pre-increment counts this call before the check, so with failAt 3 the third text throws
    // and is never recorded.
    if (++texts_ == failAt_) {
      throw std::runtime_error("printer gone");
    }
    RecordingSurface::DrawText(x, top, text, font, color);
  }

 private:
  int failAt_;
  int texts_ = 0;
};

class PrintFrameTest : public ::testing::Test {
 protected:
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  FakePrinters printers;
  PrintState state;
  // Members are built in declaration order, so the frame must be declared after the ui, dialogs,
  // printers and state it is given.
  PrintFrame frame{ui, dialogs, printers, state};

  // After printers.Replace, this returns the replacement, so the failure test reads the log of the
  // FailingPrinter.
  RecordingSurface& Printer() { return printers.Recorder("Recorder"); }
};

TEST_F(PrintFrameTest, ThePostingAnswerGoesToSubstituteF) {
  // A yes answer sets SubstituteF to 6 and a no answer sets it to 7.
  ui.ExpectMessage(kPostingQuestionText, MsgStyle::kYesNo + MsgStyle::kQuestion, "Posting Option",
                   MsgAnswer::kYes)
      .ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo);
  frame.AskPosting();
  EXPECT_EQ(state.SubstituteF, 6);
  frame.AskPosting();
  EXPECT_EQ(state.SubstituteF, 7);
}

TEST_F(PrintFrameTest, ACancelledPrinterDialogEndsSilently) {
  // A "False" result from dialog 3 returns no printer, shows no message and leaves the printer
  // untouched.
  dialogs.Expect(3, "", "False");
  EXPECT_EQ(frame.PreparePrinter(), nullptr);
  EXPECT_TRUE(ui.Shown().empty());
  EXPECT_TRUE(Printer().Log().empty());
}

TEST_F(PrintFrameTest, APrinterWithoutCourierSaysSoAndPrintsNothing) {
  Printer().SetFonts({"Arial", "Times New Roman"});
  // Each PreparePrinter call runs the dialog once. By default the no-Courier box uses style 48,
  // and passing kCritical makes it 16.
  dialogs.Expect(3, "", "True").Expect(3, "", "True");
  ui.ExpectMessage(kNoCourierText, 48, kMessageBoxTitle, MsgAnswer::kOk)
      .ExpectMessage(kNoCourierText, 16, kMessageBoxTitle, MsgAnswer::kOk);
  EXPECT_EQ(frame.PreparePrinter(), nullptr);
  EXPECT_EQ(frame.PreparePrinter(MsgStyle::kCritical), nullptr);
  EXPECT_EQ(Printer().DocumentsPrinted(), 0);
}

TEST_F(PrintFrameTest, AChosenPrinterGetsTheReportFont) {
  Printer().SetFonts({"Arial", "Courier New"});
  Printer().SetFontName("Arial");
  Printer().SetFontSize(14);
  dialogs.Expect(3, "", "True");
  // Whatever font the printer held before, here Arial at 14, is replaced by Courier New at 10.
  PageSurface* printer = frame.PreparePrinter();
  ASSERT_EQ(printer, &Printer());
  EXPECT_EQ(printer->Font().name, "Courier New");
  EXPECT_EQ(printer->Font().size, 10);
}

TEST_F(PrintFrameTest, TheReportRunsUnderTheHourglassAndIsSent) {
  state.GraphOnPrinter = true;
  bool busyWhileDrawing = false;
  // The busy state is read inside the drawing callback. Run must then clear it, run pending events
  // once, reset GraphOnPrinter and end the document.
  frame.Run(Printer(), [&](PageSurface& page) {
    busyWhileDrawing = ui.Busy();
    page.Print({"page one"});
  });
  EXPECT_TRUE(busyWhileDrawing);
  EXPECT_FALSE(ui.Busy());
  EXPECT_EQ(ui.PendingEventRuns(), 1);
  EXPECT_FALSE(state.GraphOnPrinter);
  EXPECT_EQ(Printer().Log().back(), "enddoc 1 pages");
}

TEST_F(PrintFrameTest, AFailureMidwayPrintsThePagesDrawnSoFar) {
  printers.Replace("Recorder", std::make_unique<FailingPrinter>(3));
  state.GraphOnPrinter = true;
  ui.ExpectMessage(kUnexpectedPrintErrorText, 48, kMessageBoxTitle, MsgAnswer::kOk);
  // Text 3 ("three") throws, so the log holds "one", the page break, "two" and the end of a
  // two-page document. "never" is not reached, yet the document still counts as printed once.
  frame.Run(Printer(), [](PageSurface& page) {
    page.Print({"one"});
    page.NewPage();
    page.Print({"two"});
    page.Print({"three"});
    page.Print({"never"});
  });
  const std::vector<std::string>& log = Printer().Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "newpage 2");
  EXPECT_EQ(log[3], "enddoc 2 pages");
  EXPECT_EQ(Printer().DocumentsPrinted(), 1);
  EXPECT_FALSE(state.GraphOnPrinter);
  EXPECT_FALSE(ui.Busy());
}

}  // namespace
}  // namespace velmar
