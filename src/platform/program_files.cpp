/*
 * Finds the running executable's folder through the /proc/self/exe link, and looks for program
 * data files first beside it, then under ../share/velmar relative to it.
 */
#include "platform/program_files.h"

#include <filesystem>
#include <system_error>

namespace velmar {

std::string ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable link, paths resolve relative to the working directory.
  if (ec)
    return "./";
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder;
}

std::string ProgramFileFrom(const std::string& programFolder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path beside = fs::path(programFolder) / name;
  if (fs::is_regular_file(beside, ec))
    return beside.string();
  // For example, "/usr/bin/" with "a.dat" gives "/usr/bin/../share/velmar/a.dat", which
  // lexically_normal turns into "/usr/share/velmar/a.dat".
  const fs::path installed =
      (fs::path(programFolder) / ".." / "share" / "velmar" / name).lexically_normal();
  if (fs::is_regular_file(installed, ec))
    return installed.string();
  return beside.string();
}

std::string ProgramFile(const std::string& name) {
  return ProgramFileFrom(ProgramFolder(), name);
}

}  // namespace velmar
