// The form host's window: building it, its caption, colour, state, size and place, and what the
// window manager does to it (close box, minimise, move, resize).

#include "qt/form_host_impl.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "qt/qt_style.h"
#include "qt/qt_text.h"

namespace velmar {

// Twips per pixel come from the logical DPI: at 96 dpi, 1440/96 = 15. A 1920-pixel-wide screen is
// then 28800 twips. Nothing changes if no screen is found.
void FormHost::Impl::UpdateScreen() {
  QScreen* screen =
      window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    return;
  }
  form.screen.twipsPerPixelX = 1440.0 / screen->logicalDotsPerInchX();
  form.screen.twipsPerPixelY = 1440.0 / screen->logicalDotsPerInchY();
  form.screen.width = screen->geometry().width() * form.screen.twipsPerPixelX;
  form.screen.height = screen->geometry().height() * form.screen.twipsPerPixelY;
}

// Each window property is compared with its cached last value. formFresh forces every branch on
// the first call and is cleared at the end.
void FormHost::Impl::SyncForm() {
  if (formFresh || form.caption != lastCaption) {
    window->setWindowTitle(ToQString(form.caption));
    lastCaption = form.caption;
  }
  if (formFresh || form.backColor != lastBack) {
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Window, ToQColor(form.backColor));
    canvas->setPalette(palette);
    canvas->setAutoFillBackground(true);
    lastBack = form.backColor;
  }
  // Enabled is set on every sync, with no cache.
  window->setEnabled(form.enabled);
  if (formFresh || form.windowState != lastState) {
    lastState = form.windowState;
    // On the first sync or while hidden, the state is applied by the show branch further down
    // instead.
    if (!formFresh && window->isVisible()) {
      switch (form.windowState) {
        case WindowState::kMinimized:
          window->showMinimized();
          break;
        case WindowState::kMaximized:
          window->showMaximized();
          break;
        default:
          window->showNormal();
          break;
      }
    }
  }
  QSize inner(std::max(1, Px(form.ScaleWidth())), std::max(1, Px(form.ScaleHeight())));
  // Size is applied only in the normal state. lastInner is left unchanged otherwise, so a size
  // changed while maximised is applied on returning to normal.
  if ((formFresh || inner != lastInner) && form.windowState == WindowState::kNormal) {
    lastInner = inner;
    // The menu bar's height is added so that the central canvas gets the inner size.
    int menuHeight = form.MenuBar().empty() ? 0 : window->menuBar()->sizeHint().height();
    QSize outer(inner.width(), inner.height() + menuHeight);
    if (form.fixedSize) {
      window->setFixedSize(outer);
    } else {
      window->resize(outer);
    }
  }
  QPoint pos(Px(form.left), Px(form.top));
  // A form centred on its owner ignores its own position; it is placed when shown.
  if ((formFresh || pos != lastPos) && !form.centreOnOwner) {
    lastPos = pos;
    window->move(pos);
  }
  if (formFresh || form.visible != lastVisible) {
    lastVisible = form.visible;
    if (form.visible && !window->isVisible()) {
      if (form.centreOnOwner && owner) {
        QWidget* top = owner->window();
        QRect frame = top->frameGeometry();
        // For example, with the owner's frame centred at (500,400) and a 200×100 window, the
        // window moves to (400,350).
        window->move(frame.center() - QPoint(window->width() / 2, window->height() / 2));
      }
      if (form.windowState == WindowState::kMaximized) {
        window->showMaximized();
      } else if (form.windowState == WindowState::kMinimized) {
        window->showMinimized();
      } else {
        window->show();
      }
    } else if (!form.visible && window->isVisible()) {
      window->hide();
      // Hiding also ends a running modal loop.
      if (modalLoop) {
        modalLoop->quit();
      }
    }
  }
  formFresh = false;
}

void FormHost::Impl::Build() {
  window = new FormWindow(host, owner);
  // Closing the window does not delete it.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  UpdateScreen();
  canvas = new FormCanvas(host, window);
  canvas->setFocusPolicy(Qt::StrongFocus);
  window->setCentralWidget(canvas);
  // The canvas maps to no control entry.
  byWidget[canvas] = nullptr;
  canvas->installEventFilter(filter.get());
  if (form.fixedSize) {
    // Fixed-size forms get only a title bar and an optional close button, with no minimise or
    // maximise buttons.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.closeBox)
      flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
  }
  for (MenuItem* top : form.MenuBar()) {
    BuildMenu(top, nullptr);
  }
  if (!form.MenuBar().empty()) {
    // A menu title highlighted from the keyboard (Alt, F10) takes the keys as an open menu does.
    window->menuBar()->installEventFilter(filter.get());
  }
  // Controls are created with syncing set, so their setup does not dispatch events and canvas
  // resizes are deferred.
  syncing = true;
  for (const auto& c : form.Controls()) {
    if (!entries.count(c.get())) {
      Create(*c);
    }
  }
  syncing = false;
}

// Ignored before loading is done or after closing. During a sync it only marks a pending resize,
// which Sync runs afterwards.
void FormHost::Impl::CanvasResized() {
  if (!loadDone || closed) {
    return;
  }
  if (syncing) {
    // The host itself resized the window; the layout runs when the sync is done.
    resizePending = true;
    return;
  }
  QSize inner = canvas->size();
  // The size the host asked for keeps the form's own twips; only a new size is converted.
  if (inner.width() != Px(form.ScaleWidth())) {
    form.width = inner.width() * tpp() + form.nonClientWidth;
  }
  if (inner.height() != Px(form.ScaleHeight())) {
    form.height = inner.height() * tpp() + form.nonClientHeight;
  }
  // Recording the size stops SyncForm from resizing the window back.
  lastInner = inner;
  UpdateScreen();
  Dispatch([&] { form.Form_Resize(); });
}

// If the window is already closed or unloading, the close goes through. Otherwise Unload decides,
// and a false result keeps the window open.
void FormWindow::closeEvent(QCloseEvent* event) {
  FormHost::Impl& impl = *host_.impl_;
  if (impl.closed || impl.unloading) {
    event->accept();
    return;
  }
  if (host_.Unload(UnloadMode::kControlMenu)) {
    event->accept();
  } else {
    event->ignore();
  }
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) {
    return;
  }
  FormHost::Impl& impl = *host_.impl_;
  if (!impl.loadDone || impl.closed) {
    return;
  }
  int state = isMinimized()   ? WindowState::kMinimized
              : isMaximized() ? WindowState::kMaximized
                              : WindowState::kNormal;
  // A state the host set itself already matches the form, so only user-made changes dispatch
  // Form_Resize. lastState is also updated so that SyncForm does not apply the state again.
  if (state != impl.form.windowState) {
    impl.form.windowState = state;
    impl.lastState = state;
    impl.Dispatch([&] { impl.form.Form_Resize(); });
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FormHost::Impl& impl = *host_.impl_;
  // Moves while minimised or maximised are not recorded, so left and top keep the normal position.
  if (impl.closed || impl.form.windowState != WindowState::kNormal) {
    return;
  }
  impl.form.left = pos().x() * impl.tpp();
  impl.form.top = pos().y() * impl.tpp();
  // Recording the position stops SyncForm from moving the window back.
  impl.lastPos = pos();
}

void FormCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  host_.impl_->CanvasResized();
}

}  // namespace velmar
