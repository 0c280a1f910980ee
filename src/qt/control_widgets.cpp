/*
 * Paints the controls that have no stock Qt widget. PictureWidget draws an optional sunken edge,
 * clips to the area inside it, fills the back colour only where the surface's image falls short,
 * then has the surface draw itself. ImageWidget shows a held QImage at its own size or stretched
 * to the widget. FigureWidget keeps a copy of a Shape or Line control and turns its border, fill
 * and shape fields into a QPen, a QBrush and one drawing call.
 */
#include "qt/control_widgets.h"

#include <QPainter>
#include <cmath>

#include "qt/qt_style.h"

namespace velmar {

PictureWidget::PictureWidget(QWidget* parent, std::shared_ptr<ImageSurface> surface)
    : QWidget(parent), surface_(std::move(surface)) {
  // Qt erases nothing before paintEvent, so every paint must cover the whole rect: the edge fills
  // and the back fill or image do that.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (border_ > 0) {
    // The sunken edge of a fixed single border.
    p.fillRect(rect(), QColor(128, 128, 128));
    // Each fill covers the previous one from one pixel further in, so only a one-pixel strip of
    // each colour remains, two pixels of edge in all.
    p.fillRect(rect().adjusted(1, 1, 0, 0), QColor(255, 255, 255));
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(64, 64, 64));
    p.fillRect(rect().adjusted(2, 2, -1, -1), QColor(212, 208, 200));
  }
  QRect inner = rect().adjusted(border_, border_, -border_, -border_);
  p.setClipRect(inner);
  // The back colour shows only where the image does not reach (it is opaque).
  if (!QRect(inner.topLeft(), surface_->Size()).contains(inner)) {
    p.fillRect(inner, ToQColor(surface_->BackColor));
  }
  surface_->DrawTo(p, inner.topLeft());
}

void ImageWidget::setPicture(const QImage& image, bool stretch) {
  image_ = image;
  stretch_ = stretch;
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) {
    return;
  }
  QPainter p(this);
  if (stretch_) {
    p.drawImage(rect(), image_);
  } else {
    p.drawImage(0, 0, image_);
  }
}

FigureWidget::FigureWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FigureWidget::setFigure(const Control& control, double twipsPerPixel, QPoint origin) {
  figure_ = control;
  // The copy drops its surface, so the widget keeps nothing of it beyond the fields it draws from.
  figure_.surface.reset();
  twipsPerPixel_ = twipsPerPixel;
  origin_ = origin;
  update();
}

void FigureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(ToQColor(figure_.borderColor));
  // A border width of 0 still draws a one-pixel pen; only style 0 hides the border.
  pen.setWidth(std::max(1, figure_.borderWidth));
  switch (figure_.borderStyleLine) {
    case 0:
      pen.setStyle(Qt::NoPen);
      break;
    case 2:
      pen.setStyle(Qt::DashLine);
      break;
    case 3:
      pen.setStyle(Qt::DotLine);
      break;
    default:
      break;
  }
  p.setPen(pen);
  if (figure_.kind == ControlKind::Line) {
    // Line ends are in twips of the container. Example: x1 = 1500 at 15 twips per pixel is pixel
    // 100, and with origin x 90 it is drawn at 10.
    auto px = [this](double twips) { return twips / twipsPerPixel_; };
    p.drawLine(QPointF(px(figure_.x1) - origin_.x(), px(figure_.y1) - origin_.y()),
               QPointF(px(figure_.x2) - origin_.x(), px(figure_.y2) - origin_.y()));
    return;
  }
  if (figure_.backStyleOpaque) {
    p.fillRect(rect(), ToQColor(figure_.backColor));
  }
  p.setBrush(figure_.fillStyle == 0 ? QBrush(ToQColor(figure_.fillColor)) : QBrush(Qt::NoBrush));
  // The box shrinks by half the pen width on each side so the stroke stays inside the widget: a
  // pen of 4 insets 2 pixels.
  int inset = pen.style() == Qt::NoPen ? 0 : pen.width();
  QRectF box = QRectF(rect()).adjusted(inset / 2.0, inset / 2.0, -inset / 2.0, -inset / 2.0);
  // Shapes 1, 3 and 5 become a square centred in the box, sized by its shorter side.
  if (figure_.shape == 1 || figure_.shape == 3 || figure_.shape == 5) {
    double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  switch (figure_.shape) {
    case 2:
    case 3:
      p.drawEllipse(box);
      break;
    case 4:
    case 5:
      // The corner radii are a tenth of each side.
      p.drawRoundedRect(box, box.width() / 10, box.height() / 10);
      break;
    default:
      p.drawRect(box);
      break;
  }
}

}  // namespace velmar
