/*
 * Decides where per-student files go. NewReportFolder probes numbered names and creates the first
 * free one. ReportFileStem reduces a student number to safe characters, and ReportFileNames adds
 * the extension and a counter so no two names in one folder collide.
 */
#include "velmar/reports/report_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "velmar/reports/report_file.h"

namespace velmar {

namespace {

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::optional<std::string> NewReportFolder(const std::string& directory, const std::string& base,
                                           unsigned mode) {
  for (int k = 1; k <= kMaxReportFolders; ++k) {
    const std::string name = base + std::to_string(k);
    const std::string path = directory + name;
    struct stat info {};
    // lstat does not follow links, so a link at that name, even a dangling one, counts as taken.
    if (::lstat(path.c_str(), &info) == 0) {
      continue;
    }
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) {
      return name;
    }
    // Made meanwhile by someone else: take the next number.
    if (errno == EEXIST) {
      continue;
    }
    // Any other mkdir failure, such as a missing permission, ends the search instead of trying
    // later numbers.
    throw ReportFileError(std::string(std::strerror(errno)) + "\r\n" + path);
  }
  return std::nullopt;
}

std::string ReportFileStem(const std::string& studentNumber, int row) {
  std::string stem;
  for (const char c : studentNumber) {
    if (IsAsciiAlnum(c) || c == '-' || c == '_') {
      stem += c;
    }
  }
  return stem.empty() ? "row" + std::to_string(row) : stem;
}

std::string ReportFileNames::Take(const std::string& studentNumber, int row,
                                  const std::string& extension) {
  const std::string stem = ReportFileStem(studentNumber, row);
  std::string name = stem + extension;
  // Example: with "123.mai.html" and "123-2.mai.html" already given, number 123 gets
  // "123-3.mai.html"; each result is recorded, so a later call sees it.
  for (int n = 2; taken_.count(name) != 0; ++n) {
    name = stem + "-" + std::to_string(n) + extension;
  }
  taken_.insert(name);
  return name;
}

}  // namespace velmar
