#pragma once

// What the CSV and WebCT imports write into Tag before they show the CSV column dialog (Form7).
// Its answer is "OK" when the pair file was written, else "CANCEL".

#include <string>

namespace velmar {

inline constexpr int kCsvColumnForm = 7;
inline constexpr const char* kCsvKeyUserId = "USER ID";
inline constexpr const char* kCsvKeyStudentNumber = "STUDENT NUMBER";

// The key name, ",", the CSV file's path, ",", the pair file's path. The key holds no comma and
// the pair file is our own, so the CSV path is whatever lies between the first and the last
// comma, commas and all.
struct CsvColumnRequest {
  std::string keyName;
  std::string csvPath;
  std::string pairFilePath;

  // Throws TagFieldError for a "," in the key name or the pair file's path.
  std::string Compose() const;
  static CsvColumnRequest Parse(const std::string& tag);
};

}  // namespace velmar
