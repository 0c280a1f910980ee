#include "qt/qt_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "qt/form_host.h"
#include "qt/qt_text.h"

namespace velmar {

namespace {

QString TitleOf(const std::string& title) {
  return ToQString(title.empty() ? std::string(kApplicationTitle) : title);
}

// A box without a Cancel button cannot be closed or escaped except with OK alone.
class NoEscape : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      return true;
    }
    if (event->type() == QEvent::Close && watched == parent()) {
      if (!allowClose) {
        event->ignore();
        return true;
      }
    }
    return false;
  }
  bool allowClose = false;
};

// A text whose lines hold TABs (the career-code profile) shows as a table, so that its columns
// line up whatever the face's widths; any other text shows as it is.
void SetBoxText(QMessageBox& box, const QString& text) {
  if (!text.contains('\t')) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return;
  }
  const QStringList lines = text.split('\n');
  qsizetype columns = 1;
  for (const QString& line : lines) {
    columns = std::max(columns, line.count('\t') + 1);
  }
  QString html = "<table cellspacing=\"0\" cellpadding=\"1\">";
  for (const QString& line : lines) {
    html += "<tr>";
    if (!line.contains('\t')) {
      // A line of its own (a note under the table) spans the columns instead of widening one.
      html += QString("<td colspan=\"%1\" style=\"white-space:pre\">").arg(columns) +
              (line.isEmpty() ? QString("&nbsp;") : line.toHtmlEscaped()) + "</td></tr>";
      continue;
    }
    for (const QString& cell : line.split('\t')) {
      html += "<td style=\"padding-right:12px; white-space:pre\">" +
              (cell.isEmpty() ? QString("&nbsp;") : cell.toHtmlEscaped()) + "</td>";
    }
    html += "</tr>";
  }
  box.setTextFormat(Qt::RichText);
  box.setText(html + "</table>");
}

}  // namespace

QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal;
  }
  return QApplication::activeWindow();
}

int QtUi::MessageBox(const std::string& message, int style, const std::string& title) {
  // What the procedure changed so far shows behind the box.
  FormHost::SyncAll();
  QMessageBox box(DialogParent());
  box.setWindowTitle(TitleOf(title));
  SetBoxText(box, ToQStringLf(message));
  switch (style & 0x70) {
    case MsgStyle::kCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgStyle::kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgStyle::kExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgStyle::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    int answer;
  };
  std::vector<Choice> choices;
  switch (style & 0x7) {
    case MsgStyle::kOkCancel:
      choices = {{QMessageBox::Ok, MsgAnswer::kOk}, {QMessageBox::Cancel, MsgAnswer::kCancel}};
      break;
    case 2:
      choices = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
      break;
    case MsgStyle::kYesNoCancel:
      choices = {{QMessageBox::Yes, MsgAnswer::kYes},
                 {QMessageBox::No, MsgAnswer::kNo},
                 {QMessageBox::Cancel, MsgAnswer::kCancel}};
      break;
    case MsgStyle::kYesNo:
      choices = {{QMessageBox::Yes, MsgAnswer::kYes}, {QMessageBox::No, MsgAnswer::kNo}};
      break;
    case 5:
      choices = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, MsgAnswer::kCancel}};
      break;
    default:
      choices = {{QMessageBox::Ok, MsgAnswer::kOk}};
      break;
  }
  std::vector<QAbstractButton*> buttons;
  QAbstractButton* cancel = nullptr;
  for (const Choice& choice : choices) {
    QAbstractButton* b = box.addButton(choice.button);
    buttons.push_back(b);
    if (choice.answer == MsgAnswer::kCancel) {
      cancel = b;
    }
  }
  // The first button is the default unless the style names the second or third.
  size_t defaultIndex = static_cast<size_t>((style >> 8) & 0x3);
  if (defaultIndex >= buttons.size()) {
    defaultIndex = 0;
  }
  box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex]));
  NoEscape guard(&box);
  if (cancel) {
    box.setEscapeButton(cancel);
  } else if (buttons.size() == 1) {
    box.setEscapeButton(buttons.front());
  } else {
    box.installEventFilter(&guard);
  }
  box.exec();
  guard.allowClose = true;
  QAbstractButton* clicked = box.clickedButton();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] == clicked) {
      return choices[i].answer;
    }
  }
  // Closed without a button: Cancel when there is one, else the only button.
  return cancel ? MsgAnswer::kCancel : choices.front().answer;
}

std::string QtUi::InputBox(const std::string& prompt, const std::string& title,
                           const std::string& defaultAnswer) {
  FormHost::SyncAll();
  QInputDialog dialog(DialogParent());
  dialog.setWindowTitle(TitleOf(title));
  dialog.setLabelText(ToQStringLf(prompt));
  dialog.setTextValue(ToQString(defaultAnswer));
  dialog.setInputMode(QInputDialog::TextInput);
  // The box is as wide as its prompt, which leaves an ordinary e-mail address or path cut: the
  // answer box holds 48 average letters, or the whole default answer, within half the screen.
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    const QFontMetrics metrics(edit->font());
    int wanted = std::max(48 * metrics.averageCharWidth(),
                          metrics.horizontalAdvance(dialog.textValue()) + 16);
    if (const QScreen* screen = dialog.screen()) {
      wanted = std::min(wanted, screen->availableGeometry().width() / 2);
    }
    edit->setMinimumWidth(wanted);
  }
  if (dialog.exec() != QDialog::Accepted) {
    return "";
  }
  return FromQString(dialog.textValue());
}

namespace {

std::string RunFileDialog(const FileDialogRequest& request, bool save) {
  FormHost::SyncAll();
  QFileDialog dialog(DialogParent(), ToQString(request.title), PathToQString(request.initialFolder),
                     ToQString(request.filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // Each filter shows as its own text; the patterns it adds would repeat what the text says.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  if (!request.fileName.empty()) {
    dialog.selectFile(PathToQString(request.fileName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return "";
  }
  return PathFromQString(dialog.selectedFiles().front());
}

}  // namespace

std::string QtUi::OpenFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::string QtUi::SaveFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::string QtUi::BrowseFolder(const std::string& prompt) {
  FormHost::SyncAll();
  QFileDialog dialog(DialogParent(), ToQString(prompt));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return "";
  }
  std::string folder = PathFromQString(dialog.selectedFiles().front());
  if (folder.empty() || folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

void QtUi::SetBusy(bool busy) {
  if (busy) {
    if (busy_++ == 0) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
  } else if (busy_ > 0) {
    if (--busy_ == 0) {
      QApplication::restoreOverrideCursor();
    }
  }
}

void QtUi::ProcessPendingEvents() {
  FormHost::SyncAll();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace velmar
