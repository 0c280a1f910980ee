// What start-up could not read, told once: the site configuration.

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
}

}  // namespace velmar
