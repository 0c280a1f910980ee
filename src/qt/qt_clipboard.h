#pragma once

#include "platform/clipboard.h"

namespace velmar {

// The clipboard on QClipboard (the X clipboard, not the selection). Text goes out as it is and
// comes back with bare LF line ends made CR LF.
class QtClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
  std::string GetText() override;
  void SetPicture(const Picture& picture) override;
};

}  // namespace velmar
