// The Help menu: the help page and the local updates page, opened with the desktop's viewer.

#include "platform/program_files.h"
#include "velmar/window/form1.h"

namespace velmar {

std::string Form1::Viewer() const {
  return services_.site.Value("HelpViewer", kDefaultViewer);
}

void Form1::OpenWithViewer(const std::string& path) {
  // Started with an argument list, never through a shell; a failure is ignored.
  services_.launcher.StartDetached(Viewer(), {path});
}

void Form1::Help_Click() {
  OpenWithViewer(HelpFile);
}

void Form1::VisitWebSite_Click() {
  OpenWithViewer(ProgramFileFrom(services_.programFolder, kUpdatesPageName));
}

}  // namespace velmar
