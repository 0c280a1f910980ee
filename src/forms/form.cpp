/*
 * Keeps a form's controls and menu entries in owning vectors and finds them by name and index with
 * linear searches. Add and LoadElement append controls and hand out rising zOrder values from
 * nextZ_. The Set... and list helpers write a control's fields, then raise the matching event at
 * once through Raise, which looks up the binding by name and index. Focus, unload and key requests
 * are only stored here until TakeRequests hands them to the host and resets them.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/recording_surface.h"

namespace velmar {

namespace {

// The kinds SetMin and SetMax keep within min..max after a limit moves.
bool IsBar(const Control& c) {
  return c.kind == ControlKind::HScrollBar || c.kind == ControlKind::VScrollBar ||
         c.kind == ControlKind::ProgressBar;
}

// One loader shared by every form, empty until SetPictureLoader is called; LoadPictureInto reads
// through a new default surface while it is empty.
std::function<Picture(const std::string&, const PictureFit&)>& PictureLoader() {
  static std::function<Picture(const std::string&, const PictureFit&)> loader;
  return loader;
}

// The extent lambda holds raw pointers to the control and the form and reads their sizes on each
// call, so it follows later resizes and screen changes but must not outlive either. Colours and
// font are copied only once, here.
void GiveSurface(Form& form, Control& c) {
  c.surface = Form::MakeDefaultSurface();
  Control* box = &c;
  Form* owner = &form;
  c.surface->SetExtentSource([box, owner] {
    return Surface::Extent{box->ScaleWidth(owner->screen.twipsPerPixelX),
                           box->ScaleHeight(owner->screen.twipsPerPixelY)};
  });
  c.surface->BackColor = c.backColor;
  c.surface->ForeColor = c.foreColor;
  c.surface->SetFont(c.font);
}

}  // namespace

Form::Form(std::string formName) : name(std::move(formName)) {}

Form::~Form() = default;

std::shared_ptr<Surface> Form::MakeDefaultSurface() {
  return std::make_shared<RecordingSurface>();
}

void Form::SetPictureLoader(std::function<Picture(const std::string&, const PictureFit&)> loader) {
  PictureLoader() = std::move(loader);
}

// A duplicate name and index throws before anything is added. tabIndex is the number of controls
// before this one, so declaration order gives tab order: the third control declared gets 2.
Control& Form::Add(ControlKind kind, const std::string& controlName, int index,
                   Control* container) {
  if (Find(controlName, index)) {
    throw std::logic_error("control declared twice: " + controlName);
  }
  auto c = std::make_unique<Control>();
  c->kind = kind;
  c->name = controlName;
  c->index = index;
  c->container = container;
  c->tabIndex = static_cast<int>(controls_.size());
  c->tabStop = TakesFocus(kind);
  c->zOrder = nextZ_++;
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
      c->backColor = 0xFFFFFF;
      c->borderStyle = 1;
      break;
    case ControlKind::PictureBox:
      c->borderStyle = 1;
      break;
    case ControlKind::Shape:
      c->backColor = 0xFFFFFF;
      c->backStyleOpaque = false;
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
      c->max = 32767;
      break;
    case ControlKind::ProgressBar:
      c->max = 100;
      break;
    default:
      break;
  }
  // The reference stays valid after the move, since push_back moves the unique_ptr and not the
  // Control it points to.
  Control& added = *c;
  controls_.push_back(std::move(c));
  if (kind == ControlKind::PictureBox) {
    GiveSurface(*this, added);
  }
  return added;
}

// The first exact match of name and index; kNoIndex keeps a plain control apart from the elements
// of an array with the same name.
Control* Form::Find(std::string_view controlName, int index) const {
  for (const auto& c : controls_) {
    if (c->name == controlName && c->index == index) {
      return c.get();
    }
  }
  return nullptr;
}

Control& Form::Ctl(std::string_view controlName, int index) const {
  Control* c = Find(controlName, index);
  if (!c) {
    std::string shown(controlName);
    if (index != kNoIndex) {
      shown += "(" + std::to_string(index) + ")";
    }
    throw std::out_of_range("no control " + shown + " on " + name);
  }
  return *c;
}

// Controls with kNoIndex are left out; elements declared with indexes 3, 0, 5 come back as 0, 3,
// 5.
std::vector<Control*> Form::Array(std::string_view controlName) const {
  std::vector<Control*> elements;
  for (const auto& c : controls_) {
    if (c->name == controlName && c->index != kNoIndex) {
      elements.push_back(c.get());
    }
  }
  std::sort(elements.begin(), elements.end(),
            [](const Control* a, const Control* b) { return a->index < b->index; });
  return elements;
}

// A missing array is reported before a duplicate element. The new element starts from the
// lowest-indexed one, then takes its own index, is hidden, goes above all others and comes last in
// tab order.
Control& Form::LoadElement(std::string_view controlName, int index) {
  std::vector<Control*> elements = Array(controlName);
  if (elements.empty()) {
    throw std::out_of_range("no control array " + std::string(controlName));
  }
  if (Find(controlName, index)) {
    throw std::logic_error("element already loaded: " + std::string(controlName));
  }
  auto c = std::make_unique<Control>(*elements.front());
  c->index = index;
  c->visible = false;
  c->zOrder = nextZ_++;
  c->tabIndex = static_cast<int>(controls_.size());
  Control& added = *c;
  controls_.push_back(std::move(c));
  // A picture box gets a new surface of its own instead of the lowest element's.
  if (added.kind == ControlKind::PictureBox) {
    GiveSurface(*this, added);
  }
  return added;
}

// activeControl_ and focusRequest_ are cleared before the erase, so neither the host nor
// TakeRequests hands out a pointer to the destroyed control. Ctl throws out_of_range when nothing
// matches.
void Form::UnloadElement(std::string_view controlName, int index) {
  Control& c = Ctl(controlName, index);
  if (activeControl_ == &c) {
    activeControl_ = nullptr;
  }
  if (focusRequest_ == &c) {
    focusRequest_ = nullptr;
  }
  std::erase_if(controls_, [&c](const std::unique_ptr<Control>& p) { return p.get() == &c; });
}

// menus_ owns the entry; the parent's children or menuBar_ keep a raw pointer to it, in
// declaration order.
MenuItem& Form::AddMenu(MenuItem* parent, const std::string& menuName, int index,
                        const std::string& caption, const std::string& shortcut) {
  if (FindMenu(menuName, index)) {
    throw std::logic_error("menu entry declared twice: " + menuName);
  }
  auto m = std::make_unique<MenuItem>();
  m->name = menuName;
  m->index = index;
  m->caption = caption;
  m->shortcut = shortcut;
  m->parent = parent;
  MenuItem& added = *m;
  menus_.push_back(std::move(m));
  if (parent) {
    parent->children.push_back(&added);
  } else {
    menuBar_.push_back(&added);
  }
  return added;
}

// The procedure is checked before AddMenu, so a refused entry leaves nothing declared.
MenuItem& Form::AddCommand(MenuItem* parent, const std::string& menuName, int index,
                           const std::string& caption, std::function<void(int index)> onClick,
                           const std::string& shortcut) {
  if (!onClick) {
    throw std::logic_error("menu entry declared without its procedure: " + menuName);
  }
  MenuItem& added = AddMenu(parent, menuName, index, caption, shortcut);
  added.onClick = std::move(onClick);
  return added;
}

MenuItem* Form::FindMenu(std::string_view menuName, int index) const {
  for (const auto& m : menus_) {
    if (m->name == menuName && m->index == index) {
      return m.get();
    }
  }
  return nullptr;
}

MenuItem& Form::Menu(std::string_view menuName, int index) const {
  MenuItem* m = FindMenu(menuName, index);
  if (!m) {
    throw std::out_of_range("no menu entry " + std::string(menuName) + " on " + name);
  }
  return *m;
}

// Writing the same text raises nothing. Only a TextBox is cut to maxLength (5 turns "abcdefg" into
// "abcde"); the caret is pulled back inside the new text and the selection emptied.
void Form::SetText(Control& control, const std::string& text) {
  if (control.text == text) {
    return;
  }
  control.text = text;
  if (control.maxLength > 0 && static_cast<int>(control.text.size()) > control.maxLength &&
      control.kind == ControlKind::TextBox) {
    control.text.resize(static_cast<size_t>(control.maxLength));
  }
  control.selStart = std::min<int>(control.selStart, static_cast<int>(control.text.size()));
  control.selLength = 0;
  Change(control.name, control.index);
}

// Options form one group when they share a container pointer; options with a null container all
// form one group on the form. The others are cleared without raising events.
void Form::ClearOtherOptions(const Control& chosen) {
  for (const auto& c : controls_) {
    if (c.get() != &chosen && c->kind == ControlKind::OptionButton &&
        c->container == chosen.container) {
      c->value = 0;
    }
  }
}

// A check box stores any value as given and raises Click on each change. An option takes any
// nonzero value as 1, clears its group even when already set, and raises Click only when it turns
// on. Other kinds are clamped whatever the order of min and max: min 10, max 0, value 15 gives 10;
// a progress bar raises no Change.
void Form::SetValue(Control& control, int value) {
  switch (control.kind) {
    case ControlKind::CheckBox:
      if (control.value != value) {
        control.value = value;
        Click(control.name, control.index);
      }
      return;
    case ControlKind::OptionButton: {
      int v = value != 0 ? 1 : 0;
      if (v == 1) {
        ClearOtherOptions(control);
      }
      if (control.value != v) {
        control.value = v;
        if (v == 1) {
          Click(control.name, control.index);
        }
      }
      return;
    }
    default: {
      int v =
          std::clamp(value, std::min(control.min, control.max), std::max(control.min, control.max));
      if (control.value != v) {
        control.value = v;
        if (control.kind != ControlKind::ProgressBar) {
          Change(control.name, control.index);
        }
      }
      return;
    }
  }
}

// Pulls the value back inside the limits after one moves: value 50 and SetMax 30 leave 30 and
// raise Change, except on a progress bar.
void Form::ClampBar(Control& control) {
  int v = std::clamp(control.value, std::min(control.min, control.max),
                     std::max(control.min, control.max));
  if (v != control.value) {
    control.value = v;
    if (control.kind != ControlKind::ProgressBar) {
      Change(control.name, control.index);
    }
  }
}

void Form::SetMin(Control& control, int min) {
  control.min = min;
  if (IsBar(control)) {
    ClampBar(control);
  }
}

void Form::SetMax(Control& control, int max) {
  control.max = max;
  if (IsBar(control)) {
    ClampBar(control);
  }
}

// -1 means no selection; anything outside -1..ListCount()-1 throws. Choosing the current item
// raises nothing; a combo box's text follows the selected item.
void Form::SetListIndex(Control& control, int listIndex) {
  if (listIndex < -1 || listIndex >= control.ListCount()) {
    throw std::invalid_argument("Invalid property value");
  }
  if (control.listIndex == listIndex) {
    return;
  }
  control.listIndex = listIndex;
  if (control.kind == ControlKind::ComboBox) {
    control.text = listIndex >= 0 ? control.list[static_cast<size_t>(listIndex)] : "";
  }
  Click(control.name, control.index);
}

// itemData is first padded to the list's length so both vectors stay parallel. A position outside
// 0..ListCount()-1 appends, as does ListCount() itself. No event is raised.
void Form::AddItem(Control& control, const std::string& item, int at) {
  control.itemData.resize(control.list.size(), 0);
  if (at < 0 || at >= control.ListCount()) {
    control.list.push_back(item);
    control.itemData.push_back(0);
    return;
  }
  control.list.insert(control.list.begin() + at, item);
  control.itemData.insert(control.itemData.begin() + at, 0);
  // Keeps the same item selected: with listIndex 2, inserting at 1 moves it to 3.
  if (control.listIndex >= at) {
    ++control.listIndex;
  }
}

// Removing the selected item leaves no selection; removing one before it shifts listIndex down by
// one. A combo box's text is left as it was and no Click is raised.
void Form::RemoveItem(Control& control, int at) {
  if (at < 0 || at >= control.ListCount()) {
    throw std::invalid_argument("Invalid property value");
  }
  control.itemData.resize(control.list.size(), 0);
  control.list.erase(control.list.begin() + at);
  control.itemData.erase(control.itemData.begin() + at);
  if (control.listIndex == at) {
    control.listIndex = -1;
  } else if (control.listIndex > at) {
    --control.listIndex;
  }
}

void Form::ClearList(Control& control) {
  control.list.clear();
  control.itemData.clear();
  control.listIndex = -1;
  if (control.kind == ControlKind::ComboBox) {
    control.text.clear();
  }
}

// The picture comes from the control's own surface, else the shared loader, else a new default
// surface.
void Form::LoadPictureInto(Control& control, const std::string& path, const PictureFit& fit) {
  Picture picture;
  if (control.surface) {
    picture = control.surface->LoadPicture(path, fit);
  } else if (PictureLoader()) {
    picture = PictureLoader()(path, fit);
  } else {
    picture = MakeDefaultSurface()->LoadPicture(path, fit);
  }
  if (control.kind == ControlKind::PictureBox) {
    // Picture size plus the border on both sides, in twips: 100 pixels wide with a 1-pixel border
    // at 15 twips per pixel gives (100 + 2) * 15 = 1530.
    if (control.autoSize) {
      double border = 2.0 * control.BorderPixels();
      control.width = (picture.width + border) * screen.twipsPerPixelX;
      control.height = (picture.height + border) * screen.twipsPerPixelY;
    }
    control.surface->SetPicture(picture);
  } else {
    control.picture = std::move(picture);
  }
}

// A zOrder higher than every one handed out before puts the control above all others.
void Form::BringToFront(Control& control) {
  control.zOrder = nextZ_++;
}

// Only recorded; the last request before TakeRequests wins, and SetFocus and SetFocusToForm each
// cancel the other.
void Form::SetFocus(Control& control) {
  focusRequest_ = &control;
  focusFormRequest_ = false;
}

void Form::SetFocusToForm() {
  focusRequest_ = nullptr;
  focusFormRequest_ = true;
}

// Each request is handed over once and then reset; queuedKeys_ is cleared after the move so it is
// certainly empty again.
Form::HostState Form::TakeRequests() {
  HostState s{focusRequest_, focusFormRequest_, unloadRequested_, std::move(queuedKeys_)};
  queuedKeys_.clear();
  focusRequest_ = nullptr;
  focusFormRequest_ = false;
  unloadRequested_ = false;
  return s;
}

// kFormControl is checked first, so a control with that name never receives events through this
// lookup.
const ControlEvents* Form::EventsOf(std::string_view control, int index) const {
  if (control == kFormControl) {
    return &on;
  }
  const Control* c = Find(control, index);
  return c ? &c->on : nullptr;
}

template <typename Handler, typename... Args>
void Form::Raise(Handler ControlEvents::*event, std::string_view control, int index,
                 Args&&... args) const {
  // An unknown control or an unbound event raises nothing. Extra arguments are forwarded, so an
  // int& such as keyCode reaches the procedure and its changes reach the caller.
  const ControlEvents* events = EventsOf(control, index);
  if (!events || !(events->*event)) {
    return;
  }
  // A copy: the procedure may unload the control that holds the binding.
  Handler handler = events->*event;
  handler(index, std::forward<Args>(args)...);
}

void Form::Click(const std::string& control, int index) {
  // A menu entry with the same name and index as a control takes the Click. Its procedure is
  // copied before the call, as in Raise.
  if (const MenuItem* item = FindMenu(control, index)) {
    if (item->onClick) {
      auto handler = item->onClick;
      handler(index);
    }
    return;
  }
  Raise(&ControlEvents::click, control, index);
}

void Form::DblClick(const std::string& control, int index) {
  Raise(&ControlEvents::dblClick, control, index);
}

void Form::Change(const std::string& control, int index) {
  Raise(&ControlEvents::change, control, index);
}

void Form::Scroll(const std::string& control, int index) {
  Raise(&ControlEvents::scroll, control, index);
}

void Form::GotFocus(const std::string& control, int index) {
  Raise(&ControlEvents::gotFocus, control, index);
}

void Form::LostFocus(const std::string& control, int index) {
  Raise(&ControlEvents::lostFocus, control, index);
}

void Form::KeyDown(const std::string& control, int index, int& keyCode, int shift) {
  Raise(&ControlEvents::keyDown, control, index, keyCode, shift);
}

void Form::KeyUp(const std::string& control, int index, int& keyCode, int shift) {
  Raise(&ControlEvents::keyUp, control, index, keyCode, shift);
}

void Form::KeyPress(const std::string& control, int index, int& keyAscii) {
  Raise(&ControlEvents::keyPress, control, index, keyAscii);
}

void Form::MouseDown(const std::string& control, int index, int button, int shift, double x,
                     double y) {
  Raise(&ControlEvents::mouseDown, control, index, button, shift, x, y);
}

void Form::MouseUp(const std::string& control, int index, int button, int shift, double x,
                   double y) {
  Raise(&ControlEvents::mouseUp, control, index, button, shift, x, y);
}

void Form::MouseMove(const std::string& control, int index, int button, int shift, double x,
                     double y) {
  Raise(&ControlEvents::mouseMove, control, index, button, shift, x, y);
}

}  // namespace velmar
