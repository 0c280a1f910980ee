/*
 * Tests QtUi's blocking dialogs and helpers, and QtDialogRunner. A dialog test first calls
 * WhenModal, which queues a zero-delay timer; the timer fires inside the event loop of the dialog
 * the next blocking call shows, finds the active modal window, checks it and answers it, and the
 * blocking call then returns the value the test checks. Other cases cover tab-separated message
 * text shown as a table, file dialog filters and non-ASCII paths, the nested busy cursor and
 * running pending events.
 */
#include "qt/qt_ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "qt/form_host.h"
#include "qt/page_surface.h"
#include "qt/qt_dialog_runner.h"
#include "qt_test_app.h"
#include "velmar/exchange/pairs/dpc_load.h"
#include "velmar/exchange/registrar/registrar_load.h"
#include "velmar/reports/statistics_file.h"
#include "velmar/window/commands/file_commands.h"
#include "velmar/window/csv/csv_commands.h"

namespace velmar {
namespace {

// Runs `act` on the modal window once it is up.
void WhenModal(std::function<void(QWidget*)> act) {
  // A zero-delay timer fires only once control reaches an event loop, and the next loop to run is
  // the one the blocking dialog call starts, so the window is up by then.
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(modal);
  });
}

// Removes the '&' mnemonic markers so "&Yes" compares equal to "Yes"; all the box's buttons sit in
// its QDialogButtonBox.
QStringList ButtonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons()) {
    texts << b->text().remove('&');
  }
  return texts;
}

// Gives nullptr when no button has that text.
QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons()) {
    if (b->text().remove('&') == text) {
      return b;
    }
  }
  return nullptr;
}

// style is the code passed to MessageBox; answer is the number it must return.
struct BoxCase {
  int style;
  QStringList buttons;
  QMessageBox::Icon icon;
  const char* action;  // "Esc", "close", or a button to click
  int answer;
};

// The low part of the style picks the buttons (0 OK, 1 OK and Cancel, 3 Yes, No and Cancel, 4 Yes
// and No), and 16, 32, 48 or 64 adds the critical, question, warning or information icon. Answers
// are OK 1, Cancel 2, Yes 6 and No 7, so 3 + 32 with No clicked gives 7, and Esc on 1 gives
// Cancel's 2.
TEST(QtUi, MessageBoxesByStyleCode) {
  TestApp();
  const std::vector<BoxCase> cases = {
      {0, {"OK"}, QMessageBox::NoIcon, "Esc", 1},
      {0 + 64, {"OK"}, QMessageBox::Information, "OK", 1},
      {1, {"OK", "Cancel"}, QMessageBox::NoIcon, "Esc", 2},
      {1 + 48, {"OK", "Cancel"}, QMessageBox::Warning, "close", 2},
      {3, {"Yes", "No", "Cancel"}, QMessageBox::NoIcon, "Esc", 2},
      {3 + 32, {"Yes", "No", "Cancel"}, QMessageBox::Question, "No", 7},
      {4 + 16, {"Yes", "No"}, QMessageBox::Critical, "Yes", 6},
      // Without Cancel, Esc and the close box do nothing; only a button answers.
      {4, {"Yes", "No"}, QMessageBox::NoIcon, "Esc", 7},
      {4, {"Yes", "No"}, QMessageBox::NoIcon, "close", 7},
  };
  // One QtUi serves every case in turn.
  QtUi ui;
  for (const BoxCase& c : cases) {
    // Set by the timer, proving a box really came up for this case.
    bool seen = false;
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->windowTitle(), "Velmar System");
      // The CRLF passed in is shown as a single line feed.
      EXPECT_EQ(box->text(), "Line one\nLine two");
      EXPECT_EQ(box->icon(), c.icon) << c.style;
      EXPECT_EQ(ButtonTexts(box).size(), c.buttons.size()) << c.style;
      for (const QString& b : c.buttons) {
        EXPECT_NE(ButtonNamed(box, b), nullptr) << c.style << " " << b.toStdString();
      }
      // The first button is the default.
      EXPECT_EQ(box->defaultButton(), ButtonNamed(box, c.buttons.front())) << c.style;
      QString action = c.action;
      if (action == "Esc" || action == "close") {
        if (action == "Esc") {
          QTest::keyClick(box, Qt::Key_Escape);
        } else {
          box->close();
        }
        // A box whose only button is OK treats Esc and close like Cancel and closes with OK's
        // answer, 1; a Yes/No box ignores both and stays visible.
        bool hasCancel = c.buttons.contains("Cancel") || c.buttons.size() == 1;
        EXPECT_EQ(box->isVisible(), !hasCancel) << c.style << " " << c.action;
        if (box->isVisible()) {
          ButtonNamed(box, "No")->click();  // it had no Cancel: answer No
        }
      } else {
        ButtonNamed(box, action)->click();
      }
    });
    // Blocks until the box closes; the timer queued just before answers it.
    EXPECT_EQ(ui.MessageBox("Line one\r\nLine two", c.style, "Velmar System"), c.answer)
        << c.style << " " << c.action;
    EXPECT_TRUE(seen);
  }
}

// The career-code profile's TAB-separated columns line up: each column starts at one place in
// every row, whatever the widths of the words before it.
TEST(QtUi, TabSeparatedLinesShowAsColumns) {
  TestApp();
  QtUi ui;
  QString shown;
  Qt::TextFormat format = Qt::PlainText;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    box->button(QMessageBox::Ok)->click();
  });
  // Besides the tabs, the text holds a blank line and the characters <, > and &, which must come
  // back as cell text rather than be read as HTML.
  ui.MessageBox("Career Codes\tCount\tPercentage\r\n\r\nBSC\t12\t30%\r\nBENG<MINR> & X\t3\t8%\r\n",
                64, "Velmar System");
  // Tab-separated text is shown as rich text, an HTML table.
  ASSERT_EQ(format, Qt::RichText);
  QTextDocument document;
  document.setHtml(shown);
  // Parsing the shown HTML gives the table and its layout; the wide text width keeps cells from
  // wrapping.
  document.setTextWidth(2000);
  QTextTable* table = nullptr;
  // Keeps the first child frame that is a table.
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    table = table ? table : qobject_cast<QTextTable*>(frame);
  }
  ASSERT_NE(table, nullptr) << shown.toStdString();
  // Selects from the cell's first to its last cursor position and returns that text.
  auto text = [&](int row, int column) {
    QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().toStdString();
  };
  // The x position where the cell's first paragraph is laid out.
  auto left = [&](int row, int column) {
    return document.documentLayout()
        ->blockBoundingRect(table->cellAt(row, column).firstCursorPosition().block())
        .left();
  };
  // Row 1 is the empty line between header and data, so BSC is row 2 and its count 12 is at (2,
  // 1).
  EXPECT_EQ(text(0, 0), "Career Codes");
  EXPECT_EQ(text(2, 1), "12");
  EXPECT_EQ(text(3, 0), "BENG<MINR> & X");
  EXPECT_EQ(text(3, 2), "8%");
  // Columns 1 and 2 each start at the same x in rows 2 and 3 as in the header row.
  for (int column : {1, 2}) {
    EXPECT_EQ(left(2, column), left(0, column)) << column;
    EXPECT_EQ(left(3, column), left(0, column)) << column;
  }
  // Column 2 starts to the right of column 1.
  EXPECT_LT(left(0, 1), left(0, 2));
}

TEST(QtUi, BoxWithoutTitleGetsTheApplicationTitle) {
  TestApp();
  QtUi ui;
  WhenModal([](QWidget* modal) {
    // An empty title gives the box kApplicationTitle.
    EXPECT_EQ(modal->windowTitle(), QString(kApplicationTitle));
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  // Clicking OK answers 1.
  EXPECT_EQ(ui.MessageBox("PIN must be numeric only", 64, ""), 1);
}

TEST(QtUi, InputBoxGivesTheTextOrEmptyOnCancel) {
  TestApp();
  QtUi ui;
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // InputBox's third argument is the text shown when the box opens.
    EXPECT_EQ(dialog->textValue(), "A");
    dialog->setTextValue("Quill");
    dialog->accept();
  });
  EXPECT_EQ(ui.InputBox("Column letter?", "Velmar System", "A"), "Quill");
  WhenModal([](QWidget* modal) { qobject_cast<QInputDialog*>(modal)->reject(); });
  // A cancelled box gives the empty string.
  EXPECT_EQ(ui.InputBox("Column letter?", "Velmar System", "A"), "");
}

TEST(QtUi, TheInputBoxHoldsAnOrdinaryEMailAddressWhole) {
  TestApp();
  QtUi ui;
  int room = 0;
  int needed = 0;
  WhenModal([&](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Width in pixels of the default text in the edit's own font.
    needed = edit->fontMetrics().horizontalAdvance(edit->text());
    // The line edit keeps 2 pixels each side inside its frame.
    room = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    qobject_cast<QInputDialog*>(modal)->reject();
  });
  ui.InputBox("Edit E-mail Address for:\r\n\r\nDelacroix,Mathieu", "",
              "mathieu.delacroix@students.example.org");
  // A zero width would mean no text was measured.
  EXPECT_GT(needed, 0);
  EXPECT_LE(needed, room);
}

TEST(QtUi, FileAndFolderDialogs) {
  TestApp();
  QtUi ui;
  QTemporaryDir dir;
  QString folder = dir.path() + "/";
  FileDialogRequest request;
  request.title = "Save VLM File";
  request.initialFolder = folder.toStdString();
  request.fileName = "class.vlm";
  request.filter = "VLM Files (*.vlm *.VLM);;All (*)";
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // SaveFileName opens the dialog in save mode.
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  // Accepted unchanged, the dialog gives the initial folder joined with the proposed file name.
  EXPECT_EQ(ui.SaveFileName(request), (folder + "class.vlm").toStdString());
  WhenModal([](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
  // A rejected dialog gives the empty string.
  EXPECT_EQ(ui.OpenFileName(request), "");
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    dialog->setDirectory(dir.path());
    // Chooses the temporary folder itself.
    dialog->selectFile(dir.path());
    QMetaObject::invokeMethod(dialog, "accept");
  });
  std::string chosen = ui.BrowseFolder("Photo folder");
  ASSERT_FALSE(chosen.empty());
  // A chosen folder comes back with a trailing slash.
  EXPECT_EQ(chosen.back(), '/');
}

// Each filter of the program's file dialogs shows once, as its own text: the patterns after it
// are not shown again beside it.
TEST(QtUi, FileDialogFiltersShowTheirTextsOnce) {
  TestApp();
  QtUi ui;
  QTemporaryDir dir;
  struct Case {
    const char* filter;
    QStringList shown;
  };
  // Each case lists, in order, the entries the file-type box must show.
  const std::vector<Case> cases = {
      {kGradebookFileFilter, {"VLM Files (*.vlm)", "All (*.*)"}},
      {kRegistrarListFilter, {"(*.rcl)", "(*.*)"}},
      {kDpcFileFilter, {"(*.dpc)", "(*.csv)", "(*.txt)", "(*.*)"}},
      {kCsvFileFilter, {"(*.csv)", "(*.*)"}},
      {kStatisticsFileFilter, {"HTML Files (*.html)", "All (*.*)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    FileDialogRequest request;
    request.title = "Open";
    request.initialFolder = dir.path().toStdString() + "/";
    request.filter = c.filter;
    QStringList shown;
    WhenModal([&](QWidget* modal) {
      // The dialog's child combo box with this object name holds the filter entries as shown to
      // the user.
      auto* types = modal->findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(types, nullptr);
      for (int k = 0; k < types->count(); ++k) {
        shown << types->itemText(k);
      }
      qobject_cast<QFileDialog*>(modal)->reject();
    });
    ui.OpenFileName(request);
    // Joined into one string so a mismatch prints both lists whole.
    EXPECT_EQ(shown.join(" | ").toStdString(), c.shown.join(" | ").toStdString());
  }
}

// Paths are the file system's bytes: a folder named "Noël" comes back as its UTF-8 bytes, not
// as the 1252 byte 0xEB, and a PDF written there lands in that folder.
TEST(QtUi, DialogPathsAreTheFileSystemsBytes) {
  TestApp();
  QtUi ui;
  QTemporaryDir dir;
  // A folder whose name holds a non-ASCII letter as UTF-8 bytes, written with a trailing slash.
  const std::string folder = dir.path().toStdString() + "/No\xC3\xABl/";
  std::filesystem::create_directory(folder);
  FileDialogRequest request;
  request.initialFolder = folder;
  request.fileName = folder + "list.pdf";
  request.filter = "PDF Files (*.pdf);;All (*)";
  WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept"); });
  const std::string chosen = ui.SaveFileName(request);
  // The returned path carries exactly the bytes of the folder name.
  EXPECT_EQ(chosen, folder + "list.pdf");

  // The PDF target asks the callback for its output path; the file must appear at exactly the path
  // the dialog returned.
  QtPageSurface page(kPdfPrinterName, [&] { return chosen; });
  page.Print({"Noel"});
  page.EndDoc();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "list.pdf"));

  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    dialog->setDirectory(dir.path());
    // The selection is made from the same bytes decoded as UTF-8.
    dialog->selectFile(dir.path() + QString::fromUtf8("/No\xC3\xABl"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  // The folder comes back as its UTF-8 bytes with a trailing slash.
  EXPECT_EQ(ui.BrowseFolder("Photo folder"), folder);
}

TEST(QtUi, HourglassCountsNestedGuards) {
  TestApp();
  QtUi ui;
  {
    BusyCursor outer(ui);
    {
      BusyCursor inner(ui);
      // Each live guard adds one to the depth.
      EXPECT_EQ(ui.BusyDepth(), 2);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // After the inner guard ends, the outer one still holds the wait cursor.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  // The last guard's end removes the override cursor.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  try {
    BusyCursor guard(ui);
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  // Unwinding the exception runs the guard's destructor, which ends the busy state.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ui.SetBusy(false);  // one too many ends changes nothing
  EXPECT_EQ(ui.BusyDepth(), 0);
}

TEST(QtUi, PendingEventsRunAndWindowsCatchUp) {
  TestApp();
  QtUi ui;
  // A form with one label, shown as Qt widgets by FormHost.
  Form form("FormP");
  form.width = 3000;
  form.height = 2000;
  auto& label = form.Add(ControlKind::Label, "Label1");
  label.SetBounds(0, 0, 1500, 300);
  FormHost host(form);
  host.Show();
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  // Changed after the window is shown; the widget shows the new caption only once pending events
  // run.
  label.caption = "Working";
  // Runs the queued timer and brings the shown widgets up to date with the form.
  ui.ProcessPendingEvents();
  EXPECT_TRUE(ran);
  EXPECT_EQ(qobject_cast<QLabel*>(host.widgetOf("Label1"))->text(), "Working");
}

// A dialog that answers with its request turned round.
class EchoDialog : public Form {
 public:
  // Form 9, a fixed-size window with one Ok button named Command2.
  EchoDialog() : Form("Form9") {
    fixedSize = true;
    auto& ok = Add(ControlKind::CommandButton, "Command2", 0);
    ok.SetBounds(120, 120, 1200, 375);
    ok.caption = "Ok";
  }
  void Form_Load() override {
    caption = "Authenticate";
    // The incoming tag is the request; putting "CANCEL" in its place means any close other than
    // through the button leaves that answer.
    request = tag;
    tag = "CANCEL";
  }
  void Click(const std::string& control, int) override {
    if (control == "Command2") {
      // The answer is the request with "ANSWER " in front; RequestUnload then closes the dialog.
      tag = "ANSWER " + request;
      RequestUnload();
    }
  }
  std::string request;
};

TEST(QtDialogRunner, ShowsTheFormModallyAndHandsBackItsTag) {
  TestApp();
  // The first function maps a form number to a new form, giving nullptr for any number but 9.
  QtDialogRunner runner(
      [](int n) -> std::unique_ptr<Form> {
        return n == 9 ? std::make_unique<EchoDialog>() : nullptr;
      },
      [] { return nullptr; });
  WhenModal([](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Authenticate");
    modal->findChild<QPushButton*>()->click();
  });
  std::string tag = "Enter Access PIN,NoLock,GetPassword,";
  // ShowForm hands the tag to the form, shows it modally and writes the form's final tag back into
  // the argument.
  runner.ShowForm(9, tag);
  EXPECT_EQ(tag, "ANSWER Enter Access PIN,NoLock,GetPassword,");

  // Closing the window any other way leaves what the dialog put there first.
  WhenModal([](QWidget* modal) { modal->close(); });
  tag = "request";
  runner.ShowForm(9, tag);
  EXPECT_EQ(tag, "CANCEL");

  // A number with no form behind it throws std::out_of_range.
  EXPECT_THROW(runner.ShowForm(4, tag), std::out_of_range);
}

}  // namespace
}  // namespace velmar
