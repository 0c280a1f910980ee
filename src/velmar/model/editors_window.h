#pragma once

namespace velmar {

// The main window's two editors, the in-cell editor Text1 and the caption editor Text4, as every
// command that must not leave a half-typed cell behind sees them. Form1 implements it.
class EditorsWindow {
 public:
  virtual ~EditorsWindow() = default;

  // Stores what an open in-cell or caption editor holds and closes it; also sets PresetPutCol
  // to 0.
  virtual void TurnOffText1and4() = 0;
};

}  // namespace velmar
