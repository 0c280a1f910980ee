#pragma once

// The CSV column dialog of the CSV and WebCT imports: reads the header of the CSV file named in
// the request, lists its fields, and on OK writes the key and the chosen grade field of every
// record as a pair file for the pair loader. Request in `tag` at load (CsvColumnRequest), answer
// in `tag` when it unloads: "OK" when the pair file was written, else "CANCEL".

#include <cstdint>
#include <string>
#include <vector>

#include "forms/form.h"
#include "platform/ui.h"
#include "velmar/exchange/csv/csv_column_request.h"

namespace velmar {

class Form7 : public Form {
 public:
  explicit Form7(Ui& ui);

  void Form_Load() override;
  // 0 OK, 1 Cancel.
  void Command1_Click(int Index);
  // Writes the pair file from every data record; false (and no pair file) on a bad record.
  bool BuildWebCTLoadDPC();

  std::string CsvKeyName;
  std::string CsvPath;
  std::string PairFilePath;
  int KeyFieldIndex = -1;
  int GradeFieldIndex = 0;
  std::vector<std::string> CsvFields;  // [1 .. n] of the record read last
  int HeaderFieldCount = 0;
  std::int64_t CsvFileLength = 0;

 private:
  // Shows text, the record and ends the pair file.
  bool Abandon(const std::string& text, const std::string& record);

  Ui& ui_;
  Control* columns_ = nullptr;  // List1, kept as it is declared
};

}  // namespace velmar
