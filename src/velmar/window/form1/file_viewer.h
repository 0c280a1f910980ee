#pragma once

// The viewer that opens the help file, the updates page and the files a command shows (an
// error list, a class list): the site's HelpViewer, else the desktop's opener.

#include <string>

namespace velmar {

class Launcher;
class SiteConfig;

inline constexpr const char* kDefaultViewer = "xdg-open";

// The viewer program the site names, or kDefaultViewer.
std::string ViewerProgram(const SiteConfig& site);
// Starts the viewer on path, with an argument list, never through a shell; false when it could
// not be started.
bool StartViewer(Launcher& launcher, const SiteConfig& site, const std::string& path);

}  // namespace velmar
