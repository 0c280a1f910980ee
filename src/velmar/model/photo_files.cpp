/*
 * Finds a student's photo in a folder. The listing reads the folder's regular-file names once.
 * PhotoFile then tries P<number>.jpg and after it <number>.jpg, each first exactly and then
 * ignoring ASCII case.
 */
#include "velmar/model/photo_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velmar {
namespace {

// ASCII only: the names are file-system bytes in whatever encoding, and only the "P" and the
// extension need folding.
std::string FoldCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

}  // namespace

// An empty setting means PhotoFolder under the current directory. The result always ends in '/' so
// that names can be appended.
std::string PhotoFolderPrefix(const std::string& photoFolder) {
  if (photoFolder.empty()) {
    return "./PhotoFolder/";
  }
  if (photoFolder.back() == '/') {
    return photoFolder;
  }
  return photoFolder + "/";
}

PhotoFolderListing::PhotoFolderListing(std::string prefix) : prefix_(std::move(prefix)) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(fs::path(prefix_), ec);
  if (ec) {
    return;
  }
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) {
      names.push_back(it->path().filename().string());
    }
  }
  // An error while listing leaves readable_ false, so PhotoFile finds nothing.
  if (ec) {
    return;
  }
  readable_ = true;
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    names_.insert(name);
    folded_.emplace(FoldCase(name), name);
  }
}

std::string PhotoFolderListing::Find(const std::string& name) const {
  // An exact match wins over a case-folded one: with both "P1.jpg" and "p1.JPG" present, asking
  // for "P1.jpg" returns the first.
  if (names_.count(name) != 0) {
    return prefix_ + name;
  }
  const auto found = folded_.find(FoldCase(name));
  return found == folded_.end() ? "" : prefix_ + found->second;
}

std::string PhotoFolderListing::PhotoFile(const std::string& studentNumber) const {
  // A number holding '/' or ".." could reach outside the folder, so it gets no photo.
  if (!readable_ || studentNumber.find('/') != std::string::npos ||
      studentNumber.find("..") != std::string::npos) {
    return "";
  }
  const std::string preferred = Find("P" + studentNumber + ".jpg");
  return preferred.empty() ? Find(studentNumber + ".jpg") : preferred;
}

}  // namespace velmar
