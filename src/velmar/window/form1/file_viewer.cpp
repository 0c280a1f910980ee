/*
 * Opens a file in the site's HelpViewer, or in kDefaultViewer when the site names none, and
 * reports a viewer that fails to start at once and a run that fails when it ends.
 */
#include "velmar/window/form1/file_viewer.h"

#include "common/site_config.h"
#include "platform/launcher.h"
#include "platform/ui.h"
#include "velmar/model/message_box.h"

namespace velmar {

std::string ViewerProgram(const SiteConfig& site) {
  return site.Value("HelpViewer", kDefaultViewer);
}

void OpenWithViewer(Launcher& launcher, const SiteConfig& site, Ui& ui, const std::string& path) {
  const std::string viewer = ViewerProgram(site);
  // The path is captured by copy, because this handler can run after the call has returned, once
  // the watched viewer ends.
  const auto failed = [&ui, path] {
    MessageBox(ui, "No viewer could be started to open\r\n" + path,
               MsgStyle::kOk + MsgStyle::kExclamation);
  };
  if (!launcher.StartWatched(viewer, {path}, failed)) {
    MessageBox(ui, "Unable to start the viewer " + viewer + " to open\r\n" + path,
               MsgStyle::kOk + MsgStyle::kExclamation);
  }
}

}  // namespace velmar
