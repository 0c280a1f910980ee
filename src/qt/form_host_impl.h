#pragma once

// The form host's inner parts, shared by its files: form_host.cpp (life cycle), _window (the
// window and its frame), _controls (a widget per control), _text, _buttons, _lists, _pictures
// and _bars (each family of control kinds), _menus, _input (keys and mouse) and _sync.

#include <QEvent>
#include <QMainWindow>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ui.h"
#include "qt/form_host.h"

class QEventLoop;
class QKeyEvent;
class QMenu;
class QMouseEvent;

namespace velmar {

// Every live host, for SyncAll.
std::set<FormHost*>& LiveHosts();

// The top-level window of a form.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(FormHost& host, QWidget* owner)
      : QMainWindow(owner, owner ? Qt::Window : Qt::WindowFlags()), host_(host) {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  FormHost& host_;
};

// The form's content area; it has no layout manager.
class FormCanvas : public QWidget {
 public:
  FormCanvas(FormHost& host, QWidget* parent) : QWidget(parent), host_(host) {}

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  FormHost& host_;
};

// Watches every control widget for keys, mouse buttons and focus.
class HostEventFilter : public QObject {
 public:
  explicit HostEventFilter(FormHost& host) : QObject(nullptr), host_(host) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormHost& host_;
};

struct FormHost::Impl {
  struct Entry {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    Control last;  // what was last shown (surface not kept)
    bool fresh = true;
    QRect geometry;
    bool pressed = false;
    bool doubleClicked = false;
    int valueAtPress = 0;
  };

  FormHost& host;
  Form& form;
  QWidget* owner;
  std::unique_ptr<Ui> ownUi;  // when the caller gave none
  Ui* ui;
  FormWindow* window = nullptr;
  FormCanvas* canvas = nullptr;
  std::unique_ptr<HostEventFilter> filter;
  std::map<const Control*, std::unique_ptr<Entry>> entries;
  std::map<const QObject*, Entry*> byWidget;  // the widget and its focus parts
  std::map<const MenuItem*, QAction*> actions;
  std::map<const MenuItem*, QMenu*> menus;
  bool syncing = false;
  int depth = 0;
  bool loadDone = false;
  bool unloading = false;
  bool closed = false;
  QEventLoop* modalLoop = nullptr;
  // What the window last showed of the form.
  bool formFresh = true;
  std::string lastCaption;
  QSize lastInner;
  QPoint lastPos;
  int lastState = 0;
  bool lastVisible = false;
  Color lastBack = 0;
  bool activated = false;
  bool resizePending = false;
  QEvent::Type lastInputType = QEvent::None;
  quint64 lastInputTime = 0;
  QPointF lastInputPlace;

  Impl(FormHost& h, Form& f, QWidget* o, Ui* u);

  // Tells the user that an event procedure let a failure escape.
  void ShowFailure();

  double tpp() const { return host.twipsPerPixel(); }
  int Px(double twips) const { return static_cast<int>(std::lround(twips / tpp())); }

  template <typename Call>
  void Dispatch(Call call);
  void AfterEvent();
  void Build();
  void BuildMenu(MenuItem* item, QMenu* parentMenu);
  Entry& Create(Control& c);
  // Each family of kinds builds and syncs its own widgets (form_host_text.cpp, _buttons, _lists,
  // _pictures, _bars).
  QWidget* CreateTextWidget(Entry& e, QWidget* parent);
  void SyncTextWidget(Entry& e);
  QWidget* CreateButtonWidget(Entry& e, QWidget* parent);
  void SyncButtonWidget(Entry& e);
  QWidget* CreateListWidget(Entry& e, QWidget* parent);
  void SyncListWidget(Entry& e);
  QWidget* CreatePictureWidget(Entry& e, QWidget* parent);
  void SyncPictureWidget(Entry& e);
  QWidget* CreateBarWidget(Entry& e, QWidget* parent);
  void SyncBarWidget(Entry& e);
  QWidget* ParentOf(const Control& c);
  QPoint ContainerOffset(const Control& c);
  void SyncControl(Entry& e);
  void SyncCommon(Entry& e);
  void SyncKind(Entry& e);
  void SyncMenus();
  void SyncForm();
  void PullSelections();
  Entry* EntryOf(const QObject* object) const {
    auto it = byWidget.find(object);
    return it == byWidget.end() ? nullptr : it->second;
  }
  void Register(Entry& e, QWidget* part) {
    byWidget[part] = &e;
    part->installEventFilter(filter.get());
  }
  bool HandleKey(Entry* e, QKeyEvent* event, bool press);
  bool HandleTab(Entry* e, bool backwards);
  bool HandleMouse(Entry* e, QMouseEvent* event);
  bool MatchesMenuShortcut(QKeyEvent* event) const;
  // F1 while a menu is open: the menus close and the entry whose shortcut it is runs.
  bool HelpKeyInMenu(QKeyEvent* event);
  Control* DefaultButton(bool cancel) const;
  void CanvasResized();
  void UpdateScreen();
};

template <typename Call>
void FormHost::Impl::Dispatch(Call call) {
  if (closed) {
    return;
  }
  ++depth;
  try {
    PullSelections();
    call();
  } catch (const std::exception&) {
    // A procedure that lets a failure escape must not take the window down with it.
    ShowFailure();
  }
  --depth;
  AfterEvent();
}

}  // namespace velmar
