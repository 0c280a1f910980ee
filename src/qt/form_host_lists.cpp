// The form host's widgets for list boxes and combo boxes.

#include "qt/form_host_impl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "qt/qt_text.h"

namespace velmar {

namespace {

// The row the user chose: the selected one, or -1.
int ChosenRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.front());
}

}  // namespace

QWidget* FormHost::Impl::CreateListWidget(Entry& e, QWidget* parent) {
  Control& c = *e.control;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // A list box scrolls its rows up and down only; it never grows a horizontal bar.
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
      list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      list->setUniformItemSizes(true);
      list->setTextElideMode(Qt::ElideNone);
      // A click on its scroll bar gives the list the focus, so the arrow keys go on from there.
      list->verticalScrollBar()->setFocusProxy(list);
      list->verticalScrollBar()->setFocusPolicy(Qt::ClickFocus);
      // The choice is the selected row, never merely the current one: Qt makes the first row
      // current, unselected, when a list without a choice takes the focus from the keyboard.
      QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, &e, list] {
        if (syncing) {
          return;
        }
        const int row = ChosenRow(*list);
        if (row < 0) {
          // A list box keeps its choice: a Ctrl+click cannot take it away.
          if (e.control->listIndex >= 0) {
            syncing = true;
            list->setCurrentRow(e.control->listIndex);
            syncing = false;
          }
          return;
        }
        if (row == e.control->listIndex) {
          return;
        }
        e.control->listIndex = row;
        e.last.listIndex = row;
        Dispatch([&] { form.Click(e.control->name, e.control->index); });
      });
      QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this, &e] {
        Dispatch([&] { form.DblClick(e.control->name, e.control->index); });
      });
      // The rows scrolled by the user (not by a sync) raise Scroll.
      QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this, &e] {
        if (syncing) {
          return;
        }
        Dispatch([&] { form.Scroll(e.control->name, e.control->index); });
      });
      Register(e, list->viewport());
      w = list;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(c.comboStyle != 2);
      combo->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(combo, &QComboBox::activated, combo, [this, &e, combo](int row) {
        if (syncing) {
          return;
        }
        e.control->listIndex = row;
        e.control->text = FromQString(combo->itemText(row));
        e.last.listIndex = row;
        e.last.text = e.control->text;
        Dispatch([&] { form.Click(e.control->name, e.control->index); });
      });
      if (combo->lineEdit()) {
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [this, &e](const QString& text) {
                           if (syncing) {
                             return;
                           }
                           e.control->text = FromQString(text);
                           e.last.text = e.control->text;
                           Dispatch([&] { form.Change(e.control->name, e.control->index); });
                         });
        Register(e, combo->lineEdit());
      }
      w = combo;
      break;
    }
    default:
      break;
  }
  return w;
}

void FormHost::Impl::SyncListWidget(Entry& e) {
  Control& c = *e.control;
  Control& last = e.last;
  QWidget* w = e.widget;
  switch (c.kind) {
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      if (e.fresh || c.list != last.list) {
        list->clear();
        for (const std::string& item : c.list) {
          list->addItem(ToQString(item));
        }
        list->setCurrentRow(-1);
      }
      if (ChosenRow(*list) != c.listIndex || list->currentRow() != c.listIndex) {
        list->setCurrentRow(c.listIndex);
        if (c.listIndex < 0) {
          list->clearSelection();
        }
      }
      // A list box shows whole rows only: it ends under the last row that fits whole.
      int height = e.geometry.height();
      if (list->count() > 0) {
        const int frame = 2 * list->frameWidth();
        const int row = list->sizeHintForRow(0);
        const int inner = height - frame;
        if (row > 0 && inner > row) {
          height = frame + inner / row * row;
        }
      }
      if (list->height() != height) {
        list->resize(list->width(), height);
      }
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(w);
      if (e.fresh || c.list != last.list) {
        combo->clear();
        for (const std::string& item : c.list) {
          combo->addItem(ToQString(item));
        }
        combo->setCurrentIndex(-1);
      }
      if (combo->currentIndex() != c.listIndex) {
        combo->setCurrentIndex(c.listIndex);
      }
      if (combo->isEditable() && FromQString(combo->currentText()) != c.text) {
        combo->setEditText(ToQString(c.text));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace velmar
