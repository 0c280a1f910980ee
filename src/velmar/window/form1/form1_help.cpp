// The Help menu: the help page and the local updates page, opened with the desktop's viewer.

#include "platform/program_files.h"
#include "velmar/window/form1/file_viewer.h"
#include "velmar/window/form1/form1.h"

namespace velmar {

void Form1::OpenWithViewer(const std::string& path) {
  velmar::OpenWithViewer(services_.launcher, services_.site, services_.ui, path);
}

void Form1::Help_Click() {
  OpenWithViewer(HelpFile);
}

void Form1::VisitWebSite_Click() {
  OpenWithViewer(ProgramFileFrom(services_.programFolder, kUpdatesPageName));
}

}  // namespace velmar
