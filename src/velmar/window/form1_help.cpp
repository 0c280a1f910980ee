// The Help menu: the help page and the local updates page, opened with the desktop's viewer.

#include "platform/program_files.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1.h"

namespace velmar {

std::string Form1::Viewer() const {
  return services_.site.Value("HelpViewer", kDefaultViewer);
}

bool Form1::StartViewer(const std::string& path) {
  // Started with an argument list, never through a shell.
  return services_.launcher.StartDetached(Viewer(), {path});
}

void Form1::OpenWithViewer(const std::string& path) {
  const std::string viewer = Viewer();
  if (!StartViewer(path)) {
    MessageBox(services_.ui, "Unable to start the viewer " + viewer + " to open\r\n" + path,
               MsgStyle::kOk + MsgStyle::kExclamation);
  }
}

void Form1::Help_Click() {
  OpenWithViewer(HelpFile);
}

void Form1::VisitWebSite_Click() {
  OpenWithViewer(ProgramFileFrom(services_.programFolder, kUpdatesPageName));
}

}  // namespace velmar
