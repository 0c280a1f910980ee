// The Help menu: the help page and the local updates page, opened with the desktop's viewer.

#include "platform/program_files.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1/file_viewer.h"
#include "velmar/window/form1/form1.h"

namespace velmar {

void Form1::OpenWithViewer(const std::string& path) {
  const std::string viewer = ViewerProgram(services_.site);
  if (!StartViewer(services_.launcher, services_.site, path)) {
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
