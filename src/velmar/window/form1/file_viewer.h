#pragma once

// The viewer that opens the help file, the updates page and the files a command shows (an
// error list, a class list): the site's HelpViewer, else the desktop's opener.

#include <string>

namespace velmar {

class Launcher;
class SiteConfig;
class Ui;

inline constexpr const char* kDefaultViewer = "xdg-open";

// The viewer program the site names, or kDefaultViewer.
std::string ViewerProgram(const SiteConfig& site);

// Starts the viewer on path, with an argument list, never through a shell. A viewer that
// cannot be started is reported at once; one that ends in failure (the desktop's opener that
// finds nothing to open the file with) when it ends. Both messages name the file, so the user
// can open it some other way.
void OpenWithViewer(Launcher& launcher, const SiteConfig& site, Ui& ui, const std::string& path);

}  // namespace velmar
