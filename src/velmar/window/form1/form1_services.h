#pragma once

// What the main window and its commands need from outside: the ports of the platform and the
// site's settings. main.cpp builds them from the real platform, tests from fakes.

#include <string>

#include "common/clock.h"
#include "common/site_config.h"
#include "platform/child_process.h"
#include "platform/clipboard.h"
#include "platform/dialog_runner.h"
#include "platform/directory.h"
#include "platform/launcher.h"
#include "platform/remote_login.h"
#include "platform/settings.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "velmar/model/random_digit.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar {

// What the main window needs from outside. References must outlive the window.
struct Form1Services {
  Ui& ui;
  DialogRunner& dialogs;
  Settings& settings;
  Launcher& launcher;
  RemoteAuthenticator& authenticator;
  Clock& clock;
  RandomDigitSource& digits;  // the random prefixes of a saved file
  Clipboard& clipboard;
  RemoteLogin* sftp = nullptr;  // the login component, disconnected at unload
  SiteConfig site;
  std::string programFolder;            // the running executable's folder, ending in "/"
  Printers* printers = nullptr;         // none: every print command finds no printer
  ProcessStarter* processes = nullptr;  // none: programs start with posix_spawn
  Directory* directory = nullptr;       // none: every directory check fails
};

}  // namespace velmar
