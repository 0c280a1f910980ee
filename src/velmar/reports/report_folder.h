#pragma once

// Where the per-student report and mail files go: a new numbered folder in the current folder,
// and one file name per student that always stays inside it.

#include <optional>
#include <set>
#include <string>

namespace velmar {

inline constexpr int kMaxReportFolders = 99;

// Creates the first of base + "1" ... base + "99" ("mailfolder7", no leading zeros) for which
// nothing, no folder, file or link, exists in `directory` (ending in "/"), and returns its name;
// nothing when all 99 are taken. The folder gets `mode` (less the umask): 0700 for mail folders,
// whose files hold every student's address and marks. Throws ReportFileError when a free name
// cannot be created.
std::optional<std::string> NewReportFolder(const std::string& directory, const std::string& base,
                                           unsigned mode = 0777);

// The names of the files written into one folder. A student number comes unchecked from the
// class list or an import, so only its letters, digits, "-" and "_" make the name (no "/", no
// ".."); one that keeps nothing is named after its row ("row12"). A name already given gets a
// suffix before the extension ("123456789-2.mai.html"), so no student's file replaces another's.
class ReportFileNames {
 public:
  // A name the folder holds already (the look-up page).
  void Reserve(const std::string& fileName) { taken_.insert(fileName); }
  std::string Take(const std::string& studentNumber, int row, const std::string& extension);

 private:
  std::set<std::string> taken_;
};

// The letters, digits, "-" and "_" of the number; "row" and the row when none is left.
std::string ReportFileStem(const std::string& studentNumber, int row);

}  // namespace velmar
