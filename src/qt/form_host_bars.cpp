// The form host's widgets for scroll bars and progress bars.

#include "qt/form_host_impl.h"

#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>

namespace velmar {

// Returns a new scroll bar or progress bar, or null for any other kind.
QWidget* FormHost::Impl::CreateBarWidget(Entry& e, QWidget* parent) {
  Control& c = *e.control;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
      auto* bar =
          new QScrollBar(c.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
      // Tracking makes valueChanged fire during a drag, not only on release.
      bar->setTracking(true);
      QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, &e, bar](int value) {
        // Values that SyncBarWidget sets raise no form event.
        if (syncing) {
          return;
        }
        // The form's field changes before the event, so the handler reads the new value.
        e.control->value = value;
        e.last.value = value;
        // A move while the thumb is held raises Scroll; a click or key step raises Change.
        bool dragging = bar->isSliderDown();
        Dispatch([&] {
          if (dragging) {
            form.Scroll(e.control->name, e.control->index);
          } else {
            form.Change(e.control->name, e.control->index);
          }
        });
      });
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
    default:
      break;
  }
  return w;
}

void FormHost::Impl::SyncBarWidget(Entry& e) {
  Control& c = *e.control;
  QWidget* w = e.widget;
  switch (c.kind) {
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
      auto* bar = static_cast<QScrollBar*>(w);
      // Min may exceed max. Example: min 100, max 0, value 150 gives range 0 to 100, an inverted
      // bar and a value clamped to 100, written back into the control.
      int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
      c.value = std::clamp(c.value, lo, hi);
      // The range and value are set only when they differ from what the bar holds.
      if (bar->minimum() != lo || bar->maximum() != hi) {
        bar->setRange(lo, hi);
      }
      bar->setInvertedAppearance(c.min > c.max);
      if (bar->value() != c.value) {
        bar->setValue(c.value);
      }
      // Steps of 0 or less become 1.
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
        // The bar shows the value clamped to min..max; the control's own value is left as it is.
        bar->setValue(std::clamp(c.value, c.min, c.max));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace velmar
