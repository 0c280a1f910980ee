#pragma once

// Shows a Form as a real window. One host serves any form: it creates one widget per control
// (placed only from the form's fields, in twips converted by the logical dpi; the content area
// has no layout manager), gives every picture box an image surface, and forwards each user event
// to the form's virtuals with the original key codes, shift masks and mouse buttons. After every
// event it brings the widgets in step with the form's fields.
//
//   Form1 form(...);
//   FormHost host(form);
//   host.Load();   // Form_Initialize, Form_Load; the window is shown when the form made itself
//                  // visible, otherwise call Show()
//   host.Show();
//   app.exec();
//
// A failure that an event procedure lets escape is caught here and shown to the user as
// "Unexpected Unknown Error" through `ui` (the host's own Qt boxes when none is given); the
// window stays.
//
// A resize of the window writes the new outer size into the form (content size plus the form's
// nonClientWidth and nonClientHeight) and raises Form_Resize.

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "forms/form.h"

class QAction;
class QWidget;

namespace velmar {

class Ui;

class FormWindow;
class FormCanvas;

class FormHost : public QObject {
  Q_OBJECT

 public:
  explicit FormHost(Form& form, QWidget* owner = nullptr, Ui* ui = nullptr);
  ~FormHost() override;

  // Builds the widgets, then runs Form_Initialize and Form_Load.
  void Load();
  // Shows the window (modeless).
  void Show();
  // Shows the window modally and returns when the form has been unloaded or hidden.
  void ShowModal();
  // Runs Form_QueryUnload and Form_Unload and closes unless cancelled; true when closed.
  bool Unload(int unloadMode);
  bool IsLoaded() const { return loaded_; }

  // Brings the widgets in step with the form (runs after every event; call it after changing
  // the form outside an event).
  void Sync();
  // Every live host's Sync, for "let pending events run".
  static void SyncAll();

  Form& form() const { return form_; }
  QWidget* window() const;
  // The widget of a control and the action of a menu entry (for tests and for owners).
  QWidget* widgetOf(std::string_view controlName, int index = kNoIndex) const;
  QAction* actionOf(std::string_view menuName, int index = kNoIndex) const;

  // Twips per pixel of the window's screen (1440 / logical dpi).
  double twipsPerPixel() const;

 private:
  friend class FormWindow;
  friend class FormCanvas;
  friend class HostEventFilter;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Form& form_;
  bool loaded_ = false;
};

}  // namespace velmar
