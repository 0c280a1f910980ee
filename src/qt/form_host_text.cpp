// The form host's widgets for labels and text boxes, and the text selection it reads back before
// every event.

#include "qt/form_host_impl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

#include "qt/qt_text.h"

namespace velmar {

namespace {

// Labels show "&x" as x (the mnemonic) and "&&" as "&".
QString LabelText(const std::string& caption) {
  // Each '&' followed by another character is dropped and that character kept, so "&&" gives "&".
  // A trailing '&' stays. For example, "Save && &Exit" becomes "Save & Exit".
  QString in = ToQStringLf(caption), out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '&' && i + 1 < in.size()) {
      ++i;
    }
    out.append(in[i]);
  }
  return out;
}

// A value of 1 aligns right and 2 centres. Every other value, including out-of-range ones, aligns
// left.
Qt::Alignment AlignmentOf(int alignment) {
  switch (alignment) {
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

// Returns nullptr for kinds other than label and text box. A multi-line text box gets a
// QPlainTextEdit and a single-line one a QLineEdit.
QWidget* FormHost::Impl::CreateTextWidget(Entry& e, QWidget* parent) {
  Control& c = *e.control;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setWordWrap(true);
      // Plain text, so a caption is never read as rich text.
      label->setTextFormat(Qt::PlainText);
      w = label;
      break;
    }
    case ControlKind::TextBox:
      if (c.multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        // Tab moves the focus rather than inserting a tab character.
        edit->setTabChangesFocus(true);
        // The lambda holds the entry by reference, so the entry must outlive the edit widget.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, &e, edit] {
          // While the host is syncing (Sync and Build set this), text set by the host is not
          // reported back as a Change.
          if (syncing) {
            return;
          }
          e.control->text = FromQStringCrLf(edit->toPlainText());
          // Updating the snapshot too means the next sync finds no difference and does not write
          // the text back over the user's cursor.
          e.last.text = e.control->text;
          Dispatch([&] { form.Change(e.control->name, e.control->index); });
        });
        Register(e, edit->viewport());
        w = edit;
      } else {
        auto* edit = new QLineEdit(parent);
        // textEdited fires only for user edits, not for setText; the syncing check is a second
        // guard.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &e](const QString& text) {
          if (syncing) {
            return;
          }
          e.control->text = FromQString(text);
          e.last.text = e.control->text;
          Dispatch([&] { form.Change(e.control->name, e.control->index); });
        });
        w = edit;
      }
      break;
    default:
      break;
  }
  return w;
}

// Each property is pushed to the widget only on the first sync or when it differs from the last
// snapshot. The text is the exception: it is compared with the widget's own contents.
void FormHost::Impl::SyncTextWidget(Entry& e) {
  Control& c = *e.control;
  Control& last = e.last;
  QWidget* w = e.widget;
  switch (c.kind) {
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(w);
      if (e.fresh || c.caption != last.caption) {
        label->setText(LabelText(c.caption));
      }
      if (e.fresh || c.alignment != last.alignment) {
        label->setAlignment(AlignmentOf(c.alignment) | Qt::AlignTop);
      }
      if (e.fresh || c.borderStyle != last.borderStyle) {
        label->setFrameStyle(c.borderStyle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
      }
      break;
    }
    case ControlKind::TextBox:
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // setText puts the cursor at the end, so the selection of the model (the one read
        // before the event, or one asked for with the new text) is set again: a text the
        // program rewrites in place keeps the user's cursor.
        bool selectAgain = false;
        if (FromQString(edit->text()) != c.text) {
          edit->setText(ToQString(c.text));
          selectAgain = true;
        }
        if (e.fresh || c.passwordChar != last.passwordChar) {
          // Any non-empty password character switches to password echo; which character it is does
          // not matter.
          edit->setEchoMode(c.passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
        }
        if (e.fresh || c.locked != last.locked) {
          edit->setReadOnly(c.locked);
        }
        if (e.fresh || c.maxLength != last.maxLength) {
          // A zero or negative limit means 32767.
          edit->setMaxLength(c.maxLength > 0 ? c.maxLength : 32767);
        }
        if (e.fresh || c.alignment != last.alignment) {
          edit->setAlignment(AlignmentOf(c.alignment) | Qt::AlignVCenter);
        }
        if (e.fresh || c.borderStyle != last.borderStyle) {
          edit->setFrame(c.borderStyle != 0);
        }
        // Selection is applied only after the first sync. The clamps keep it inside the text: for
        // "abc", a start of 5 and a length of 2 give start 3 and length 0, and a start of 1 and a
        // length of 10 give length 2.
        if (!e.fresh &&
            (selectAgain || c.selStart != last.selStart || c.selLength != last.selLength)) {
          const int size = static_cast<int>(edit->text().size());
          const int start = std::clamp(c.selStart, 0, size);
          edit->setSelection(start, std::clamp(c.selLength, 0, size - start));
        }
      } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        if (FromQStringCrLf(edit->toPlainText()) != c.text) {
          edit->setPlainText(ToQStringLf(c.text));
        }
        if (e.fresh || c.locked != last.locked) {
          edit->setReadOnly(c.locked);
        }
        if (e.fresh || c.scrollBars != last.scrollBars) {
          // A value of 1 gives horizontal bars, 2 vertical and 3 both; any other value gives none.
          // Horizontal bars also turn wrapping off.
          bool vertical = c.scrollBars == 2 || c.scrollBars == 3;
          bool horizontal = c.scrollBars == 1 || c.scrollBars == 3;
          edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
          edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
          edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        }
        if (e.fresh || c.borderStyle != last.borderStyle) {
          edit->setFrameStyle(c.borderStyle ? QFrame::StyledPanel : QFrame::NoFrame);
        }
        if (!e.fresh && (c.selStart != last.selStart || c.selLength != last.selLength)) {
          // Positions count CR LF as two characters; the widget holds LF.
          std::string before = c.text.substr(0, std::min<size_t>(c.selStart, c.text.size()));
          std::string upto = c.text.substr(
              0, std::min<size_t>(static_cast<size_t>(c.selStart + c.selLength), c.text.size()));
          // For example, with text "a\r\nb" and a start of 3, before is "a\r\n", whose LF form
          // "a\n" puts the cursor at 2.
          QTextCursor cursor = edit->textCursor();
          cursor.setPosition(static_cast<int>(ToQStringLf(before).size()));
          cursor.setPosition(static_cast<int>(ToQStringLf(upto).size()), QTextCursor::KeepAnchor);
          edit->setTextCursor(cursor);
        }
      }
      break;
    default:
      break;
  }
}

// Stores each text box's selection in both the control and its snapshot, so the following
// SyncTextWidget sees no change and leaves the widget alone.
void FormHost::Impl::PullSelections() {
  for (auto& [control, entry] : entries) {
    if (control->kind != ControlKind::TextBox) {
      continue;
    }
    Control& c = *entry->control;
    if (auto* edit = qobject_cast<QLineEdit*>(entry->widget)) {
      // With nothing selected, the start is the cursor position and the length is 0.
      int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
      c.selStart = entry->last.selStart = start;
      c.selLength = entry->last.selLength = length;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(entry->widget)) {
      QTextCursor cursor = edit->textCursor();
      QString text = edit->toPlainText();
      // The ends are clamped to the text length before being counted back.
      int from = std::min(cursor.selectionStart(), static_cast<int>(text.size()));
      int to = std::min(cursor.selectionEnd(), static_cast<int>(text.size()));
      // Back to CR LF positions.
      int start = static_cast<int>(FromQStringCrLf(text.left(from)).size());
      // For example, with "a\nb" and the cursor after the LF, from is 2; the CR LF form of "a\n"
      // has 3 characters, so the start is 3.
      int end = static_cast<int>(FromQStringCrLf(text.left(to)).size());
      c.selStart = entry->last.selStart = start;
      c.selLength = entry->last.selLength = end - start;
    }
  }
}

}  // namespace velmar
