// The form host's menu bar: one action per entry, a menu per entry with children, kept in step
// with the entries' captions, checks, shortcuts and states.

#include "qt/form_host_impl.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "qt/qt_text.h"

namespace velmar {

void FormHost::Impl::BuildMenu(MenuItem* item, QMenu* parentMenu) {
  if (item->IsSeparator()) {
    QAction* separator = parentMenu->addSeparator();
    actions[item] = separator;
    return;
  }
  if (!item->children.empty() || !item->parent) {
    QMenu* menu = parentMenu ? parentMenu->addMenu(ToQString(item->caption))
                             : window->menuBar()->addMenu(ToQString(item->caption));
    menus[item] = menu;
    actions[item] = menu->menuAction();
    menu->installEventFilter(filter.get());
    // Opening a menu is its Click.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [this, item] { Dispatch([&] { form.Click(item->name, item->index); }); });
    for (MenuItem* child : item->children) {
      BuildMenu(child, menu);
    }
    return;
  }
  QAction* action = parentMenu->addAction(ToQString(item->caption));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, action,
                   [this, item] { Dispatch([&] { form.Click(item->name, item->index); }); });
  actions[item] = action;
}

void FormHost::Impl::SyncMenus() {
  for (auto& [item, action] : actions) {
    if (action->isVisible() != item->visible) {
      action->setVisible(item->visible);
    }
    if (action->isEnabled() != item->enabled) {
      action->setEnabled(item->enabled);
    }
    if (item->IsSeparator()) {
      continue;
    }
    QString caption = ToQString(item->caption);
    if (action->text() != caption) {
      action->setText(caption);
    }
    if (!menus.count(item)) {
      if (action->isCheckable() != item->checked) {
        action->setCheckable(item->checked);
      }
      if (action->isChecked() != item->checked) {
        action->setChecked(item->checked);
      }
      QKeySequence shortcut = QKeySequence::fromString(QString::fromLatin1(item->shortcut.c_str()));
      if (action->shortcut() != shortcut) {
        action->setShortcut(shortcut);
      }
    }
  }
}

bool FormHost::Impl::MatchesMenuShortcut(QKeyEvent* event) const {
  QKeySequence pressed(event->keyCombination());
  for (const auto& [item, action] : actions) {
    if (!action->shortcut().isEmpty() && action->isEnabled() &&
        action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
      return true;
    }
  }
  return false;
}

// An open menu takes every key, so the window's shortcuts never see F1 there; the help key runs
// its entry all the same, as it does anywhere else in the window.
bool FormHost::Impl::HelpKeyInMenu(QKeyEvent* event) {
  if (!event->matches(QKeySequence::HelpContents)) {
    return false;
  }
  QKeySequence pressed(event->keyCombination());
  for (const auto& [item, action] : actions) {
    if (menus.count(item) || !action->isEnabled() || !action->isVisible() ||
        action->shortcut().matches(pressed) != QKeySequence::ExactMatch) {
      continue;
    }
    for (const auto& [owner, menu] : menus) {
      if (menu->isVisible()) {
        menu->close();
      }
    }
    // After the menus are gone, as a click on the entry would be.
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    return true;
  }
  return false;
}

}  // namespace velmar
