/*
 * Reads and sets the process's current folder through std::filesystem, always in a form that ends
 * in "/".
 */
#include "velmar/model/current_directory.h"

#include <filesystem>

namespace velmar {

std::string CurrentDirectory() {
  std::string dir = std::filesystem::current_path().string();
  // An empty result also gets the "/", so the text returned is never empty.
  if (dir.empty() || dir.back() != '/') {
    dir.push_back('/');
  }
  return dir;
}

void ChangeDefaultDir(const std::string& strPathFileName) {
  const std::string::size_type slash = strPathFileName.rfind('/');
  if (slash == std::string::npos) {
    return;
  }
  // The slash is kept, so "/x.csv" changes to "/" rather than to an empty path.
  std::filesystem::current_path(strPathFileName.substr(0, slash + 1));
}

}  // namespace velmar
