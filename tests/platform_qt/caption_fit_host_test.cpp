// Every text a form shows fits its control on the real form host, measured with the fonts the
// host gives the widgets: labels (wrapped where they wrap), buttons, check and option boxes,
// frame captions, text boxes, combo boxes and list boxes, whose rows also show whole.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/clock.h"
#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "platform_qt/form1_host_fixture.h"
#include "qt/form_host.h"
#include "qt/qt_text.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "qt_test_app.h"
#include "velmar/exchange/mail/compose_mail.h"
#include "velmar/model/labels.h"
#include "velmar/window/csv/form7.h"
#include "velmar/window/form1/grid_painter.h"
#include "velmar/window/formula_builder/form2.h"
#include "velmar/window/login/form8.h"
#include "velmar/window/mail/form4.h"
#include "velmar/window/mail/form5.h"
#include "velmar/window/posting_options/form6.h"
#include "velmar/window/printer/form3.h"

namespace velmar {
namespace {

// A control counts as shown only when it and every container above it are visible.
bool Shown(const Control& c) {
  for (const Control* at = &c; at != nullptr; at = at->container) {
    if (!at->visible) {
      return false;
    }
  }
  return true;
}

// Controls that are members of an indexed array are named with their index, as "Label1(3)".
std::string Name(const Control& c) {
  return c.index == kNoIndex ? c.name : c.name + "(" + std::to_string(c.index) + ")";
}

// What does not fit, one line each: the control, the text, the room and what it needs.
class FitCheck {
 public:
  FitCheck(const Form& form, FormHost& host) : form_(form), host_(host) {}

  // Controls with no widget on the host, or hidden through themselves or a container, are skipped.
  std::vector<std::string> Problems() {
    for (const auto& owned : form_.Controls()) {
      const Control& c = *owned;
      QWidget* w = host_.widgetOf(c.name, c.index);
      if (w != nullptr && Shown(c)) {
        Check(c, w);
      }
    }
    return problems_;
  }

 private:
  // Records one line whenever the pixels the text needs exceed the room; a text that fits exactly
  // passes.
  void Need(const Control& c, const QString& text, int room, int needed) {
    if (needed > room) {
      problems_.push_back(form_.name + "." + Name(c) + " \"" + FromQString(text) +
                          "\": " + std::to_string(needed) + " px in " + std::to_string(room));
    }
  }

  void Check(const Control& c, QWidget* w) {
    // The style sets a widget's frames when it is polished, which showing does.
    w->ensurePolished();
    // The frame width comes from the widget's own style, so the room matches what the style draws.
    QStyle* style = w->style();
    const QFontMetrics fm(w->font());
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // Empty lines at the end show nothing that could be cut.
      QString text = label->text();
      // Trailing line ends are dropped so an empty last line is not counted against the height.
      while (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
      }
      if (text.trimmed().isEmpty()) {
        return;
      }
      const QRect room = label->contentsRect();
      // The width limit is the label's content width and the height is left open, so word wrapping
      // follows the label and the height used can be checked against the room.
      const QRect used = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
      Need(c, text, room.width(), used.width());
      Need(c, text + " (lines)", room.height(), used.height());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      // The button's text room is its width less the style's button margin and a frame on each
      // side.
      const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) + 2 * frame;
      Need(c, button->text(), w->width() - margin, fm.horizontalAdvance(button->text()));
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton option;
      option.initFrom(check);
      option.rect = check->rect();
      // The style's contents rectangle already excludes the check indicator and its spacing.
      const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
      // Two extra pixels are required beyond the text's advance.
      Need(c, check->text(), room.width(), fm.horizontalAdvance(check->text()) + 2);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      // Option buttons without text have nothing to cut.
      if (radio->text().isEmpty()) {
        return;
      }
      QStyleOptionButton option;
      option.initFrom(radio);
      option.rect = radio->rect();
      const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      Need(c, radio->text(), room.width(), fm.horizontalAdvance(radio->text()) + 2);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      if (!box->title().isEmpty()) {
        // The title is given 16 pixels less than the box width for the frame and the caption's
        // padding.
        Need(c, box->title(), w->width() - 16, fm.horizontalAdvance(box->title()));
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // The line edit keeps 2 pixels each side inside its frame.
      const int room = w->width() - (edit->hasFrame() ? 2 * frame : 0) - 4;
      // The room is the width less a frame on each side when the edit has one, less the 2 pixels
      // kept each side.
      Need(c, edit->text(), room, fm.horizontalAdvance(edit->text()));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.rect = combo->rect();
      option.editable = combo->isEditable();
      // The frame is set so the edit-field rectangle is computed as for a framed combo box.
      option.frame = true;
      // The room is the edit field the style reserves, less 4 pixels.
      const int room =
          style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
              .width() -
          4;
      // Every item is checked, not only the current one, since any could be chosen.
      for (int i = 0; i < combo->count(); ++i) {
        Need(c, combo->itemText(i), room, fm.horizontalAdvance(combo->itemText(i)));
      }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      if (list->count() == 0) {
        return;
      }
      // The room inside the frame, top and bottom.
      const int inner = w->height() - 2 * list->frameWidth();
      // Every row is taken to have the height of the first.
      const int row = list->sizeHintForRow(0);
      const bool scrolls = list->count() * row > inner;
      // The scroll bar takes width only when the rows do not all fit the height.
      const int bar = scrolls ? style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w) : 0;
      const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
      // The text room is the width less the frames, the scroll bar when shown and the focus margin
      // on each side.
      const int room = w->width() - 2 * list->frameWidth() - bar - margin;
      for (int i = 0; i < list->count(); ++i) {
        Need(c, list->item(i)->text(), room, fm.horizontalAdvance(list->item(i)->text()));
      }
      // Whole rows only: no part of a next entry shows under the last whole one.
      if (scrolls) {
        // When the list scrolls, at most 2 pixels may be left below the last whole row: with 100
        // pixels inside and rows of 18, five rows fit and the 10 pixels left are reported.
        Need(c, "(part of a row)", 2, inner % row);
      }
    }
  }

  const Form& form_;
  FormHost& host_;
  std::vector<std::string> problems_;
};

// Each problem ends in a newline, so an empty result means no problems and a failure prints them
// all.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line + "\n";
  }
  return out;
}

// Loads `form` on a host (without showing it, so nothing starts) and checks it. With
// VELMAR_CAPTURE_DIR set, the form is also shown and its picture kept there as `shot`.png, to be
// looked at.
std::vector<std::string> ProblemsOf(Form& form, const std::function<void(Form&)>& afterLoad = {},
                                    const std::string& shot = "") {
  // The application is set up before any widget is made.
  TestApp();
  FormHost host(form);
  // Loading builds the widgets without showing the form, so nothing the form would start on
  // showing runs.
  host.Load();
  if (afterLoad) {
    afterLoad(form);
    // Sync carries the captions changed in afterLoad over to the widgets before they are measured.
    host.Sync();
  }
  const char* captures = std::getenv("VELMAR_CAPTURE_DIR");
  if (captures != nullptr && !shot.empty()) {
    host.window()->show();
    if (QTest::qWaitForWindowExposed(host.window())) {
      // The short wait lets the shown window finish drawing before it is grabbed.
      QTest::qWait(200);
      host.window()->grab().save(
          QString::fromStdString(std::string(captures) + "/" + shot + ".png"));
    }
    // The window is hidden again so the check runs the same with and without captures.
    host.window()->hide();
  }
  return FitCheck(form, host).Problems();
}

// Every character that is not a letter or digit becomes an underscore so the request can serve as
// a file name.
std::string ShotName(const char* request) {
  std::string name = request;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      c = '_';
    }
  }
  return name;
}

TEST(CaptionFitHostTest, EveryLayoutOfTheFormulaBuilder) {
  const char* requests[] = {"-1|BestAve",    "-1|Best",         "-1|Final",
                            "-1|Term",       "-1|EAver",        "Select",
                            "SSelect",       "-1|TransSpecify", "-1|NormalizeSpecify",
                            "-1|Equation",   "-1|IfThenElse",   "-1|Rank",
                            "-1|Percentile", "-1|Percentage",   "-1|Round",
                            "-1|Bump",       "-1|Letters",      "-1|Pass/Fail",
                            "-1|PMCorr",     "-1|tTest"};
  // Each request tag sets up a different layout of the same form, so a fresh form is loaded for
  // each.
  for (const char* request : requests) {
    ScriptedUi ui;
    Form2 form(ui);
    form.tag = request;
    EXPECT_EQ(Joined(ProblemsOf(form, {}, "form2_" + ShotName(request))), "") << request;
  }
}

TEST(CaptionFitHostTest, ThePrinterAndPostingDialogs) {
  ScriptedUi ui;
  // The printer names given here are the ones the printer dialog lists.
  FakePrinters printers{{"Laser in Room 204", "PDF File"}};
  FixedClock clock{2026, 12, 16, 14, 7, 9};
  std::string pdfFile;
  Form3 printer(Form3Services{ui, printers, clock, pdfFile});
  EXPECT_EQ(Joined(ProblemsOf(printer, {}, "form3")), "");
  Form6 posting;
  posting.tag = "";
  EXPECT_EQ(Joined(ProblemsOf(posting, {}, "form6")), "");
}

TEST(CaptionFitHostTest, TheAuthenticateDialogInEachMode) {
  const char* requests[] = {
      "Enter Access PIN,NoLock,GetPassword,",
      "Create/Change Instructor Access PIN (8-12 digits),NoLock,SetPassword,Username,",
      "Enter your Username and Password for UBM authentication,Lock,,,,"};
  for (const char* request : requests) {
    ScriptedUi ui;
    Form8 form(ui);
    form.tag = request;
    // The first 12 characters of the cleaned request still tell the three requests apart.
    EXPECT_EQ(Joined(ProblemsOf(form, {}, "form8_" + ShotName(request).substr(0, 12))), "")
        << request;
  }
}

TEST(CaptionFitHostTest, TheSenderWithItsLongestReport) {
  FixedClock clock{2026, 12, 16, 14, 7, 9};
  SmtpSettings settings;
  Form4 form(Form4Services{clock, QtSmtpSockets(), settings, "Velmar System - demo.vlm"});
  form.tag = "";
  // The callback puts long texts into the sender's labels after loading, so they are measured at
  // their longest.
  const std::vector<std::string> problems = ProblemsOf(
      form,
      [](Form& f) {
        f.Ctl("Label1", 1).caption = "mathieu.delacroix@students.example.org";
        f.Ctl("Label2").caption =
            "Fatal Error..\r\nMail files sent: 1200 (1200 not renamed)\r\n"
            "Mail files remaining: 1300\r\nMail send errors: 1\r\n";
        f.Ctl("Label3").caption = "Mail copies folder: /home/kquill/marks/mailfolder12";
      },
      "form4");
  EXPECT_EQ(Joined(problems), "");

  // Every text the one-line box shows after a failure, but a server's own reply.
  const char* failures[] = {"Mail Service Not Available..send halted",
                            "Fatal Mail Error..send halted",
                            "Mail Request Unreadable..send halted",
                            "Invalid recipient address..message not sent",
                            "Mail file could not be read..message not sent",
                            "Attachment could not be read..message not sent",
                            "Connection is forcefully rejected",
                            "Authoritative answer: Host not found",
                            "Connection timed out",
                            "Connection closed by the mail server",
                            "Secure connection failed: certificate not trusted",
                            "Secure connection failed: wrong host name",
                            "Secure connection failed: certificate expired",
                            "Secure connection failed: certificate not yet valid",
                            "Secure connection failed: certificate refused",
                            "Secure connection failed: handshake failed"};
  int shot = 0;
  for (const char* failure : failures) {
    // A fresh form is loaded for each failure, with only the one-line label changed.
    Form4 shown(Form4Services{clock, QtSmtpSockets(), settings, "Velmar System - demo.vlm"});
    shown.tag = "";
    const std::vector<std::string> cut = ProblemsOf(
        shown, [&](Form& f) { f.Ctl("Label1", 1).caption = failure; },
        "form4_failure" + std::to_string(++shot));
    EXPECT_EQ(Joined(cut), "");
  }
}

TEST(CaptionFitHostTest, TheComposeDialogAndTheCsvColumnChoice) {
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  Form5 compose(Form5Services{ui, dialogs, "Velmar System - demo.vlm"});
  // The compose form reads its request from the encoded tag.
  compose.tag = ComposeMailRequest{"/tmp/", "Yes", "Kim Quill <kquill@uni.example.org>",
                                   "Demo 101 Introduction to Statistics"}
                    .Encode();
  EXPECT_EQ(Joined(ProblemsOf(compose, {}, "form5")), "");

  QTemporaryDir dir;
  const std::string csv = (dir.path() + "/marks.csv").toStdString();
  {
    // Binary mode keeps the \r\n line ends as written; the inner block closes the file before the
    // form reads it.
    std::ofstream out(csv, std::ios::binary);
    out << "Student Number,Last Name,First Name,Assignment 1 (out of 20),Midterm Exam Total\r\n"
           "301001733,Abara,Chidi,17,40\r\n";
  }
  Form7 choice(ui);
  // The column choice form reads its request from the composed tag naming the student-number key,
  // the CSV file and a temporary file in the same folder.
  choice.tag =
      CsvColumnRequest{kCsvKeyStudentNumber, csv, dir.path().toStdString() + "/p.tmp"}.Compose();
  EXPECT_EQ(Joined(ProblemsOf(choice, {}, "form7")), "");
}

// The main window at its smallest and on a large screen, in the views with and without the
// statistics: its labels with the demo class's titles, the code picker with each code, and the
// names the grid draws in its panes, which must show whole inside their cells.
class MainWindowCaptionFitTest : public Form1HostTest {
 protected:
  // What of `texts` (rows 1 on) does not show whole in a cell of `width` twips of pane `pane`:
  // the names are drawn right-aligned 50 twips inside the cell's right edge, the headings
  // 50 twips right of its left edge.
  static std::vector<std::string> CutNames(Form1& f, int pane, const TextTable& texts,
                                           const std::vector<float>& widths) {
    // Text is measured on a canvas of the form in the measuring font, so widths come out in the
    // form's twips.
    Surface& measure = f.Ctl("Picture9").Canvas();
    measure.SetFont(MeasureFont());
    std::vector<std::string> cut;
    for (int r = 1; r <= texts.Rows(); ++r) {
      for (int c = 1; c <= texts.Columns(); ++c) {
        const std::string& text = texts(r, c);
        // Column c of the table takes the (c-1)th width.
        const float width = widths[static_cast<std::size_t>(c - 1)];
        // The 50 twips of inset are added to the text's width before comparing with the cell's
        // width.
        const double needed = measure.TextWidth(text) + 50;
        if (!text.empty() && needed > width) {
          cut.push_back("Picture1(" + std::to_string(pane) + ") \"" + text +
                        "\": " + std::to_string(static_cast<int>(needed)) + " twips in " +
                        std::to_string(static_cast<int>(width)));
        }
      }
    }
    return cut;
  }
};

TEST_F(MainWindowCaptionFitTest, EveryTextFitsAtTheSmallestSizeAndOnALargeScreen) {
  struct Case {
    int width;
    int height;
    int view;
  };
  const Case cases[] = {{640, 553, View::GridOnly},
                        {640, 553, View::GridWithStatistics},
                        {3840, 2160, View::GridWithStatistics}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " view " +
                 std::to_string(c.view));
    // Dropping the previous host makes each case start from a freshly made form.
    host_.reset();
    Form1& f = MakeForm();
    ShowOnHost(f);
    host_->actionOf("ViewDisplay", c.view)->trigger();
    host_->window()->resize(c.width, c.height);
    const double tpp = host_->twipsPerPixel();
    // The form's width is in twips: the wait ends once it reaches the requested pixel width, less
    // 10 pixels, converted with the host's twips per pixel, or fails after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.width >= (c.width - 10) * tpp; }, 10000))
        << "the window did not grow: " << f.width;
    f.Ctl("Label1", 0).caption = "Demo 101 Introduction to Statistics";
    f.Ctl("Label1", 1).caption = "Dr. Morgan Ellery";
    f.Ctl("Label1", 2).caption = "Registrar Code: DEMO-101-2026W";
    f.Ctl("Label1", 3).caption = "Number\r\nof\r\nStudents\r\n\r\n40";
    // Hidden controls are skipped by FitCheck, so these two are made visible to be measured.
    f.Ctl("Label1", 4).visible = true;
    Control& picker = f.Ctl("List1");
    picker.visible = true;
    // Sync carries the captions and visibility set above over to the widgets.
    host_->Sync();
    // The code picker is expected to hold 14 codes, each checked against its width.
    EXPECT_EQ(picker.list.size(), 14u);
    EXPECT_EQ(Joined(FitCheck(f, *host_).Problems()), "");

    std::vector<float> infoWidths;
    for (int k = 1; k <= 6; ++k) {
      // Each of the six columns of pane 6 is as wide as its right edge less its left edge.
      infoWidths.push_back(f.Panes.InfoColRight[k] - f.Panes.InfoColLeft[k]);
    }
    EXPECT_EQ(Joined(CutNames(f, 6, StudentHeadingsTable(), infoWidths)), "");
    // The statistics panes are only checked in the view that shows them.
    if (c.view == View::GridWithStatistics) {
      EXPECT_EQ(Joined(CutNames(f, 5, StatNamesTable(), {f.Panes.PaneColWidth[5]})), "");
      EXPECT_EQ(Joined(CutNames(f, 7, GraphNamesTable(), {f.Panes.PaneColWidth[5]})), "");
    }
  }
}

}  // namespace
}  // namespace velmar
