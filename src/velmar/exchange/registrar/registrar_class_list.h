#pragma once

// The Registrar's class list (".rcl"): comma-separated records of 14 fields. A field is text in
// double quotes (which may hold commas and line ends) or the text up to the next comma or line
// end, without its surrounding blanks; a line end separates fields just as a comma does, so a
// record is 14 fields however its lines fall.
//
//   RegistrarClassList list(ReadFileBytes(path));
//   RegistrarFields f;
//   while (list.Next(f) == RegistrarClassList::Read::kRecord) { ... f[9] ... }

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace velmar {

inline constexpr int kRegistrarFields = 14;
// Field 1 of the record the Registrar sends for a class without students.
inline constexpr const char* kRegistrarNoData = "** No Data Found to Extract **";

// Fields 1..14; index 0 is unused.
using RegistrarFields = std::array<std::string, kRegistrarFields + 1>;

class RegistrarClassList {
 public:
  enum class Read {
    kRecord,  // all 14 fields were read
    kEnd,     // nothing but blanks and line ends was left
    kShort,   // the file ended inside the record: the fields read so far are filled, the rest ""
  };

  explicit RegistrarClassList(std::string bytes) : bytes_(std::move(bytes)) {}

  Read Next(RegistrarFields& fields);

 private:
  // One field from pos_, and the separator after it; false when the file ended before it.
  bool Field(std::string& field);
  void SkipSeparator();

  std::string bytes_;
  std::size_t pos_ = 0;
  bool afterComma_ = false;
};

// Normalises a registration status: "F" becomes "WDF"; only "SPC", "WDN", "AUD", "INC",
// "WDF" and "IPR" (exact) stay, anything else becomes "".
void RegistrarCodeCheck(std::string& status);

// The class code of a record: fields 1, 2, 3, 4, 6 and 7 joined with single blanks, each run
// of control characters (a line break inside a quoted field, a NUL) made one blank.
std::string RecordRegistrarCode(const RegistrarFields& f);

}  // namespace velmar
