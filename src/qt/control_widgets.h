#pragma once

// The widgets of the controls that Qt has no widget for: picture boxes (showing the retained
// image of their surface), images, shapes and lines.

#include <QImage>
#include <QWidget>
#include <memory>

#include "forms/form_control.h"
#include "qt/image_surface.h"

namespace velmar {

class PictureWidget : public QWidget {
 public:
  PictureWidget(QWidget* parent, std::shared_ptr<ImageSurface> surface);
  void setBorderPixels(int pixels) { border_ = pixels; }
  int borderPixels() const { return border_; }
  const std::shared_ptr<ImageSurface>& surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::shared_ptr<ImageSurface> surface_;
  int border_ = 0;
};

class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
  void setPicture(const QImage& image, bool stretch);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  bool stretch_ = false;
};

// Draws a Shape or a Line control from its fields.
class FigureWidget : public QWidget {
 public:
  explicit FigureWidget(QWidget* parent);
  // `origin` is the widget's position in the container, in pixels (lines are placed by it).
  void setFigure(const Control& control, double twipsPerPixel, QPoint origin);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Control figure_;
  double twipsPerPixel_ = 15;
  QPoint origin_;
};

}  // namespace velmar
