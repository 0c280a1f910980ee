#include "velmar/window/form1/file_viewer.h"

#include "common/site_config.h"
#include "platform/launcher.h"

namespace velmar {

std::string ViewerProgram(const SiteConfig& site) {
  return site.Value("HelpViewer", kDefaultViewer);
}

bool StartViewer(Launcher& launcher, const SiteConfig& site, const std::string& path) {
  return launcher.StartDetached(ViewerProgram(site), {path});
}

}  // namespace velmar
