#pragma once

#include <string>

namespace velmar {

// The load of id/grade pairs from a file the program wrote (the match paste and the CSV and
// WebCT imports) into a column of the user's choice. The main window's commands implement it
// with DpcLoad.
class PairFileLoader {
 public:
  virtual ~PairFileLoader() = default;

  // Matches by `IdType` (kIdEmailUserId or kIdStudentNumber); the caller deletes `path`.
  virtual void LoadPairFile(const std::string& IdType, const std::string& path) = 0;
};

}  // namespace velmar
