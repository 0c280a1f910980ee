// The recent-file entries LastUsed(1) to (3) of the File menu.

#include "velmar/window/form1.h"

namespace velmar {

// A name already listed is swapped with entry 1, so captions X,Y,Z with arg Z become Z,Y,X. A new
// name moves the others down and takes entry 1, so X,Y,Z with W become W,X,Y. Once three entries
// are in use, the oldest one drops off.
void Form1::UpdateMenu(const std::string& arg) {
  Menu("LastUsed", 0).visible = true;
  Menu("LastUsed", 1).checked = true;
  for (int k = 1; k <= NumLastUsed; ++k) {
    if (Menu("LastUsed", k).caption == arg) {
      std::swap(Menu("LastUsed", k).caption, Menu("LastUsed", 1).caption);
      return;
    }
  }
  if (NumLastUsed < 3) {
    ++NumLastUsed;
    Menu("LastUsed", NumLastUsed).visible = true;
  }
  for (int k = NumLastUsed; k >= 2; --k) {
    Menu("LastUsed", k).caption = Menu("LastUsed", k - 1).caption;
  }
  Menu("LastUsed", 1).caption = arg;
}

}  // namespace velmar
