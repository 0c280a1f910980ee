// The Registrar class-list reader on any bytes: it always ends, every record it returns is made
// of the file's own bytes, the end of the file stays the end, and a normalised status is one
// of the six kept or "". Loaded as a fresh class, saved and opened again, the list gives the
// same settings (the class code among them) and the same students, and no setting holds a
// control character.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/clock.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "fuzz_ports.h"
#include "fuzz_support.h"
#include "velmar/exchange/registrar/registrar_class_list.h"
#include "velmar/exchange/registrar/registrar_load.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/silent_window.h"

namespace {

using velmar::fuzz::Check;

// The open dialog names the list; Yes to every question but OK and Cancel.
class ListUi : public velmar::fuzz::AnsweringUi {
 public:
  explicit ListUi(std::string path) : path_(std::move(path)) {}
  std::string OpenFileName(const velmar::FileDialogRequest&) override { return path_; }
  int MessageBox(const std::string& text, int style, const std::string& title) override {
    return style % 16 == velmar::MsgStyle::kYesNoCancel
               ? velmar::MsgAnswer::kYes
               : AnsweringUi::MessageBox(text, style, title);
  }

 private:
  std::string path_;
};

class NoHooks : public velmar::RegistrarLoadWindow {
 public:
  int FileLostWarning() override { return velmar::MsgAnswer::kNo; }
  void UncheckLastUsed() override {}
  void StudentNumberSort() override {}
  void ViewFile(const std::string&) override {}
};

class GivenPin : public velmar::PinQuestion {
 public:
  explicit GivenPin(std::string pin) : pin_(std::move(pin)) {}
  std::optional<std::string> AccessPin(const velmar::FilePins&) override { return pin_; }

 private:
  std::string pin_;
};

void ReadRecords(const std::string& bytes) {
  velmar::RegistrarClassList list(bytes);
  velmar::RegistrarFields f;
  std::size_t records = 0;
  for (;;) {
    const velmar::RegistrarClassList::Read r = list.Next(f);
    std::size_t length = 0;
    for (const std::string& field : f) {
      length += field.size();
    }
    Check(length <= bytes.size(), "fields longer than the file");
    if (r != velmar::RegistrarClassList::Read::kRecord) {
      Check(list.Next(f) != velmar::RegistrarClassList::Read::kRecord,
            "a record after the end of the file");
      break;
    }
    ++records;
    // Every record takes at least its 13 separators from the file.
    Check(records * 13 <= bytes.size(), "more records than the file can hold");
    std::string status = f[12];
    velmar::RegistrarCodeCheck(status);
    Check(status.empty() || status == "SPC" || status == "WDN" || status == "AUD" ||
              status == "INC" || status == "WDF" || status == "IPR",
          "status not normalised: " + status);
  }
}

// The first setting in which b differs from a; "" when none does.
std::string Difference(const velmar::GradebookSettings& a, const velmar::GradebookSettings& b) {
  const std::pair<const char*, std::string velmar::GradebookSettings::*> fields[] = {
      {"CourseName", &velmar::GradebookSettings::CourseName},
      {"InstructorName", &velmar::GradebookSettings::InstructorName},
      {"RegistrarCode", &velmar::GradebookSettings::RegistrarCode},
      {"MailFormat", &velmar::GradebookSettings::MailFormat},
      {"MailFrom", &velmar::GradebookSettings::MailFrom},
      {"SmtpServer", &velmar::GradebookSettings::SmtpServer},
      {"SmtpAuth", &velmar::GradebookSettings::SmtpAuth},
  };
  for (const auto& [name, field] : fields) {
    if (a.*field != b.*field) {
      return name;
    }
  }
  return a.CalculateRecommended != b.CalculateRecommended ? "CalculateRecommended" : "";
}

// The first student field in which b differs from a, with its row; "" when none does.
std::string StudentDifference(const velmar::Gradebook& a, const velmar::Gradebook& b) {
  if (a.NumStudents != b.NumStudents) {
    return "NumStudents";
  }
  for (int row = 1; row <= a.NumStudents; ++row) {
    const std::string at = " of row " + std::to_string(row);
    for (int slot = 1; slot <= velmar::kNumInfoSlots; ++slot) {
      if (a.StudentInfo[row][slot] != b.StudentInfo[row][slot]) {
        return "student slot " + std::to_string(slot) + at;
      }
    }
    if (a.StudentRegistrarCode[row] != b.StudentRegistrarCode[row]) {
      return "the Registrar code" + at;
    }
  }
  return "";
}

void LoadSaveReopen(const std::string& bytes) {
  static velmar::fuzz::Scratch scratch;
  scratch.Empty();
  const std::string list = scratch.File("list.rcl");
  velmar::fuzz::WriteBytes(list, bytes);
  ListUi ui(list);
  velmar::SilentWindow<> window;
  NoHooks hooks;
  auto book = std::make_unique<velmar::Gradebook>();
  velmar::GradebookFileState file;
  velmar::RegistrarLoad(*book, file, window, ui, hooks).RegistrarLoad_Click();
  Check(!velmar::HasControlCharacter(book->Settings.RegistrarCode),
        "the class code holds a control character");

  // Whatever the load left (a failed load keeps what it applied) is what a save writes.
  book->Pins.InstructorPIN = velmar::Encrypt("E", "12345678");
  velmar::FixedClock clock{2026, 12, 16, 8, 0, 0};
  velmar::VbRandomDigits digits(clock);
  const std::string saved = scratch.File("book.vlm");
  velmar::fuzz::WriteBytes(saved,
                           velmar::GradebookFileText(*book, velmar::SavedStudents::kAll, digits));
  GivenPin pin(book->Pins.InstructorPIN);
  const auto again =
      std::make_unique<velmar::GradebookReadResult>(velmar::ReadGradebookFile(saved, pin));
  Check(again->failure.error == velmar::GradebookReadError::kNone,
        "the saved book does not open: " + again->failure.reason);
  std::string difference = Difference(book->Settings, again->book.Settings);
  if (difference.empty()) {
    difference = StudentDifference(*book, again->book);
  }
  Check(difference.empty(), "saved and opened again, the book differs in " + difference);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadRecords(bytes);
  LoadSaveReopen(bytes);
  return 0;
}
