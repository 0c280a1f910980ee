#pragma once

// The base of every form (Form1 ... Form8). A form is plain data plus event procedures:
//
//   class Form8 : public Form {
//    public:
//     Form8() : Form("Form8") {
//       caption = "Authenticate";
//       auto& ok = Add(ControlKind::CommandButton, "Command2", 0);
//       ok.SetBounds(960, 2280, 1215, 375);
//       ok.caption = "Ok";
//       ok.on.click = [this](int index) { Command2_Click(index); };
//       MenuItem& file = AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
//       AddCommand(&file, "Exit", kNoIndex, "Exit", [this](int) { Exit_Click(); });
//     }
//   };
//
// The constructor declares the controls (Add, in the order that also gives their stacking:
// later ones lie above) and the menu tree (AddMenu for menus and separators, AddCommand for
// entries, which cannot be declared without their procedure), binding each event to its
// procedure where the control or entry is declared (Control::on, Form::on for the form's own).
// Ctl and Menu find them by name and index. The form host builds one widget per control, calls
// Form_Initialize and Form_Load, and then raises each user event through the virtuals below
// with the control's name and index (kNoIndex outside a control array; events of the form itself
// come with kFormControl); the virtuals run what is bound. A form overrides one only to wrap
// every event of that kind (Form1 holds a scope around each and refuses commands while it
// calculates) and then calls the base. After every event the host brings the widgets in step
// with the fields. Writing a field changes a property silently; the Set... helpers change it
// the way the run time does and raise the event that goes with it (Change, Click) at once, so
// event procedures see it while the caller runs.
//
// A dialog shown through DialogRunner finds its request in `tag` when Form_Load runs and leaves
// its answer there.
//
// Tab: when another enabled, visible control with tabStop can take the focus, Tab and Shift+Tab
// move the focus (by tabIndex) and raise no KeyDown; otherwise KeyDown sees key code 9.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_control.h"
#include "forms/form_menu.h"

namespace velmar {

// The control name that events of the form itself carry (Form_KeyDown, Form_Click, ...).
inline constexpr const char* kFormControl = "Form";

// What the user is told when an event procedure lets a failure escape to the form host.
inline constexpr const char* kUnexpectedUnknownError = "Unexpected Unknown Error";

// Key-state masks of keyboard and mouse events.
namespace ShiftMask {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace ShiftMask

// Mouse buttons.
namespace MouseButton {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
}  // namespace MouseButton

// Why a form is being unloaded (Form_QueryUnload).
namespace UnloadMode {
inline constexpr int kControlMenu = 0;  // the close box or Alt+F4
inline constexpr int kCode = 1;         // the program unloads it
inline constexpr int kAppWindows = 2;   // the session ends
}  // namespace UnloadMode

// Window states.
namespace WindowState {
inline constexpr int kNormal = 0;
inline constexpr int kMinimized = 1;
inline constexpr int kMaximized = 2;
}  // namespace WindowState

// What the screen looks like; the host fills it in before Form_Load and keeps it current.
struct ScreenInfo {
  double twipsPerPixelX = 15;
  double twipsPerPixelY = 15;
  double width = 15360;  // twips
  double height = 11520;
};

class Form {
 public:
  explicit Form(std::string formName);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The form's own properties. left, top, width and height are the outer window in twips;
  // the inner (client) area is width - nonClientWidth by height - nonClientHeight, which is
  // what the host makes the window's content area.
  std::string name;
  std::string caption;
  std::string tag;
  double left = 0;
  double top = 0;
  double width = 4800;
  double height = 3600;
  double nonClientWidth = 90;    // the frame the original counted in the width
  double nonClientHeight = 405;  // frame, caption (and menu bar) it counted in the height
  int windowState = WindowState::kNormal;
  bool visible = false;
  bool enabled = true;
  Color backColor = 0xC0C0C0;
  FontSpec font;
  bool keyPreview = false;  // key events go to the form first
  bool fixedSize = false;   // a dialog: no resizing, no minimise or maximise buttons
  bool closeBox = true;     // a dialog without one ends only through its own buttons
  bool centreOnOwner = false;
  ScreenInfo screen;
  // The procedures bound to the form's own events (name kFormControl).
  ControlEvents on;

  double ScaleWidth() const { return width - nonClientWidth; }
  double ScaleHeight() const { return height - nonClientHeight; }

  // Declaring and finding controls. Add throws std::logic_error for a name and index that
  // exist already; Ctl and Menu throw std::out_of_range for one that does not.
  Control& Add(ControlKind kind, const std::string& controlName, int index = kNoIndex,
               Control* container = nullptr);
  Control& Ctl(std::string_view controlName, int index = kNoIndex) const;
  Control* Find(std::string_view controlName, int index = kNoIndex) const;
  // Every control, in declaration order; a control array's elements, by index.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  std::vector<Control*> Array(std::string_view controlName) const;
  // Load Label1(5) at run time: a copy of the array's lowest element, hidden.
  Control& LoadElement(std::string_view controlName, int index);
  void UnloadElement(std::string_view controlName, int index);

  // A menu (its entries follow with it as parent) or a separator ("-").
  MenuItem& AddMenu(MenuItem* parent, const std::string& menuName, int index,
                    const std::string& caption, const std::string& shortcut = "");
  // A command entry and the procedure it runs; throws std::logic_error without one.
  MenuItem& AddCommand(MenuItem* parent, const std::string& menuName, int index,
                       const std::string& caption, std::function<void(int index)> onClick,
                       const std::string& shortcut = "");
  MenuItem& Menu(std::string_view menuName, int index = kNoIndex) const;
  MenuItem* FindMenu(std::string_view menuName, int index = kNoIndex) const;
  // Top-level entries, in menu-bar order.
  const std::vector<MenuItem*>& MenuBar() const { return menuBar_; }
  const std::vector<std::unique_ptr<MenuItem>>& MenuItems() const { return menus_; }

  // Properties changed with the event the run time raises for them.
  void SetText(Control& control, const std::string& text);  // Change
  void SetValue(Control& control, int value);               // check/option: Click; bars: Change
  void SetMin(Control& control, int min);                   // bars: Change when it moves
  void SetMax(Control& control, int max);                   // bars: Change when it moves
  void SetListIndex(Control& control, int listIndex);       // Click
  void AddItem(Control& control, const std::string& item, int at = -1);
  void RemoveItem(Control& control, int at);
  void ClearList(Control& control);
  // Loads an image file into a picture box or an image (an AutoSize box takes its size), read
  // scaled down to `fit` when larger; throws std::runtime_error when the file cannot be read.
  void LoadPictureInto(Control& control, const std::string& path, const PictureFit& fit = {});
  void BringToFront(Control& control);

  // Requests the host carries out when the current event returns.
  void SetFocus(Control& control);
  void SetFocusToForm();
  void RequestUnload() { unloadRequested_ = true; }  // Unload Me
  // A key the focused control receives after the current event, as if typed (SendKeys).
  void QueueKey(int keyCode, int shift = 0) { queuedKeys_.push_back({keyCode, shift}); }
  Control* ActiveControl() const { return activeControl_; }

  // Event procedures; override what the form needs.
  virtual void Form_Initialize() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    (void)unloadMode;
  }
  virtual void Form_Unload(int& cancel) { (void)cancel; }

  // Each runs the procedure bound to the control, menu entry or form; nothing when none is.
  virtual void Click(const std::string& control, int index);
  virtual void DblClick(const std::string& control, int index);
  virtual void Change(const std::string& control, int index);
  virtual void Scroll(const std::string& control, int index);
  virtual void GotFocus(const std::string& control, int index);
  virtual void LostFocus(const std::string& control, int index);
  // keyCode and keyAscii may be changed; 0 swallows the key.
  virtual void KeyDown(const std::string& control, int index, int& keyCode, int shift);
  virtual void KeyUp(const std::string& control, int index, int& keyCode, int shift);
  virtual void KeyPress(const std::string& control, int index, int& keyAscii);
  // x and y in the control's scale (twips, or pixels for a box with ScaleMode 3).
  virtual void MouseDown(const std::string& control, int index, int button, int shift, double x,
                         double y);
  virtual void MouseUp(const std::string& control, int index, int button, int shift, double x,
                       double y);
  virtual void MouseMove(const std::string& control, int index, int button, int shift, double x,
                         double y);

  // For the host.
  struct QueuedKey {
    int keyCode = 0;
    int shift = 0;
  };
  struct HostState {
    Control* focusRequest = nullptr;
    bool focusFormRequest = false;
    bool unloadRequested = false;
    std::vector<QueuedKey> queuedKeys;
  };
  HostState TakeRequests();
  void NoteFocus(Control* control) { activeControl_ = control; }
  // An event that comes from no control (a socket's) runs through here: under a host as the
  // host runs user events, so the widgets follow and requests are carried out; without one
  // it just runs.
  void RunEvent(const std::function<void()>& event) {
    if (eventRunner_)
      eventRunner_(event);
    else
      event();
  }
  void SetEventRunner(std::function<void(const std::function<void()>&)> runner) {
    eventRunner_ = std::move(runner);
  }
  // Creates the surface a new picture box draws on; the host puts in its own before Form_Load.
  static std::shared_ptr<Surface> MakeDefaultSurface();
  // How LoadPictureInto reads a file for a control without a surface (an Image).
  static void SetPictureLoader(
      std::function<Picture(const std::string&, const PictureFit&)> loader);

 private:
  // The bindings of a control or of the form; nullptr for an unknown name.
  const ControlEvents* EventsOf(std::string_view control, int index) const;
  template <typename Handler, typename... Args>
  void Raise(Handler ControlEvents::*event, std::string_view control, int index,
             Args&&... args) const;
  void ClearOtherOptions(const Control& chosen);
  void ClampBar(Control& control);

  std::function<void(const std::function<void()>&)> eventRunner_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  std::vector<MenuItem*> menuBar_;
  Control* activeControl_ = nullptr;
  Control* focusRequest_ = nullptr;
  bool focusFormRequest_ = false;
  bool unloadRequested_ = false;
  std::vector<QueuedKey> queuedKeys_;
  int nextZ_ = 0;
};

}  // namespace velmar
