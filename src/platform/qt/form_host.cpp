/*
 * Hosts a Form in a Qt main window. Load builds the window, the menus and one widget per control.
 * Sync then pushes the form's state onto those widgets, comparing each control with a copy of what
 * was last shown so that only changed properties are written. Widget signals and one shared event
 * filter turn user input into the form's event procedures through Impl::Dispatch. Dispatch pulls
 * text-box selections into the form, runs the procedure, and then runs AfterEvent, which syncs and
 * carries out focus, key and unload requests. While the host writes to widgets, the syncing flag
 * makes signal handlers and the filter ignore what happens, so the host's own updates never come
 * back as user events.
 */
#include "platform/qt/form_host.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/qt/control_widgets.h"
#include "platform/qt/image_surface.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/painter_drawing.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"

namespace velmar {

namespace {

// Holds each constructed host: the constructor adds it and the destructor removes it. SyncAll
// walks this set.
std::set<FormHost*>& LiveHosts() {
  static std::set<FormHost*> hosts;
  return hosts;
}

// Labels show "&x" as x (the mnemonic) and "&&" as "&".
QString LabelText(const std::string& caption) {
  QString in = ToQStringLf(caption), out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    // A lone '&' at the end is kept. With "&&", the first '&' is skipped and the second is
    // appended, so "Save && &Quit" becomes "Save & Quit".
    if (in[i] == '&' && i + 1 < in.size()) {
      ++i;
    }
    out.append(in[i]);
  }
  return out;
}

// Alignment codes: 1 is right, 2 is centre, and any other value is left.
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

// These kinds hold typed text. SyncCommon gives them Base and Text palette colours and no
// auto-filled background.
bool IsTextKind(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

}  // namespace

// The top-level window of a form.
class FormWindow : public QMainWindow {
 public:
  // With an owner, Qt::Window keeps the form a separate top-level window while the owner stays its
  // parent.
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

// Shared state of one host. Each Entry ties a form control to its widget and to a copy of the
// control as last synced. The maps find entries by control and by widget part, and menu actions
// and submenus by menu item.
struct FormHost::Impl {
  struct Entry {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    Control last;  // what was last shown (surface not kept)
    // True until the first SyncControl, so that call writes every property whatever last holds.
    bool fresh = true;
    // The pixel rectangle last applied; it is compared instead of the twip values.
    QRect geometry;
    // pressed and doubleClicked let a release that ends a double click raise no Click;
    // valueAtPress is the scroll value when the thumb was grabbed.
    bool pressed = false;
    bool doubleClicked = false;
    int valueAtPress = 0;
  };

  FormHost& host;
  Form& form;
  QWidget* owner;
  FormWindow* window = nullptr;
  FormCanvas* canvas = nullptr;
  std::unique_ptr<HostEventFilter> filter;
  std::map<const Control*, std::unique_ptr<Entry>> entries;
  std::map<const QObject*, Entry*> byWidget;  // the widget and its focus parts
  std::map<const MenuItem*, QAction*> actions;
  std::map<const MenuItem*, QMenu*> menus;
  // Set while the host writes to widgets; signal handlers and the event filter ignore anything
  // that happens meanwhile.
  bool syncing = false;
  int depth = 0;
  // Set once Form_Load has returned; until then, resizes and window-state changes raise no events.
  bool loadDone = false;
  // True while Form_QueryUnload and Form_Unload run, so that a close arriving meanwhile does not
  // start a second unload.
  bool unloading = false;
  // Once set, Dispatch, AfterEvent, Sync and the event filter all do nothing.
  bool closed = false;
  // The loop ShowModal is running. It is quit when the form hides or unloads.
  QEventLoop* modalLoop = nullptr;
  // What the window last showed of the form.
  bool formFresh = true;
  std::string lastCaption;
  QSize lastInner;
  QPoint lastPos;
  int lastState = 0;
  bool lastVisible = false;
  Color lastBack = 0;
  // Makes Show set the starting focus and raise Form_Activate only the first time.
  bool activated = false;
  // A canvas resize that arrived during a sync; Sync handles it after the syncing flag clears.
  bool resizePending = false;
  // The last mouse event the filter handled, used to drop the same event when it reaches a parent
  // widget.
  QEvent::Type lastInputType = QEvent::None;
  quint64 lastInputTime = 0;
  QPointF lastInputPlace;

  Impl(FormHost& h, Form& f, QWidget* o) : host(h), form(f), owner(o) {}

  double tpp() const { return host.twipsPerPixel(); }
  // Converts twips to pixels, rounded. At 96 dpi tpp is 15, so 1440 twips become 96 pixels.
  int Px(double twips) const { return static_cast<int>(std::lround(twips / tpp())); }

  template <typename Call>
  void Dispatch(Call call);
  void AfterEvent();
  void Build();
  void BuildMenu(MenuItem* item, QMenu* parentMenu);
  Entry& Create(Control& c);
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
  Control* DefaultButton(bool cancel) const;
  void CanvasResized();
  void UpdateScreen();
};

// Runs one event procedure. Selections are pulled first so the procedure reads what the widgets
// show. A failure is logged, and AfterEvent still runs. Nothing runs once the host is closed.
template <typename Call>
void FormHost::Impl::Dispatch(Call call) {
  if (closed) {
    return;
  }
  ++depth;
  try {
    PullSelections();
    call();
  } catch (const std::exception& error) {
    // A procedure that lets a failure escape must not take the window down with it.
    std::fprintf(stderr, "velmar: %s: %s\n", form.name.c_str(), error.what());
  }
  --depth;
  AfterEvent();
}

void FormHost::Impl::AfterEvent() {
  if (closed) {
    return;
  }
  // Requests are taken before Sync, and focus is applied after it, so a control loaded by the
  // procedure already has its widget when it is asked to take the focus.
  Form::HostState requests = form.TakeRequests();
  host.Sync();
  if (requests.focusRequest) {
    auto it = entries.find(requests.focusRequest);
    if (it != entries.end()) {
      QWidget* w = it->second->widget;
      // An editable combo's focus goes to its line edit, which is the registered part that
      // receives keys.
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        w = combo->lineEdit();
      }
      w->setFocus(Qt::OtherFocusReason);
    }
  } else if (requests.focusFormRequest && canvas) {
    canvas->setFocus(Qt::OtherFocusReason);
  }
  for (const Form::QueuedKey& key : requests.queuedKeys) {
    // Posted, so the key arrives after the procedure that sent it has finished.
    int qtKey = QtKeyOf(key.keyCode);
    QWidget* target = QApplication::focusWidget();
    // A key is dropped when it has no Qt key, or when the focus is not in this form's window.
    if (qtKey == 0 || !target || target->window() != window) {
      continue;
    }
    Qt::KeyboardModifiers modifiers;
    if (key.shift & ShiftMask::kShift) {
      modifiers |= Qt::ShiftModifier;
    }
    if (key.shift & ShiftMask::kCtrl) {
      modifiers |= Qt::ControlModifier;
    }
    if (key.shift & ShiftMask::kAlt) {
      modifiers |= Qt::AltModifier;
    }
    QString text;
    // Only key code 13 (Enter) carries text, as "\r". Other posted keys type no character.
    if (key.keyCode == 13) {
      text = QStringLiteral("\r");
    }
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, modifiers, text));
  }
  // Unload runs last because it closes the window.
  if (requests.unloadRequested) {
    host.Unload(UnloadMode::kCode);
  }
}

void FormHost::Impl::UpdateScreen() {
  QScreen* screen =
      window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    return;
  }
  // At 96 logical dpi this gives 1440/96 = 15 twips per pixel, so a screen 1920 pixels wide is
  // 28800 twips wide.
  form.screen.twipsPerPixelX = 1440.0 / screen->logicalDotsPerInchX();
  form.screen.twipsPerPixelY = 1440.0 / screen->logicalDotsPerInchY();
  form.screen.width = screen->geometry().width() * form.screen.twipsPerPixelX;
  form.screen.height = screen->geometry().height() * form.screen.twipsPerPixelY;
}

// A container's widget is created on demand, so a child listed before its container still gets the
// right parent.
QWidget* FormHost::Impl::ParentOf(const Control& c) {
  if (c.container) {
    auto it = entries.find(c.container);
    if (it == entries.end()) {
      Create(*c.container);
      it = entries.find(c.container);
    }
    return it->second->widget;
  }
  return canvas;
}

// Children of a picture box sit inside its border. For example, a 2-pixel border shifts them by
// (2,2).
QPoint FormHost::Impl::ContainerOffset(const Control& c) {
  if (c.container && c.container->kind == ControlKind::PictureBox) {
    int b = c.container->BorderPixels();
    return QPoint(b, b);
  }
  return QPoint(0, 0);
}

// The entry goes into entries before the widget is made, so ParentOf sees it. The signal lambdas
// capture e by reference, which stays valid because the Entry lives on the heap behind its
// unique_ptr. The final SyncControl applies the control's state.
FormHost::Impl::Entry& FormHost::Impl::Create(Control& c) {
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.control = &c;
  entries[&c] = std::move(entry);
  QWidget* parent = ParentOf(c);
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      w = label;
      break;
    }
    case ControlKind::TextBox:
      if (c.multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        // textChanged also fires when the host itself sets the text, which is why the syncing
        // check is needed.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, &e, edit] {
          if (syncing) {
            return;
          }
          // Text is stored with CR LF line ends. last is updated too, so the next sync does not
          // write the same text back.
          e.control->text = FromQStringCrLf(edit->toPlainText());
          e.last.text = e.control->text;
          Dispatch([&] { form.Change(e.control->name, e.control->index); });
        });
        // Mouse events arrive on the viewport, so the viewport is registered next to the editor.
        Register(e, edit->viewport());
        w = edit;
      } else {
        auto* edit = new QLineEdit(parent);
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
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      // Auto-default is off; HandleKey itself sends Enter and Escape to the form's default and
      // cancel buttons.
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
        if (syncing) {
          return;
        }
        e.control->value = checked ? 1 : 0;
        e.last.value = e.control->value;
        Dispatch([&] { form.Click(e.control->name, e.control->index); });
      });
      w = box;
      break;
    }
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(parent);
      // Qt's own option grouping is off. A click only asks the form to set value 1, and the next
      // sync shows whatever values the form then holds.
      option->setAutoExclusive(false);
      QObject::connect(option, &QRadioButton::clicked, option, [this, &e] {
        if (syncing) {
          return;
        }
        Dispatch([&] { form.SetValue(*e.control, 1); });
      });
      w = option;
      break;
    }
    case ControlKind::Frame:
      w = new QGroupBox(parent);
      break;
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // currentRowChanged also fires when the host sets the row during a sync; the syncing check
      // drops those calls.
      QObject::connect(list, &QListWidget::currentRowChanged, list, [this, &e](int row) {
        if (syncing) {
          return;
        }
        e.control->listIndex = row;
        e.last.listIndex = row;
        Dispatch([&] { form.Click(e.control->name, e.control->index); });
      });
      QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this, &e] {
        Dispatch([&] { form.DblClick(e.control->name, e.control->index); });
      });
      Register(e, list->viewport());
      w = list;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      // comboStyle 2 gives a fixed list; any other style makes the combo editable.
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
    case ControlKind::PictureBox: {
      // The widget and the control share this surface, so drawing through c.surface shows up in
      // the widget.
      auto surface = std::make_shared<ImageSurface>(tpp());
      // The box starts from its design values; the drawing state it had keeps its scale.
      if (c.surface) {
        surface->ScaleMode = c.surface->ScaleMode;
        surface->FillColor = c.surface->FillColor;
        surface->FillStyle = c.surface->FillStyle;
        surface->DrawStyle = c.surface->DrawStyle;
        surface->DrawWidth = c.surface->DrawWidth;
      }
      surface->BackColor = c.backColor;
      surface->ForeColor = c.foreColor;
      surface->SetFont(c.font);
      Control* box = &c;
      // By value: the box may be drawn on after its host has gone.
      const double twipsPerPixel = tpp();
      // The extent is read from the control on every call, so resizing the box changes the drawing
      // area.
      surface->SetExtentSource([box, twipsPerPixel] {
        return Surface::Extent{box->ScaleWidth(twipsPerPixel), box->ScaleHeight(twipsPerPixel)};
      });
      auto* picture = new PictureWidget(parent, surface);
      // Every change to the surface repaints the widget. The destructor and Sync clear this
      // callback before the widget is deleted.
      surface->SetChangedCallback([picture] { picture->update(); });
      c.surface = surface;
      w = picture;
      break;
    }
    case ControlKind::Image:
      w = new ImageWidget(parent);
      break;
    case ControlKind::Shape:
    case ControlKind::Line:
      w = new FigureWidget(parent);
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
      auto* bar =
          new QScrollBar(c.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
      bar->setTracking(true);
      QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, &e, bar](int value) {
        if (syncing) {
          return;
        }
        e.control->value = value;
        e.last.value = value;
        // A thumb drag raises Scroll. Arrow clicks, page clicks and keys raise Change.
        bool dragging = bar->isSliderDown();
        Dispatch([&] {
          if (dragging) {
            form.Scroll(e.control->name, e.control->index);
          } else {
            form.Change(e.control->name, e.control->index);
          }
        });
      });
      // The value at the start of a drag, compared on release.
      QObject::connect(bar, &QScrollBar::sliderPressed, bar,
                       [&e] { e.valueAtPress = e.control->value; });
      QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this, &e] {
        // Dragging the thumb raises Scroll as it goes and Change once, on release.
        if (e.control->value != e.valueAtPress) {
          Dispatch([&] { form.Change(e.control->name, e.control->index); });
        }
      });
      w = bar;
      break;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      w = bar;
      break;
    }
  }
  e.widget = w;
  // Kinds that take no focus never get it. Scroll bars take it only from a click, so Qt's own Tab
  // chain skips them.
  w->setFocusPolicy(TakesFocus(c.kind) ? Qt::StrongFocus : Qt::NoFocus);
  if (c.kind == ControlKind::HScrollBar || c.kind == ControlKind::VScrollBar) {
    w->setFocusPolicy(Qt::ClickFocus);
  }
  // The widget itself is registered last; viewports and combo line edits were registered above.
  Register(e, w);
  SyncControl(e);
  return e;
}

// Each property is written only on the first sync or when it differs from last, so unchanged
// widgets are left alone.
void FormHost::Impl::SyncCommon(Entry& e) {
  Control& c = *e.control;
  QWidget* w = e.widget;
  Control& last = e.last;
  QRect geometry;
  QPoint offset = ContainerOffset(c);
  // A line's widget covers the box spanned by its end points, widened by the pen width on every
  // side. For example, (0,0) to (100,0) with width 1 gives (-1,-1) to (101,1).
  if (c.kind == ControlKind::Line) {
    int pen = std::max(1, c.borderWidth);
    int x1 = Px(c.x1), y1 = Px(c.y1), x2 = Px(c.x2), y2 = Px(c.y2);
    geometry = QRect(QPoint(std::min(x1, x2) - pen, std::min(y1, y2) - pen),
                     QPoint(std::max(x1, x2) + pen, std::max(y1, y2) + pen));
  } else {
    // Negative sizes become 0.
    geometry = QRect(Px(c.left), Px(c.top), std::max(0, Px(c.width)), std::max(0, Px(c.height)));
  }
  geometry.translate(offset);
  if (e.fresh || geometry != e.geometry) {
    w->setGeometry(geometry);
    e.geometry = geometry;
  }
  if (e.fresh || c.enabled != last.enabled) {
    w->setEnabled(c.enabled);
  }
  if (e.fresh || c.toolTipText != last.toolTipText) {
    w->setToolTip(ToQString(c.toolTipText));
  }
  if (e.fresh || !(c.font == last.font)) {
    // A picture box's font belongs to its surface, and Create already set it for the first sync.
    if (c.kind != ControlKind::PictureBox) {
      w->setFont(WidgetFont(c.font, 1440.0 / tpp()));
    } else if (!e.fresh) {
      c.surface->SetFont(c.font);
    }
  }
  bool colours = e.fresh || c.foreColor != last.foreColor || c.backColor != last.backColor ||
                 c.backStyleOpaque != last.backStyleOpaque;
  // Picture boxes, buttons and scroll bars keep their style's palette; a picture box's colours are
  // handled below.
  if (colours && c.kind != ControlKind::PictureBox && c.kind != ControlKind::CommandButton &&
      c.kind != ControlKind::HScrollBar && c.kind != ControlKind::VScrollBar) {
    QPalette palette = w->palette();
    QColor back = ToQColor(c.backColor), fore = ToQColor(c.foreColor);
    if (IsTextKind(c.kind) || c.kind == ControlKind::ListBox) {
      palette.setColor(QPalette::Base, back);
      palette.setColor(QPalette::Text, fore);
    }
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::ButtonText, fore);
    w->setPalette(palette);
    // Shapes and lines never fill their background, and labels fill it only when their back style
    // is opaque. Text kinds show colour through Base instead of auto fill.
    bool opaque = c.kind != ControlKind::Shape && c.kind != ControlKind::Line &&
                  (c.kind != ControlKind::Label || c.backStyleOpaque);
    w->setAutoFillBackground(opaque && !IsTextKind(c.kind));
  }
  if (c.kind == ControlKind::PictureBox && !e.fresh &&
      (c.foreColor != last.foreColor || c.backColor != last.backColor)) {
    // A box's colours are its surface's; a new back colour clears it, as it always did.
    c.surface->ForeColor = c.foreColor;
    if (c.backColor != last.backColor) {
      c.surface->BackColor = c.backColor;
      c.surface->Cls();
    }
  }
  // A change of zOrder raises the widget to the top, whatever the new value is.
  if (e.fresh || c.zOrder != last.zOrder) {
    if (!e.fresh) {
      w->raise();
    }
  }
  // The visibility is also applied again when the widget's own hidden flag disagrees with the
  // control.
  if (e.fresh || c.visible != last.visible || w->isHidden() == c.visible) {
    w->setVisible(c.visible);
  }
}

// Contents a user can change (text, check state, value, row) are compared with the widget itself
// rather than with last, so widget and form always end up agreeing.
void FormHost::Impl::SyncKind(Entry& e) {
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
        // setText leaves no selection, so a selection asked for with the new text is set again
        // even when it equals the one read before the event.
        bool selectAgain = false;
        if (FromQString(edit->text()) != c.text) {
          edit->setText(ToQString(c.text));
          selectAgain = c.selLength > 0;
        }
        if (e.fresh || c.passwordChar != last.passwordChar) {
          edit->setEchoMode(c.passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
        }
        if (e.fresh || c.locked != last.locked) {
          edit->setReadOnly(c.locked);
        }
        if (e.fresh || c.maxLength != last.maxLength) {
          // A maxLength of 0 or less sets 32767, QLineEdit's default maximum.
          edit->setMaxLength(c.maxLength > 0 ? c.maxLength : 32767);
        }
        if (e.fresh || c.alignment != last.alignment) {
          edit->setAlignment(AlignmentOf(c.alignment) | Qt::AlignVCenter);
        }
        if (e.fresh || c.borderStyle != last.borderStyle) {
          edit->setFrame(c.borderStyle != 0);
        }
        // A selection is not set on the first sync, and it is clamped to the text: selStart 10 in
        // a 4-character text becomes 4 with length 0.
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
          // scrollBars: 1 is horizontal, 2 is vertical, 3 is both. A horizontal bar turns line
          // wrapping off.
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
          QTextCursor cursor = edit->textCursor();
          cursor.setPosition(static_cast<int>(ToQStringLf(before).size()));
          cursor.setPosition(static_cast<int>(ToQStringLf(upto).size()), QTextCursor::KeepAnchor);
          edit->setTextCursor(cursor);
        }
      }
      break;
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
      // Value 1 is checked and 2 is grayed; anything else is unchecked. Tristate is on only while
      // the box is grayed, so a user click toggles between checked and unchecked.
      Qt::CheckState state = c.value == 1   ? Qt::Checked
                             : c.value == 2 ? Qt::PartiallyChecked
                                            : Qt::Unchecked;
      if (box->checkState() != state) {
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
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      // A new list clears the current row; the check below then applies listIndex.
      if (e.fresh || c.list != last.list) {
        list->clear();
        for (const std::string& item : c.list) {
          list->addItem(ToQString(item));
        }
        list->setCurrentRow(-1);
      }
      if (list->currentRow() != c.listIndex) {
        list->setCurrentRow(c.listIndex);
        // When no row is wanted, any selection left over is cleared too.
        if (c.listIndex < 0) {
          list->clearSelection();
        }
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
      // Only an editable combo holds free text.
      if (combo->isEditable() && FromQString(combo->currentText()) != c.text) {
        combo->setEditText(ToQString(c.text));
      }
      break;
    }
    case ControlKind::PictureBox: {
      auto* picture = static_cast<PictureWidget*>(w);
      if (picture->borderPixels() != c.BorderPixels()) {
        picture->setBorderPixels(c.BorderPixels());
        picture->update();
      }
      break;
    }
    case ControlKind::Image: {
      auto* image = static_cast<ImageWidget*>(w);
      if (e.fresh || c.picture.pixels != last.picture.pixels ||
          c.picture.width != last.picture.width || c.stretch != last.stretch) {
        image->setPicture(c.picture.Empty() ? QImage() : ToQImage(c.picture), c.stretch);
      }
      break;
    }
    case ControlKind::Shape:
    case ControlKind::Line:
      // The figure gets its top-left in container coordinates, with the picture-box border offset
      // taken out.
      static_cast<FigureWidget*>(w)->setFigure(c, tpp(), e.geometry.topLeft() - ContainerOffset(c));
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
      auto* bar = static_cast<QScrollBar*>(w);
      // A reversed range is normalised for Qt and shown inverted, and the form's value is clamped
      // as well. For example, min 100, max 0 and value 150 give the range 0..100 and the value
      // 100.
      int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
      c.value = std::clamp(c.value, lo, hi);
      if (bar->minimum() != lo || bar->maximum() != hi) {
        bar->setRange(lo, hi);
      }
      bar->setInvertedAppearance(c.min > c.max);
      if (bar->value() != c.value) {
        bar->setValue(c.value);
      }
      // Step sizes below 1 become 1.
      bar->setSingleStep(std::max(1, c.smallChange));
      bar->setPageStep(std::max(1, c.largeChange));
      break;
    }
    case ControlKind::ProgressBar: {
      auto* bar = static_cast<QProgressBar*>(w);
      if (bar->minimum() != c.min || bar->maximum() != c.max) {
        bar->setRange(c.min, c.max);
      }
      if (bar->value() != c.value) {
        bar->setValue(std::clamp(c.value, c.min, c.max));
      }
      break;
    }
  }
}

void FormHost::Impl::SyncControl(Entry& e) {
  SyncCommon(e);
  SyncKind(e);
  // last is copied only after both passes, so each pass compares with the previous sync.
  e.last = *e.control;
  e.last.surface.reset();
  e.fresh = false;
}

// Runs before every event. It copies each text box's selection into both the control and last, so
// a procedure reads the current selection, and the next sync writes a selection only when the
// procedure changed it. With no selection, selStart is the cursor position and the length is 0.
void FormHost::Impl::PullSelections() {
  for (auto& [control, entry] : entries) {
    if (control->kind != ControlKind::TextBox) {
      continue;
    }
    Control& c = *entry->control;
    if (auto* edit = qobject_cast<QLineEdit*>(entry->widget)) {
      int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
      c.selStart = entry->last.selStart = start;
      c.selLength = entry->last.selLength = length;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(entry->widget)) {
      QTextCursor cursor = edit->textCursor();
      QString text = edit->toPlainText();
      int from = std::min(cursor.selectionStart(), static_cast<int>(text.size()));
      int to = std::min(cursor.selectionEnd(), static_cast<int>(text.size()));
      // Back to CR LF positions.
      int start = static_cast<int>(FromQStringCrLf(text.left(from)).size());
      int end = static_cast<int>(FromQStringCrLf(text.left(to)).size());
      c.selStart = entry->last.selStart = start;
      c.selLength = entry->last.selLength = end - start;
    }
  }
}

// Works recursively. Top-level items and items with children become QMenus, the top ones on the
// menu bar; other items become actions. Every item, separators included, gets an entry in actions
// so that SyncMenus can update it.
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
    // Opening a menu is its Click.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [this, item] { Dispatch([&] { form.Click(item->name, item->index); }); });
    for (MenuItem* child : item->children) {
      BuildMenu(child, menu);
    }
    return;
  }
  QAction* action = parentMenu->addAction(ToQString(item->caption));
  // The shortcut works only while this form's window is active.
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, action,
                   [this, item] { Dispatch([&] { form.Click(item->name, item->index); }); });
  actions[item] = action;
}

// Each value is compared with the action itself before it is set. The check mark and the shortcut
// apply only to items without a submenu, and such an item is checkable only while it is checked.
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
      // The shortcut is parsed in Qt's portable text form, such as "Ctrl+S".
      QKeySequence shortcut = QKeySequence::fromString(QString::fromLatin1(item->shortcut.c_str()));
      if (action->shortcut() != shortcut) {
        action->setShortcut(shortcut);
      }
    }
  }
}

// formFresh makes the first call apply everything; later calls compare with the last* fields. The
// enabled state is set on every call.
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
  window->setEnabled(form.enabled);
  if (formFresh || form.windowState != lastState) {
    lastState = form.windowState;
    // A state change is applied only to a visible window. Before the first show, the state is used
    // when showing below.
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
  // The size is applied only in the normal state. The menu bar's height is added on top of the
  // client area: an inner size of 400x300 with a 24-pixel menu bar gives 400x324.
  if ((formFresh || inner != lastInner) && form.windowState == WindowState::kNormal) {
    lastInner = inner;
    int menuHeight = form.MenuBar().empty() ? 0 : window->menuBar()->sizeHint().height();
    QSize outer(inner.width(), inner.height() + menuHeight);
    if (form.fixedSize) {
      window->setFixedSize(outer);
    } else {
      window->resize(outer);
    }
  }
  QPoint pos(Px(form.left), Px(form.top));
  // A form centred on its owner is placed when it is shown instead.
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
        // Puts the window's centre on the centre of the owner's top-level frame.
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
      // Hiding the form ends a modal loop, so ShowModal returns.
      if (modalLoop) {
        modalLoop->quit();
      }
    }
  }
  formFresh = false;
}

// UpdateScreen runs once the window exists, so the screen values come from the window's screen.
// Controls are created with syncing set, so signals fired during creation raise no events.
void FormHost::Impl::Build() {
  window = new FormWindow(host, owner);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  UpdateScreen();
  canvas = new FormCanvas(host, window);
  canvas->setFocusPolicy(Qt::StrongFocus);
  window->setCentralWidget(canvas);
  // The canvas maps to no entry, so events on it are the form's own.
  byWidget[canvas] = nullptr;
  canvas->installEventFilter(filter.get());
  // A fixed-size form gets a dialog frame with only a title and a close button.
  if (form.fixedSize) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
  }
  for (MenuItem* top : form.MenuBar()) {
    BuildMenu(top, nullptr);
  }
  syncing = true;
  for (const auto& c : form.Controls()) {
    if (!entries.count(c.get())) {
      Create(*c);
    }
  }
  syncing = false;
}

// Used for ShortcutOverride, so a text box does not keep a key that an enabled menu shortcut uses.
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

// Returns the first visible, enabled button in Controls order that is marked as the cancel button
// (for Escape) or the default button (for Enter).
Control* FormHost::Impl::DefaultButton(bool cancel) const {
  for (const auto& c : form.Controls()) {
    if (c->kind == ControlKind::CommandButton && c->visible && c->enabled &&
        (cancel ? c->isCancel : c->isDefault)) {
      return c.get();
    }
  }
  return nullptr;
}

bool FormHost::Impl::HandleTab(Entry* e, bool backwards) {
  // Tab moves the focus when some other control can take it; otherwise it is a key.
  std::vector<Entry*> stops;
  for (auto& [control, entry] : entries) {
    const Control& c = *control;
    if (c.tabStop && TakesFocus(c.kind) && entry->widget->isVisible() &&
        entry->widget->isEnabled()) {
      stops.push_back(entry.get());
    }
  }
  std::sort(stops.begin(), stops.end(), [](const Entry* a, const Entry* b) {
    return a->control->tabIndex < b->control->tabIndex;
  });
  bool other = std::any_of(stops.begin(), stops.end(), [e](const Entry* s) { return s != e; });
  if (!other) {
    return false;
  }
  // From a widget that is not a stop, such as the canvas, Tab goes to the first stop and Shift+Tab
  // to the last. Otherwise the move wraps: with 3 stops, going back from 0 gives (0+3-1)%3 = 2.
  auto at = std::find(stops.begin(), stops.end(), e);
  size_t next = 0;
  if (at == stops.end()) {
    next = backwards ? stops.size() - 1 : 0;
  } else {
    size_t i = static_cast<size_t>(at - stops.begin());
    next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
  }
  QWidget* target = stops[next]->widget;
  if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) {
    target = combo->lineEdit();
  }
  target->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return true;
}

// Returns true when the key is used up. The order is: Tab navigation, then KeyDown and KeyPress
// (with keyPreview, the form sees both first), then Enter and Escape for buttons, then retyping a
// character a procedure changed.
bool FormHost::Impl::HandleKey(Entry* e, QKeyEvent* event, bool press) {
  const std::string name = e ? e->control->name : kFormControl;
  const int index = e ? e->control->index : kNoIndex;
  const bool backtab = event->key() == Qt::Key_Backtab;
  const bool tab = event->key() == Qt::Key_Tab || backtab;
  if (tab && press && HandleTab(e, backtab || (event->modifiers() & Qt::ShiftModifier))) {
    return true;
  }
  int keyCode = KeyCodeOf(*event);
  const int shift = ShiftOf(event->modifiers(), backtab);
  // The release of a key with no code goes on to the widget untouched.
  if (keyCode == 0 && !press) {
    return false;
  }
  if (!press) {
    Dispatch([&] {
      if (form.keyPreview && e) {
        form.KeyUp(kFormControl, kNoIndex, keyCode, shift);
      }
      if (keyCode != 0) {
        form.KeyUp(name, index, keyCode, shift);
      }
    });
    // keyCode can only read 0 here if a procedure cleared it, and then the release is swallowed.
    return keyCode == 0;
  }
  bool swallowed = false;
  int keyAscii = KeyAsciiOf(*event);
  // Keeps the original character, so a change made by KeyPress can be detected.
  const int typed = keyAscii;
  Dispatch([&] {
    if (keyCode != 0) {
      if (form.keyPreview && e) {
        form.KeyDown(kFormControl, kNoIndex, keyCode, shift);
      }
      if (keyCode != 0) {
        form.KeyDown(name, index, keyCode, shift);
      }
      // keyCode was non-zero on entry, so a 0 here means a procedure cleared it, and the key is
      // swallowed.
      if (keyCode == 0) {
        swallowed = true;
        return;
      }
    }
    if (keyAscii != 0) {
      if (form.keyPreview && e) {
        form.KeyPress(kFormControl, kNoIndex, keyAscii);
      }
      if (keyAscii != 0) {
        form.KeyPress(name, index, keyAscii);
      }
      if (keyAscii == 0) {
        swallowed = true;
      }
    }
  });
  // A procedure may have unloaded the form.
  if (closed) {
    return true;
  }
  if (swallowed) {
    return true;
  }
  // 13 is Enter and 27 is Escape.
  if (typed == 13 || typed == 27) {
    bool onButton = e && e->control->kind == ControlKind::CommandButton;
    if (typed == 13 && onButton) {
      // Enter presses the button that has the focus.
      Dispatch([&] { form.Click(e->control->name, e->control->index); });
      return true;
    }
    if (Control* button = DefaultButton(typed == 27)) {
      Dispatch([&] { form.Click(button->name, button->index); });
      return true;
    }
  }
  if (tab) {
    // No other control takes the focus: the key was the form's alone.
    return true;
  }
  // Only printable characters (32 and up) typed on a control are retyped.
  if (keyAscii != typed && e && keyAscii >= 32) {
    // The procedure changed the character: type that one instead.
    QString text = ToQString(std::string(1, static_cast<char>(keyAscii)));
    QKeyEvent changed(QEvent::KeyPress, 0, event->modifiers(), text);
    QObject* receiver = event->spontaneous() ? QApplication::focusWidget() : nullptr;
    if (!receiver) {
      receiver = QApplication::focusWidget();
    }
    if (receiver) {
      // The filter is removed while the new key is sent, so the key does not raise KeyDown and
      // KeyPress a second time.
      receiver->removeEventFilter(filter.get());
      QApplication::sendEvent(receiver, &changed);
      receiver->installEventFilter(filter.get());
    }
    return true;
  }
  return false;
}

// Converts the position to twips, or to pixels for a picture box in pixel scale mode, measured
// from inside the box's border. At tpp 15, a press at (10,4) gives x 150 and y 60. It always
// returns false, so the widget still gets the event.
bool FormHost::Impl::HandleMouse(Entry* e, QMouseEvent* event) {
  const std::string name = e ? e->control->name : kFormControl;
  const int index = e ? e->control->index : kNoIndex;
  QWidget* w = e ? e->widget : canvas;
  QPointF pos = w->mapFromGlobal(event->globalPosition());
  double scale = tpp();
  if (e && e->control->kind == ControlKind::PictureBox) {
    int border = e->control->BorderPixels();
    pos -= QPointF(border, border);
    if (e->control->surface && e->control->surface->ScaleMode == kScalePixels) {
      scale = 1.0;
    }
  }
  double x = pos.x() * scale, y = pos.y() * scale;
  const int shift = ShiftOf(event->modifiers());
  // These kinds get Click from the mouse release. The other kinds either raise Click from a signal
  // or raise none.
  const bool ownClick =
      e && (e->control->kind == ControlKind::Label || e->control->kind == ControlKind::PictureBox ||
            e->control->kind == ControlKind::Image || e->control->kind == ControlKind::Frame ||
            e->control->kind == ControlKind::TextBox);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      int button = ButtonOf(event->button());
      if (e) {
        e->pressed = true;
        e->doubleClicked = false;
      }
      Dispatch([&] { form.MouseDown(name, index, button, shift, x, y); });
      break;
    }
    case QEvent::MouseButtonRelease: {
      int button = ButtonOf(event->button());
      // A Click needs the left button released inside the widget, and not as the end of a double
      // click.
      bool click = (!e || ownClick) && event->button() == Qt::LeftButton &&
                   w->rect().contains(w->mapFromGlobal(event->globalPosition()).toPoint()) &&
                   !(e && e->doubleClicked);
      if (e) {
        e->pressed = false;
        e->doubleClicked = false;
      }
      Dispatch([&] {
        form.MouseUp(name, index, button, shift, x, y);
        if (click) {
          form.Click(name, index);
        }
      });
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (e) {
        e->doubleClicked = true;
      }
      if (!e || ownClick) {
        Dispatch([&] { form.DblClick(name, index); });
      }
      break;
    case QEvent::MouseMove: {
      int buttons = ButtonsOf(event->buttons());
      Dispatch([&] { form.MouseMove(name, index, buttons, shift, x, y); });
      break;
    }
    default:
      break;
  }
  return false;
}

void FormHost::Impl::CanvasResized() {
  // Resizes before Load finishes or after closing raise no event.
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
    // At tpp 15, a canvas grown to 500 pixels with nonClientWidth 120 gives a width of 7620 twips.
    form.width = inner.width() * tpp() + form.nonClientWidth;
  }
  if (inner.height() != Px(form.ScaleHeight())) {
    form.height = inner.height() * tpp() + form.nonClientHeight;
  }
  lastInner = inner;
  UpdateScreen();
  Dispatch([&] { form.Form_Resize(); });
}

bool HostEventFilter::eventFilter(QObject* watched, QEvent* event) {
  FormHost::Impl& impl = *host_.impl_;
  // Nothing is reported while the host is changing widgets, or after close.
  if (impl.closed || impl.syncing) {
    return false;
  }
  auto found = impl.byWidget.find(watched);
  if (found == impl.byWidget.end()) {
    return false;
  }
  FormHost::Impl::Entry* e = found->second;
  // A key or mouse event a child left unaccepted comes again to its parents: once is enough.
  // Keys belong to the focus widget; a mouse event is known by its time and place.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    if (watched != QApplication::focusWidget()) {
      return false;
    }
  } else if (event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonRelease ||
             event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A parent receives the same event again after a child has ignored it. A matching type,
    // timestamp and global position mark the repeat.
    if (impl.lastInputType == event->type() && impl.lastInputTime == mouse->timestamp() &&
        impl.lastInputPlace == mouse->globalPosition()) {
      return false;
    }
    impl.lastInputType = event->type();
    impl.lastInputTime = mouse->timestamp();
    impl.lastInputPlace = mouse->globalPosition();
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Text boxes keep Ctrl+A, Ctrl+E, Ctrl+U and the like for themselves unless told: a menu
      // shortcut goes to the menu.
      auto* key = static_cast<QKeyEvent*>(event);
      if (impl.MatchesMenuShortcut(key)) {
        // Ignoring the override lets Qt fire the menu shortcut; returning true stops the widget
        // from claiming the key.
        key->ignore();
        return true;
      }
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Accepting makes Tab arrive as a KeyPress, where HandleKey moves the focus.
        key->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress:
      return impl.HandleKey(e, static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease:
      // Auto-repeat raises KeyDown for each repeat but only one KeyUp.
      if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        return false;
      }
      return impl.HandleKey(e, static_cast<QKeyEvent*>(event), false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return impl.HandleMouse(e, static_cast<QMouseEvent*>(event));
    case QEvent::FocusIn:
      if (e) {
        // The form notes the focus before GotFocus runs.
        impl.form.NoteFocus(e->control);
        impl.Dispatch([&] { impl.form.GotFocus(e->control->name, e->control->index); });
      }
      return false;
    case QEvent::FocusOut:
      if (e) {
        impl.Dispatch([&] { impl.form.LostFocus(e->control->name, e->control->index); });
      }
      return false;
    default:
      return false;
  }
}

// A close made by the user asks the form through Unload in control-menu mode, and a cancelled
// unload keeps the window open. Closes that Unload makes itself are simply accepted.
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
  // A minimise or maximise made by the user updates both windowState and lastState, so SyncForm
  // does not apply it again, and raises Form_Resize.
  if (state != impl.form.windowState) {
    impl.form.windowState = state;
    impl.lastState = state;
    impl.Dispatch([&] { impl.form.Form_Resize(); });
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FormHost::Impl& impl = *host_.impl_;
  if (impl.closed || impl.form.windowState != WindowState::kNormal) {
    return;
  }
  // The position is stored in twips only in the normal state. lastPos is updated so SyncForm does
  // not move the window back.
  impl.form.left = pos().x() * impl.tpp();
  impl.form.top = pos().y() * impl.tpp();
  impl.lastPos = pos();
}

void FormCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  host_.impl_->CanvasResized();
}

FormHost::FormHost(Form& form, QWidget* owner)
    : impl_(std::make_unique<Impl>(*this, form, owner)), form_(form) {
  // The filter is made after impl_ because it reaches the host's impl_ when events arrive.
  impl_->filter = std::make_unique<HostEventFilter>(*this);
  LiveHosts().insert(this);
  Form::SetPictureLoader(ReadPictureFile);
}

FormHost::~FormHost() {
  LiveHosts().erase(this);
  // closed is set first, so events raised while widgets are destroyed are ignored. Picture
  // surfaces are held by their controls, so they stop repainting widgets that are about to be
  // deleted.
  impl_->closed = true;
  for (auto& [control, entry] : impl_->entries) {
    if (auto* picture = dynamic_cast<PictureWidget*>(entry->widget)) {
      picture->surface()->SetChangedCallback({});
    }
  }
  if (impl_->window) {
    // Widgets go before the filter and the entries they point at.
    delete impl_->window;
    impl_->window = nullptr;
  }
}

double FormHost::twipsPerPixel() const {
  QScreen* screen = impl_->window && impl_->window->screen() ? impl_->window->screen()
                                                             : QGuiApplication::primaryScreen();
  // At 96 dpi this gives 15; at 120 dpi, 12.
  double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return 1440.0 / dpi;
}

QWidget* FormHost::window() const {
  return impl_->window;
}

QWidget* FormHost::widgetOf(std::string_view controlName, int index) const {
  Control* c = form_.Find(controlName, index);
  if (!c) {
    return nullptr;
  }
  auto it = impl_->entries.find(c);
  return it == impl_->entries.end() ? nullptr : it->second->widget;
}

QAction* FormHost::actionOf(std::string_view menuName, int index) const {
  MenuItem* item = form_.FindMenu(menuName, index);
  if (!item) {
    return nullptr;
  }
  auto it = impl_->actions.find(item);
  return it == impl_->actions.end() ? nullptr : it->second;
}

// Runs once. loaded_ is set before the procedures, so Sync works during Form_Load and a Show
// called from there does not load again. loadDone is set only afterwards, so resizes during load
// raise no Form_Resize.
void FormHost::Load() {
  if (loaded_) {
    return;
  }
  impl_->Build();
  loaded_ = true;
  impl_->Dispatch([&] {
    form_.Form_Initialize();
    form_.Form_Load();
  });
  impl_->loadDone = true;
}

void FormHost::Show() {
  if (!loaded_) {
    Load();
  }
  if (impl_->closed) {
    return;
  }
  form_.visible = true;
  Sync();
  // Only on the first show: the focus goes to the visible, enabled tab stop with the lowest
  // tabIndex, or to the canvas if there is none, and then Form_Activate runs.
  if (!impl_->activated) {
    impl_->activated = true;
    // The focus starts on the first tab stop, as the form's tab order gives it.
    Impl::Entry* first = nullptr;
    for (auto& [control, entry] : impl_->entries) {
      if (control->tabStop && TakesFocus(control->kind) && control->visible && control->enabled &&
          (!first || control->tabIndex < first->control->tabIndex)) {
        first = entry.get();
      }
    }
    QWidget* start = first ? first->widget : impl_->canvas;
    if (auto* combo = qobject_cast<QComboBox*>(start); combo && combo->lineEdit()) {
      start = combo->lineEdit();
    }
    start->setFocus(Qt::OtherFocusReason);
    impl_->window->activateWindow();
    impl_->Dispatch([&] { form_.Form_Activate(); });
  }
}

// Blocks in a local event loop until SyncForm hides the form or Unload quits the loop. If the form
// closed or hid itself during Show, it returns at once.
void FormHost::ShowModal() {
  if (!loaded_) {
    Load();
  }
  if (impl_->closed) {
    return;
  }
  impl_->window->setWindowModality(Qt::ApplicationModal);
  Show();
  if (impl_->closed || !form_.visible) {
    return;
  }
  QEventLoop loop;
  impl_->modalLoop = &loop;
  loop.exec();
  impl_->modalLoop = nullptr;
}

// Returns true when the form is unloaded now, or already was. A call made during QueryUnload or
// Unload returns false. A nonzero cancel keeps the form and syncs it; an escaping exception is
// logged and leaves cancel as it was.
bool FormHost::Unload(int unloadMode) {
  if (impl_->closed || impl_->unloading) {
    return impl_->closed;
  }
  impl_->unloading = true;
  int cancel = 0;
  try {
    form_.Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) {
      form_.Form_Unload(cancel);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmar: %s: %s\n", form_.name.c_str(), error.what());
  }
  impl_->unloading = false;
  if (cancel != 0) {
    Sync();
    return false;
  }
  // closed is set before close(), so closeEvent only accepts.
  impl_->closed = true;
  form_.visible = false;
  if (impl_->window) {
    impl_->window->close();  // already unloaded: the close event only accepts
  }
  if (impl_->modalLoop) {
    impl_->modalLoop->quit();
  }
  return true;
}

void FormHost::Sync() {
  Impl& impl = *impl_;
  // Skips when not loaded, after close, and when called again from inside a sync.
  if (!loaded_ || impl.closed || impl.syncing) {
    return;
  }
  impl.syncing = true;
  // Controls unloaded since the last time lose their widgets.
  std::set<const Control*> present;
  for (const auto& c : form_.Controls()) {
    present.insert(c.get());
  }
  for (auto it = impl.entries.begin(); it != impl.entries.end();) {
    if (!present.count(it->first)) {
      // Drops every byWidget key that points at the removed entry, including its viewport and line
      // edit parts.
      for (auto w = impl.byWidget.begin(); w != impl.byWidget.end();) {
        w = w->second == it->second.get() ? impl.byWidget.erase(w) : std::next(w);
      }
      if (auto* picture = dynamic_cast<PictureWidget*>(it->second->widget)) {
        // Its control is gone: the image stops asking it for a size.
        Surface::Extent last{picture->width() * impl.tpp(), picture->height() * impl.tpp()};
        picture->surface()->SetExtentSource([last] { return last; });
        picture->surface()->SetChangedCallback({});
      }
      // Disconnecting stops its lambdas, which refer to the freed entry. deleteLater is used
      // because the widget may be in the middle of handling an event.
      it->second->widget->disconnect();
      it->second->widget->hide();
      it->second->widget->deleteLater();
      it = impl.entries.erase(it);
    } else {
      ++it;
    }
  }
  // Creates widgets for new controls and syncs the rest, in Controls order.
  for (const auto& c : form_.Controls()) {
    auto it = impl.entries.find(c.get());
    if (it == impl.entries.end()) {
      impl.Create(*c);
    } else {
      impl.SyncControl(*it->second);
    }
  }
  impl.SyncMenus();
  impl.SyncForm();
  impl.syncing = false;
  // A resize seen during the sync is handled now that syncing is clear.
  if (impl.resizePending) {
    impl.resizePending = false;
    impl.CanvasResized();
  }
}

void FormHost::SyncAll() {
  for (FormHost* host : LiveHosts()) {
    host->Sync();
  }
}

}  // namespace velmar
