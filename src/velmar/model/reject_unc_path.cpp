#include "velmar/model/reject_unc_path.h"

namespace velmar {

bool RejectUncPath(Ui& ui, const std::string& path) {
  // A URL ("smb://...", "file:/...") never begins with "/", so the first test refuses it too.
  const bool absolute = !path.empty() && path[0] == '/';
  const bool network = path.size() >= 2 && path[0] == '/' && path[1] == '/';
  if (absolute && !network) {
    return false;
  }
  ui.MessageBox(kRejectUncPathMessage, MsgStyle::kOk, kApplicationTitle);
  return true;
}

}  // namespace velmar
