/*
 * Picks a per-user temporary folder from XDG_RUNTIME_DIR, else XDG_CACHE_HOME, else HOME/.cache.
 * It creates the missing levels and refuses the folder unless it is a real folder owned by this
 * user.
 */
#include "platform/private_temp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmar {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder;
}

// Creates one folder level with mode 0700 unless it exists.
void MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::runtime_error("cannot create " + path);
  }
}

}  // namespace

// With XDG_RUNTIME_DIR=/run/user/1000 the result is /run/user/1000/velmar/. With only HOME=/home/u
// set, it is /home/u/.cache/velmar/tmp/.
std::string PrivateTempFolderName() {
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  if (!runtime.empty())
    return WithSlash(runtime) + "velmar/";
  std::string cache = Env("XDG_CACHE_HOME");
  if (cache.empty())
    cache = WithSlash(Env("HOME")) + ".cache";
  return WithSlash(cache) + "velmar/tmp/";
}

std::string PrivateTempFolder() {
  const std::string folder = PrivateTempFolderName();
  // Every missing level of the path, parents first.
  for (std::size_t at = folder.find('/', 1); at != std::string::npos;
       at = folder.find('/', at + 1)) {
    // Starting the search at 1 skips the root. Each prefix up to a slash is made, and levels that
    // already exist keep their own mode.
    MakeFolder(folder.substr(0, at));
  }
  struct stat st {};
  const std::string path = folder.substr(0, folder.size() - 1);
  // lstat does not follow a link, so a symbolic link fails the folder test. Any group or other
  // permission bit also fails it.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
      (st.st_mode & 077) != 0) {
    throw std::runtime_error("unsafe temporary folder " + path);
  }
  return folder;
}

}  // namespace velmar
