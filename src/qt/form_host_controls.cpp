// The form host's widget of each control: where it goes, what every kind shares (geometry,
// font, colours, stacking, visibility) and, through its kind's family, the rest.

#include "qt/form_host_impl.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "qt/control_widgets.h"
#include "qt/qt_style.h"
#include "qt/qt_text.h"

namespace velmar {

namespace {

// The kinds with an editable text area: they get the Base and Text palette roles and never fill
// their background.
bool IsTextKind(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

}  // namespace

// A container that has no widget yet is created first, recursively, so a child always has its
// parent widget.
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

QPoint FormHost::Impl::ContainerOffset(const Control& c) {
  // Only a picture box shifts its children by its border; with a border of 2, a child at (0,0)
  // sits at pixel (2,2).
  if (c.container && c.container->kind == ControlKind::PictureBox) {
    int b = c.container->BorderPixels();
    return QPoint(b, b);
  }
  return QPoint(0, 0);
}

FormHost::Impl::Entry& FormHost::Impl::Create(Control& c) {
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.control = &c;
  // The entry goes into the map before the parent and widget are built, so a lookup during that
  // work already finds it.
  entries[&c] = std::move(entry);
  QWidget* parent = ParentOf(c);
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::TextBox:
      w = CreateTextWidget(e, parent);
      break;
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
      w = CreateButtonWidget(e, parent);
      break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
      w = CreateListWidget(e, parent);
      break;
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line:
      w = CreatePictureWidget(e, parent);
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::ProgressBar:
      w = CreateBarWidget(e, parent);
      break;
  }
  e.widget = w;
  w->setFocusPolicy(TakesFocus(c.kind) ? Qt::StrongFocus : Qt::NoFocus);
  if (c.kind == ControlKind::HScrollBar || c.kind == ControlKind::VScrollBar) {
    // Scroll bars take the focus on a click only, whatever TakesFocus says.
    w->setFocusPolicy(Qt::ClickFocus);
  }
  Register(e, w);
  // The entry is still fresh here, so this first sync pushes every property to the new widget.
  SyncControl(e);
  return e;
}

void FormHost::Impl::SyncCommon(Entry& e) {
  Control& c = *e.control;
  QWidget* w = e.widget;
  Control& last = e.last;
  QRect geometry;
  QPoint offset = ContainerOffset(c);
  if (c.kind == ControlKind::Line) {
    // A border width of 0 still pads by 1. Endpoints at pixels (10,20) and (40,5) give a rectangle
    // from (9,4) to (41,21).
    int pen = std::max(1, c.borderWidth);
    int x1 = Px(c.x1), y1 = Px(c.y1), x2 = Px(c.x2), y2 = Px(c.y2);
    geometry = QRect(QPoint(std::min(x1, x2) - pen, std::min(y1, y2) - pen),
                     QPoint(std::max(x1, x2) + pen, std::max(y1, y2) + pen));
  } else {
    // A negative width or height becomes 0.
    geometry = QRect(Px(c.left), Px(c.top), std::max(0, Px(c.width)), std::max(0, Px(c.height)));
  }
  geometry.translate(offset);
  // Compared with the stored pixel rectangle rather than with last, because different twip values
  // can round to the same pixels.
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
    if (c.kind != ControlKind::PictureBox) {
      // The second argument is pixels per inch; at 15 twips per pixel it is 96.
      w->setFont(WidgetFont(c.font, 1440.0 / tpp()));
    } else if (!e.fresh) {
      c.surface->SetFont(c.font);
    }
  }
  bool colours = e.fresh || c.foreColor != last.foreColor || c.backColor != last.backColor ||
                 c.backStyleOpaque != last.backStyleOpaque;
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
    // Shapes and lines never fill their background, and labels fill it only when BackStyle is
    // opaque; text kinds rely on the Base role instead.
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
  if (e.fresh || c.zOrder != last.zOrder) {
    if (!e.fresh) {
      // A change of zOrder raises the widget above its siblings; the first sync leaves the
      // stacking Qt gave it at creation.
      w->raise();
    }
  }
  // Checking isHidden as well catches a widget whose shown state differs from the control's even
  // though visible itself has not changed.
  if (e.fresh || c.visible != last.visible || w->isHidden() == c.visible) {
    w->setVisible(c.visible);
  }
}

void FormHost::Impl::SyncKind(Entry& e) {
  switch (e.control->kind) {
    case ControlKind::Label:
    case ControlKind::TextBox:
      SyncTextWidget(e);
      break;
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
      SyncButtonWidget(e);
      break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
      SyncListWidget(e);
      break;
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line:
      SyncPictureWidget(e);
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::ProgressBar:
      SyncBarWidget(e);
      break;
  }
}

// The kind sync runs after the shared one, and the snapshot is taken after both, so every
// comparison inside them uses the previous state.
void FormHost::Impl::SyncControl(Entry& e) {
  SyncCommon(e);
  SyncKind(e);
  e.last = *e.control;
  // The snapshot keeps no hold on the picture surface.
  e.last.surface.reset();
  // From here on, each sync pushes only what differs from last.
  e.fresh = false;
}

}  // namespace velmar
