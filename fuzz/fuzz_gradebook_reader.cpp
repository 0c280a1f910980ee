// The gradebook reader on any file, the PIN question answered with the file's own PIN when it
// carries one: no crash; no setting that is passed on as one field (mail settings, course,
// instructor, Registrar code) keeps a control character, the format is "HTML" or "Text" and
// the authentication "Yes" or "No"; and a file that opens, saved and opened again, gives the
// same book.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/clock.h"
#include "common/conversions.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "common/text_file.h"
#include "fuzz_support.h"
#include "velmar/model/file_pins.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/gradebook_writer.h"

namespace {

using velmar::Encrypt;
using velmar::fuzz::Check;

std::string Content(const std::string& line) {
  std::string d = Encrypt("D", line);
  return d.empty() ? "" : d.substr(1);
}

// The instructor PIN the file carries (the department PIN when it has none), in clear: the
// prefixes of the first column-header records, as far as a plain reading of the file finds
// them. "" when there is none.
std::string CarriedPin(std::string_view bytes) {
  const std::vector<std::string> lines = velmar::SplitLines(bytes);
  size_t at = 0;
  while (at < lines.size() && lines[at].compare(0, 15, "VLM SYSTEM FILE") != 0) {
    ++at;
  }
  if (at + 1 >= lines.size()) {
    return "";
  }
  std::string identity = lines[at + 1];
  if (identity.find("||") == std::string::npos) {
    identity = Content(identity);
  }
  const std::vector<std::string> fields = velmar::Split(identity, "||");
  if (fields.size() < 4) {
    return "";
  }
  const double l1 = std::round(velmar::Val(fields[2]));
  const double l2 = std::round(velmar::Val(fields[3]));
  if (!(l1 >= 0 && l1 < 1000 && l2 >= 0 && l2 < 1000)) {
    return "";
  }
  size_t i = at + 2;
  while (i < lines.size() && Content(lines[i]) != "begin colheaders") {
    ++i;
  }
  std::string carried;
  std::string prefix;
  for (++i; i < lines.size() && carried.size() < l1 + l2; ++i) {
    if (!lines[i].empty()) {
      std::string d = Encrypt("D", lines[i]);
      if (d.substr(d.empty() ? 0 : 1) == "end colheaders") {
        break;
      }
      prefix = d.substr(0, 1);
    }
    carried += prefix;
  }
  const std::string pin =
      l1 >= 1 ? carried.substr(0, static_cast<size_t>(l1))
              : carried.substr(carried.size() - std::min<size_t>(carried.size(), l2));
  return Encrypt("D", pin);
}

// Answers the reader's PIN question with the PIN the file carries, as the user who knows it.
class CarriedPinQuestion : public velmar::PinQuestion {
 public:
  explicit CarriedPinQuestion(const std::string& pin) : pin_(Encrypt("E", pin)) {}
  std::optional<std::string> AccessPin(const velmar::FilePins& /*pins*/) override { return pin_; }

 private:
  std::string pin_;
};

// The first part of the book that the file carries and b lacks; "" when they are the same.
std::string Difference(const velmar::Gradebook& a, const velmar::Gradebook& b) {
  const auto& s = a.Settings;
  const auto& t = b.Settings;
  if (s.CalculateRecommended != t.CalculateRecommended)
    return "CalculateRecommended";
  if (s.CourseName != t.CourseName)
    return "CourseName " + s.CourseName + " | " + t.CourseName;
  if (s.InstructorName != t.InstructorName)
    return "InstructorName";
  if (s.RegistrarCode != t.RegistrarCode)
    return "RegistrarCode";
  if (s.MailFormat != t.MailFormat)
    return "MailFormat";
  if (s.MailFrom != t.MailFrom)
    return "MailFrom";
  if (s.SmtpServer != t.SmtpServer)
    return "SmtpServer " + s.SmtpServer + " | " + t.SmtpServer;
  if (s.SmtpAuth != t.SmtpAuth)
    return "SmtpAuth " + s.SmtpAuth + " | " + t.SmtpAuth;
  if (a.Pins.InstructorPIN != b.Pins.InstructorPIN)
    return "InstructorPIN";
  if (a.Pins.DepartmentPIN != b.Pins.DepartmentPIN)
    return "DepartmentPIN";
  if (a.Pins.InstructorUsername != b.Pins.InstructorUsername)
    return "InstructorUsername";
  if (a.Pins.DepartmentUsername != b.Pins.DepartmentUsername)
    return "DepartmentUsername";
  for (int c = 1; c <= velmar::kNumColumns; ++c) {
    for (int j = 1; j <= 4; ++j) {
      if (a.ColHeaders[j][c] != b.ColHeaders[j][c]) {
        return "header " + std::to_string(j) + " of column " + std::to_string(c);
      }
    }
    for (int k = 1; k <= velmar::kNumColStats; ++k) {
      if (a.ColStats[k][c] != b.ColStats[k][c]) {
        return "statistic " + std::to_string(k) + " of column " + std::to_string(c);
      }
    }
    if (a.BarPieData[c] != b.BarPieData[c])
      return "bar/pie data " + std::to_string(c);
    if (a.FreqData[c] != b.FreqData[c])
      return "frequency data " + std::to_string(c);
  }
  if (a.NumStudents != b.NumStudents)
    return "NumStudents";
  for (int row = 1; row <= a.NumStudents; ++row) {
    const std::string where = " of student " + std::to_string(row);
    for (int slot = 1; slot <= velmar::kNumInfoSlots; ++slot) {
      if (a.StudentInfo[row][slot] != b.StudentInfo[row][slot]) {
        return "slot " + std::to_string(slot) + where;
      }
    }
    for (int c = 1; c <= velmar::kNumColumns; ++c) {
      if (a.Grades[row][c] != b.Grades[row][c])
        return "grade " + std::to_string(c) + where;
    }
    if (a.StudentNotes[row] != b.StudentNotes[row])
      return "note" + where;
    if (a.StudentRegistrarCode[row] != b.StudentRegistrarCode[row])
      return "registrar" + where;
  }
  return "";
}

// What a file's settings may hold once read: each is one field of a dialog request.
void CheckSettings(const velmar::GradebookSettings& s) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"MailFormat", &s.MailFormat},       {"MailFrom", &s.MailFrom},
      {"SmtpServer", &s.SmtpServer},       {"SmtpAuth", &s.SmtpAuth},
      {"CourseName", &s.CourseName},       {"InstructorName", &s.InstructorName},
      {"RegistrarCode", &s.RegistrarCode},
  };
  for (const auto& [name, value] : fields) {
    Check(!velmar::HasControlCharacter(*value),
          std::string(name) + " read from the file holds a control character");
  }
  Check(s.MailFormat == "HTML" || s.MailFormat == "Text", "MailFormat is " + s.MailFormat);
  Check(s.SmtpAuth == "Yes" || s.SmtpAuth == "No", "SmtpAuth is " + s.SmtpAuth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velmar::fuzz::Scratch scratch;
  scratch.Empty();
  const std::string_view bytes = velmar::fuzz::Bytes(data, size);
  const std::string path = scratch.File("book.vlm");
  velmar::fuzz::WriteBytes(path, bytes);

  CarriedPinQuestion question(CarriedPin(bytes));
  auto read =
      std::make_unique<velmar::GradebookReadResult>(velmar::ReadGradebookFile(path, question));
  if (read->failure.error != velmar::GradebookReadError::kNone) {
    return 0;
  }
  const velmar::Gradebook& book = read->book;
  CheckSettings(book.Settings);
  if (book.Pins.InstructorPIN.empty() && book.Pins.DepartmentPIN.empty()) {
    return 0;  // an old plain book: it cannot be saved until a PIN is set
  }

  velmar::FixedClock clock{2026, 12, 16, 8, 0, 0};
  velmar::VbRandomDigits digits(clock);
  const std::string copy = scratch.File("copy.vlm");
  const velmar::GradebookWriteFailure written =
      velmar::WriteGradebookFile(book, copy, velmar::SavedStudents::kAll, clock, digits);
  if (written.error == velmar::GradebookWriteError::kLineTooLong ||
      written.error == velmar::GradebookWriteError::kFileTooLarge) {
    // A note read from several records can be longer than one line holds: the save is
    // refused, writing nothing, rather than making a file that could not be opened.
    return 0;
  }
  Check(written.error == velmar::GradebookWriteError::kNone,
        "a book that opened cannot be saved: " + written.reason);

  auto again =
      std::make_unique<velmar::GradebookReadResult>(velmar::ReadGradebookFile(copy, question));
  Check(again->failure.error == velmar::GradebookReadError::kNone, "the saved book does not open");
  const std::string difference = Difference(book, again->book);
  Check(difference.empty(), "saved and opened again, the book differs in " + difference);
  return 0;
}
