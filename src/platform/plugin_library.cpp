#include "platform/plugin_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/program_files.h"

namespace velmar {

std::string PluginPath(const std::string& programFolder, const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path beside = fs::path(programFolder) / fileName;
  if (fs::is_regular_file(beside, ec)) {
    return beside.string();
  }
  const fs::path installed =
      (fs::path(programFolder) / ".." / "lib" / "velmar" / fileName).lexically_normal();
  if (fs::is_regular_file(installed, ec)) {
    return installed.string();
  }
  return beside.string();
}

PluginLibrary::PluginLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

PluginLibrary::~PluginLibrary() {
  // Left open: objects it made may still be ending on other threads, and the process ends soon.
}

void* PluginLibrary::Symbol(const char* symbol) {
  if (failed_) {
    return nullptr;
  }
  if (handle_ == nullptr) {
    // An absolute path: the library is never looked for on LD_LIBRARY_PATH or in the
    // current folder.
    const std::string path = fileName_.find('/') != std::string::npos
                                 ? fileName_
                                 : PluginPath(ProgramFolder(), fileName_);
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      failed_ = true;
      const char* why = ::dlerror();
      std::fprintf(stderr, "velmar: cannot load %s: %s\n", path.c_str(), why ? why : "");
      return nullptr;
    }
  }
  void* address = ::dlsym(handle_, symbol);
  if (address == nullptr) {
    failed_ = true;
    std::fprintf(stderr, "velmar: %s lacks %s\n", fileName_.c_str(), symbol);
  }
  return address;
}

}  // namespace velmar
