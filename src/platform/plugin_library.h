#pragma once

// A shared library of the program's own, opened on first need: the login and directory
// libraries and their chains cost start-up time and memory in every run, though most runs
// never log in or read the directory.

#include <string>

namespace velmar {

class PluginLibrary {
 public:
  // `fileName` is looked for beside the executable, else in <prefix>/lib/velmar/; a name with a
  // "/" is the library's path.
  explicit PluginLibrary(std::string fileName);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // The address of `symbol`, opening the library the first time; nullptr, with the reason
  // written to the standard error once, when it cannot be opened or lacks the symbol.
  void* Symbol(const char* symbol);

 private:
  std::string fileName_;
  void* handle_ = nullptr;
  bool failed_ = false;
};

// The folder's path of a program library: beside the executable, else <prefix>/lib/velmar/.
std::string PluginPath(const std::string& programFolder, const std::string& fileName);

}  // namespace velmar
