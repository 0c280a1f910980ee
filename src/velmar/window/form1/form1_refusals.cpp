// What the window could not read or keep, told once: the site configuration and the settings
// at start-up, the first settings save of the run that fails.

#include "velmar/model/message_box.h"
#include "velmar/window/form1/form1.h"

namespace velmar {

void Form1::ReportStartUpRefusals() {
  const SiteConfig& site = services_.site;
  if (!site.Refusal().empty()) {
    MessageBox(services_.ui,
               "Site Configuration Not Read...\r\n" + site.RefusedPath() + "\r\nThe file is " +
                   site.Refusal() + "; the built-in values are used.",
               MsgStyle::kExclamation);
  }
  if (const auto failure = services_.settings.ReadFailure()) {
    MessageBox(services_.ui,
               "Settings Not Read...\r\n" + failure->file + "\r\n" + failure->reason +
                   "\r\nThe default settings are used.",
               MsgStyle::kExclamation);
  }
}

void Form1::StoreSetting(const std::string& section, const std::string& key,
                         const std::string& value) {
  const auto failure = services_.settings.SaveSetting(section, key, value);
  if (failure && !settingsFailureTold_) {
    settingsFailureTold_ = true;
    MessageBox(services_.ui, "Settings Not Saved...\r\n" + failure->file + "\r\n" + failure->reason,
               MsgStyle::kExclamation);
  }
}

}  // namespace velmar
