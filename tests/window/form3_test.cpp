// The printer dialog driven through its procedures, on a fake printer list.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/clock.h"
#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/model/current_directory.h"
#include "velmar/window/printer/form3.h"

namespace velmar {
namespace {

// A printer that takes no legal paper.
class LetterOnlyPrinter : public RecordingSurface {
 public:
  void SetPaperSize(int paperSize) override {
    if (paperSize != 1) {
      throw std::runtime_error("legal refused");
    }
    RecordingSurface::SetPaperSize(paperSize);
  }
};

class Form3Test : public ::testing::Test {
 protected:
  // Builds a new form on the fixture's fakes and clears tag, then runs Form_Load before
  // Form_Activate as the host does. Any printer changes or scripted dialog answers must therefore
  // be set up before Open is called.
  Form3& Open() {
    form = std::make_unique<Form3>(Form3Services{ui, printers, clock, pdfFile});
    form->tag = "";
    form->Form_Load();
    form->Form_Activate();
    return *form;
  }
  // Reports whether the form has asked its host to unload it since requests were last taken.
  bool Unloading() { return form->TakeRequests().unloadRequested; }

  ScriptedUi ui;
  // Laser, the first entry, is current unless a test calls SetCurrent, which is why the cancel
  // test expects Laser afterwards.
  FakePrinters printers{{"Laser", "Office", "PDF File"}};
  // The file name offered for the PDF printer comes from this time: 14, 7 and 9 appear as
  // 14_07_09, each part padded to two digits.
  FixedClock clock{2026, 12, 16, 14, 7, 9};
  // Receives the file chosen for the PDF printer, and stays empty when that choice is cancelled.
  std::string pdfFile;
  std::unique_ptr<Form3> form;
};

TEST_F(Form3Test, HasAFixedBorderAndNoCloseBox) {
  Form3& f = Open();
  EXPECT_TRUE(f.fixedSize);
  EXPECT_FALSE(f.closeBox);
}

TEST_F(Form3Test, ListsThePrintersInOrderWithTheCurrentOneChosen) {
  printers.SetCurrent("Office");
  Form3& f = Open();
  // After loading, tag reads "False", so a dialog closed any way other than a successful OK
  // answers no.
  EXPECT_EQ(f.tag, "False");
  const Control& combo = f.Ctl("Combo1");
  EXPECT_EQ(combo.list, (std::vector<std::string>{"Laser", "Office", "PDF File"}));
  // Office is second in the list, so both the form's index and the combo's index are 1.
  EXPECT_EQ(f.CurrentPrinterIndex, 1);
  EXPECT_EQ(combo.listIndex, 1);
  EXPECT_EQ(combo.text, "Office");
  EXPECT_EQ(combo.comboStyle, 2);  // a list, not a text to type
  // The first button of each option group starts selected; the OK test with untouched options
  // shows these defaults write orientation 1 and paper size 1.
  EXPECT_EQ(f.Ctl("Option1", 0).value, 1);
  EXPECT_EQ(f.Ctl("Option2", 0).value, 1);
  EXPECT_EQ(f.caption, "Velmar System");
}

TEST_F(Form3Test, OkSetsUpTheChosenPrinter) {
  Form3& f = Open();
  f.SetListIndex(f.Ctl("Combo1"), 1);
  f.SetValue(f.Ctl("Option1", 1), 1);
  f.SetValue(f.Ctl("Option2", 1), 1);
  f.Command1_Click(0);
  EXPECT_EQ(f.tag, "True");
  EXPECT_TRUE(Unloading());
  EXPECT_EQ(printers.CurrentName(), "Office");
  // The second Option1 button gives orientation 2 and the second Option2 button gives paper size
  // 5, applied only to the chosen printer while Laser keeps orientation 1.
  EXPECT_EQ(printers.Recorder("Office").Orientation(), 2);
  EXPECT_EQ(printers.Recorder("Office").PaperSize(), 5);
  EXPECT_EQ(printers.Recorder("Laser").Orientation(), 1);
}

TEST_F(Form3Test, PortraitAndLetterAreSetToo) {
  // Laser starts at orientation 2 and size 5, to show that OK with the default options writes 1
  // and 1 rather than leaving the settings alone.
  printers.Recorder("Laser").SetOrientation(2);
  printers.Recorder("Laser").SetPaperSize(5);
  Form3& f = Open();
  f.Command1_Click(0);
  EXPECT_EQ(f.tag, "True");
  EXPECT_EQ(printers.Recorder("Laser").Orientation(), 1);
  EXPECT_EQ(printers.Recorder("Laser").PaperSize(), 1);
}

TEST_F(Form3Test, CancelChangesNothing) {
  Form3& f = Open();
  f.SetListIndex(f.Ctl("Combo1"), 1);
  f.Command1_Click(1);
  EXPECT_EQ(f.tag, "False");
  EXPECT_TRUE(Unloading());
  // Cancel selects no printer at all, so the current one stays the first in the list.
  EXPECT_EQ(printers.chosen, 0);
  EXPECT_EQ(printers.CurrentName(), "Laser");
}

TEST_F(Form3Test, NoPrinterInstalled) {
  // With an empty list the form shows the printer problems message during loading and then answers
  // False and unloads, with no click needed.
  printers = FakePrinters(std::vector<std::string>{});
  ui.ExpectMessage(kPrinterProblemsText, 0, "", MsgAnswer::kOk);
  Form3& f = Open();
  EXPECT_EQ(f.tag, "False");
  EXPECT_TRUE(Unloading());
}

TEST_F(Form3Test, ARefusedPaperSizeAnswersFalse) {
  // Choosing size 5 makes this printer throw; the form shows the refusal message, answers False
  // and still unloads.
  printers.Replace("Laser", std::make_unique<LetterOnlyPrinter>());
  ui.ExpectMessage(kPrinterRefusedText, 0, "", MsgAnswer::kOk);
  Form3& f = Open();
  f.SetValue(f.Ctl("Option2", 1), 1);
  f.Command1_Click(0);
  EXPECT_EQ(f.tag, "False");
  EXPECT_TRUE(Unloading());
}

TEST_F(Form3Test, ThePdfPrinterAsksForItsFile) {
  ui.ExpectSaveFile("", "/tmp/reports/list.pdf");
  Form3& f = Open();
  f.SetListIndex(f.Ctl("Combo1"), 2);
  f.Command1_Click(0);
  EXPECT_EQ(f.tag, "True");
  EXPECT_EQ(pdfFile, "/tmp/reports/list.pdf");
  EXPECT_EQ(printers.CurrentName(), "PDF File");
  ASSERT_EQ(ui.Shown().size(), 1u);
  const FileDialogRequest& request = ui.Shown()[0].request;
  // The offered name is the current directory plus a name built from the fixed clock, and the
  // dialog opens in that same directory and asks before overwriting.
  EXPECT_EQ(request.fileName, CurrentDirectory() + "velmar_2026_12_16_14_07_09.pdf");
  EXPECT_EQ(request.initialFolder, CurrentDirectory());
  EXPECT_TRUE(request.confirmOverwrite);
}

TEST_F(Form3Test, CancellingThePdfFileAnswersFalse) {
  // An empty answer from the save dialog counts as cancel, so the current printer stays Laser and
  // pdfFile stays empty.
  ui.ExpectSaveFile("", "");
  Form3& f = Open();
  f.SetListIndex(f.Ctl("Combo1"), 2);
  f.Command1_Click(0);
  EXPECT_EQ(f.tag, "False");
  EXPECT_TRUE(Unloading());
  EXPECT_EQ(pdfFile, "");
  EXPECT_EQ(printers.CurrentName(), "Laser");
}

}  // namespace
}  // namespace velmar
