// The form host's widgets for picture boxes, images, shapes and lines.

#include "qt/form_host_impl.h"

#include "qt/control_widgets.h"
#include "qt/image_surface.h"
#include "qt/painter_drawing.h"
#include "qt/qt_text.h"

namespace velmar {

// Builds the widget for a picture box, image, shape or line; any other kind gets nullptr. Only a
// picture box gets a drawing surface; the other kinds are filled in later by SyncPictureWidget.
QWidget* FormHost::Impl::CreatePictureWidget(Entry& e, QWidget* parent) {
  Control& c = *e.control;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::PictureBox: {
      auto surface = std::make_shared<ImageSurface>(tpp());
      // The box starts from its design values; the drawing state it had keeps its scale.
      if (c.surface) {
        surface->ScaleMode = c.surface->ScaleMode;
        surface->FillColor = c.surface->FillColor;
        surface->FillStyle = c.surface->FillStyle;
        surface->DrawStyle = c.surface->DrawStyle;
        surface->DrawWidth = c.surface->DrawWidth;
      }
      // Colours and font always come from the control's current properties, whether or not an
      // earlier surface existed.
      surface->BackColor = c.backColor;
      surface->ForeColor = c.foreColor;
      surface->SetFont(c.font);
      // The extent callback reads the control's current scale size on each call, so the surface
      // follows the box when it is resized. When the control is unloaded, Sync replaces this
      // callback with a fixed size and clears the change callback.
      Control* box = &c;
      // By value: the box may be drawn on after its host has gone.
      const double twipsPerPixel = tpp();
      surface->SetExtentSource([box, twipsPerPixel] {
        return Surface::Extent{box->ScaleWidth(twipsPerPixel), box->ScaleHeight(twipsPerPixel)};
      });
      auto* picture = new PictureWidget(parent, surface);
      surface->SetChangedCallback([picture] { picture->update(); });
      // The control now refers to the new surface; the old one keeps only the drawing settings
      // copied above.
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
    default:
      break;
  }
  return w;
}

void FormHost::Impl::SyncPictureWidget(Entry& e) {
  Control& c = *e.control;
  Control& last = e.last;
  QWidget* w = e.widget;
  switch (c.kind) {
    case ControlKind::PictureBox: {
      auto* picture = static_cast<PictureWidget*>(w);
      // Only a changed border width triggers a repaint.
      if (picture->borderPixels() != c.BorderPixels()) {
        picture->setBorderPixels(c.BorderPixels());
        picture->update();
      }
      break;
    }
    case ControlKind::Image: {
      auto* image = static_cast<ImageWidget*>(w);
      // The picture is reloaded on the first sync or when pixels, width or stretch differ from the
      // last snapshot. An empty picture shows as a null QImage.
      if (e.fresh || c.picture.pixels != last.picture.pixels ||
          c.picture.width != last.picture.width || c.stretch != last.stretch) {
        image->setPicture(c.picture.Empty() ? QImage() : ToQImage(c.picture), c.stretch);
      }
      break;
    }
    case ControlKind::Shape:
    case ControlKind::Line:
      // Shapes and lines are handed their control on every sync, with the widget's top left less
      // the container's offset.
      static_cast<FigureWidget*>(w)->setFigure(c, tpp(), e.geometry.topLeft() - ContainerOffset(c));
      break;
    default:
      break;
  }
}

}  // namespace velmar
