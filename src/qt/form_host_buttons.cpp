// The form host's widgets for command buttons, check boxes, option buttons and frames.

#include "qt/form_host_impl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "qt/qt_text.h"

namespace velmar {

// Builds the Qt widget for the button family and returns nullptr for any other kind. The handlers
// capture the entry by reference, which stays valid because each entry lives in its own unique_ptr
// in the entries map.
QWidget* FormHost::Impl::CreateButtonWidget(Entry& e, QWidget* parent) {
  Control& c = *e.control;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      // Turned off so the button never reacts to Enter by itself; HandleKey decides whether Enter
      // clicks the focused button or the default one.
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, button, [this, &e] {
        Dispatch([&] { form.Click(e.control->name, e.control->index); });
      });
      w = button;
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      QObject::connect(box, &QCheckBox::clicked, box, [this, &e](bool checked) {
        // Clicks that arrive while a sync is running are ignored, so the widget never writes back
        // into the control while it is being updated from it.
        if (syncing) {
          return;
        }
        e.control->value = checked ? 1 : 0;
        // Copying the value into last as well means the next sync sees no change and does not push
        // it back to the box.
        e.last.value = e.control->value;
        Dispatch([&] { form.Click(e.control->name, e.control->index); });
      });
      w = box;
      break;
    }
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(parent);
      // Qt does not uncheck the sibling options; whether an option shows as checked depends only
      // on its control's value, through SyncButtonWidget.
      option->setAutoExclusive(false);
      QObject::connect(option, &QRadioButton::clicked, option, [this, &e] {
        if (syncing) {
          return;
        }
        // A click on the chosen option raises Click again: the forms act on every click.
        Dispatch([&] {
          if (e.control->value != 0) {
            form.Click(e.control->name, e.control->index);
          } else {
            // An option that is not chosen yet changes its value through the form rather than
            // directly on the control.
            form.SetValue(*e.control, 1);
          }
        });
      });
      w = option;
      break;
    }
    case ControlKind::Frame:
      w = new QGroupBox(parent);
      break;
    default:
      break;
  }
  return w;
}

void FormHost::Impl::SyncButtonWidget(Entry& e) {
  Control& c = *e.control;
  Control& last = e.last;
  QWidget* w = e.widget;
  switch (c.kind) {
    case ControlKind::CommandButton: {
      auto* button = static_cast<QPushButton*>(w);
      if (e.fresh || c.caption != last.caption) {
        button->setText(ToQString(c.caption));
      }
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(w);
      if (e.fresh || c.caption != last.caption) {
        box->setText(ToQString(c.caption));
      }
      // Value 1 is checked, 2 is grey, and any other value (0, or an unexpected 3) is unchecked.
      Qt::CheckState state = c.value == 1   ? Qt::Checked
                             : c.value == 2 ? Qt::PartiallyChecked
                                            : Qt::Unchecked;
      // Compares against the widget itself rather than last, so a user click the form did not keep
      // is undone here.
      if (box->checkState() != state) {
        // Tristate is on only while the value is 2, so user clicks on a box at 0 or 1 toggle
        // between just two states.
        box->setTristate(c.value == 2);
        box->setCheckState(state);
      }
      break;
    }
    case ControlKind::OptionButton: {
      auto* option = static_cast<QRadioButton*>(w);
      if (e.fresh || c.caption != last.caption) {
        option->setText(ToQString(c.caption));
      }
      if (option->isChecked() != (c.value != 0)) {
        option->setChecked(c.value != 0);
      }
      break;
    }
    case ControlKind::Frame: {
      auto* frame = static_cast<QGroupBox*>(w);
      if (e.fresh || c.caption != last.caption) {
        frame->setTitle(ToQString(c.caption));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace velmar
