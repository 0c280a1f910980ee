#pragma once

// Reads a CSV file of outside origin, record by record, with the byte budget of the file's
// length taken when the import began. A record ends at LF; CRs are dropped wherever they stand;
// the text after the last LF is a record too. Fields are separated by "," or TAB (mixed as they
// come); a quoted field keeps its commas, and a doubled quote inside it is one quote.
//
//   std::ifstream in(path, std::ios::binary);
//   CsvImport csv(in, length);
//   std::string record;
//   std::vector<std::string> fields;  // fields[1 .. n]
//   int n = 0;
//   while (csv.ReadRecord(record)) {
//     if (!MySplit(record, fields, n)) { /* a bad record */ }
//   }

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmar {

inline constexpr int kMaxCsvFields = 500;

// A record with more than kMaxCsvFields fields.
class CsvTooManyFields : public std::runtime_error {
 public:
  CsvTooManyFields() : std::runtime_error("more than 500 fields") {}
};

class CsvImport {
 public:
  // Reads at most `budget` bytes of `in`; the stream must outlive the object.
  CsvImport(std::istream& in, std::int64_t budget);

  // The next record, without its CRs and its LF; a byte-order mark at the very start of the
  // file is dropped. False when nothing is left: the budget is spent or the stream failed.
  // Throws InputTooLarge past kMaxInputLineBytes.
  bool ReadRecord(std::string& record);

  std::int64_t Remaining() const { return remaining_; }

 private:
  bool NextByte(char& byte);

  std::istream& in_;
  std::int64_t remaining_;
  bool first_ = true;
  bool ended_ = false;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
};

// Takes one field off the front of `inrecord`: blanks before it are skipped, the field is
// trimmed of blanks. `delimiter` becomes "," when a "," or TAB followed the field, "" at the
// end of the record. False for a bad field (a quote inside an unquoted field, no closing quote,
// or anything but blanks between a closing quote and the separator); `inrecord` is then left
// as it was.
bool GetField(std::string_view& inrecord, std::string& delimiter, std::string& field);

// Splits a record into splitfields[1 .. nsplitfields] (position 0 unused). An empty record is
// one empty field; a separator at the end adds an empty last field. False for a bad record.
// Throws CsvTooManyFields past kMaxCsvFields fields.
bool MySplit(std::string_view inrecord, std::vector<std::string>& splitfields, int& nsplitfields);

}  // namespace velmar
