#include "velmar/model/gradebook_reader.h"
#include "velmar/model/separator_safe.h"

#include <cerrno>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "common/conversions.h"
#include "common/input_limits.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "common/text_file.h"
#include "velmar/model/descriptor_line_reader.h"
#include "velmar/model/gradebook_format.h"
#include "velmar/model/gradebook_lock.h"

namespace velmar {

std::string LoadVLMrecord(const std::string& content, bool encoded, std::string& prefix) {
  std::string to;
  LoadVLMrecordInto(content, encoded, prefix, to);
  return to;
}

void LoadVLMrecordInto(std::string_view content, bool encoded, std::string& prefix,
                       std::string& to) {
  if (content.empty()) {
    to.clear();
  } else if (!encoded) {
    to = content;
  } else {
    UnscrambleSplit(content, prefix, to);  // Left(d, 1) and Mid(d, 2)
  }
}

namespace {

constexpr const char* kAuthYes = "Yes";
constexpr const char* kAuthNo = "No";

// The parts of a book that hold one entry per student.
struct Rows {
  decltype(Gradebook::StudentInfo) StudentInfo;
  decltype(Gradebook::Grades) Grades;
  decltype(Gradebook::StudentNotes) StudentNotes;
  decltype(Gradebook::StudentRegistrarCode) StudentRegistrarCode;
};

template <typename From, typename To>
void MoveRows(From& from, To& to) {
  to.StudentInfo = std::move(from.StudentInfo);
  to.Grades = std::move(from.Grades);
  to.StudentNotes = std::move(from.StudentNotes);
  to.StudentRegistrarCode = std::move(from.StudentRegistrarCode);
}

// A copy of every part of the book but its rows, which stay where they are.
Gradebook CopyWithoutRows(Gradebook& book) {
  Rows held;
  MoveRows(book, held);
  try {
    Gradebook copy = book;
    MoveRows(held, book);
    return copy;
  } catch (...) {
    MoveRows(held, book);
    throw;
  }
}

// The read stops with this failure.
struct Stop {
  GradebookReadError error;
  std::string reason;
};

class Loader {
 public:
  Loader(int descriptor, PinQuestion& question, Gradebook& book)
      : descriptor_(descriptor), question_(question), book_(book) {}

  GradebookReadFailure Run();

 private:
  // Finds the header line; false when the file's lines end in a line feed alone.
  bool FindHeader(std::string& header);
  void Parse(Gradebook& local, const std::string& header);
  void ReadIdentity(Gradebook& local);
  void ReadMailSettings(Gradebook& local, std::string& record);
  void ReadColumnHeaders(Gradebook& local);
  void ReadStatistics(Gradebook& local);
  void ReadStudents(Gradebook& local, Gradebook& rows);
  void Finish(Gradebook& local, int numStudents);
  [[noreturn]] void Damaged(const char* reason) {
    throw Stop{GradebookReadError::kDamaged, reason};
  }

  std::string Line() {
    std::string line;
    if (!lines_->ReadLine(line)) {
      Damaged("the file ends early");
    }
    ++record_;
    return line;
  }
  std::string Record() {
    std::string record;
    RecordInto(record);
    return record;
  }
  // The next record straight into a field of the book.
  void RecordInto(std::string& to) {
    std::string_view line;
    if (!lines_->ReadLineView(line)) {
      Damaged("the file ends early");
    }
    ++record_;
    LoadVLMrecordInto(line, encoded_, prefix_, to);
  }
  void Expect(const char* keyword) {
    if (Record() != keyword) {
      Damaged("a section keyword is missing");
    }
  }

  int descriptor_;
  PinQuestion& question_;
  Gradebook& book_;

  std::optional<DescriptorLineReader> lines_;
  int record_ = 0;  // records read after the header line
  bool headerFound_ = false;
  bool encoded_ = false;
  std::string prefix_;
  int l1_ = 0;
  int l2_ = 0;
  std::string collected_;  // prefixes of the PIN-carrying header records
  std::string instructorUsername_;
  std::string departmentUsername_;
  FilePins pins_;
};

bool Loader::FindHeader(std::string& header) {
  lines_.emplace(descriptor_);
  do {
    header = Line();
    record_ = 0;
  } while (Left(header, 15) != vlm::kHeaderMark);
  headerFound_ = true;
  return header.find('\n') == std::string::npos;
}

void Loader::ReadIdentity(Gradebook& local) {
  std::string identity = Line();
  if (InStr(identity, vlm::kFieldSeparator) == 0) {
    identity = Mid(Encrypt("D", identity), 2);
  }
  std::vector<std::string> f = Split(identity, vlm::kFieldSeparator);
  const int u = static_cast<int>(f.size()) - 1;
  if (u == -1) {
    return;
  }
  if (u < 1) {
    Damaged("a record is malformed");
  }
  // Shown in captions and passed on as one field (the mail subject): a line break would add
  // fields. The user sees these and can edit them, so only the control characters go (each run
  // becomes a blank).
  local.Settings.CourseName = BlankControlCharacters(f[0]);
  local.Settings.InstructorName = BlankControlCharacters(f[1]);
  if (u <= 2) {
    return;  // an old plain file without PINs
  }
  encoded_ = true;
  l1_ = CInt(Val(f[2]));
  l2_ = CInt(Val(f[3]));
  if (u == 3) {
    Damaged("a record is malformed");
  }
  // A save writes the user name before a separator, where a last bar would join it: a record
  // that ends the name in a bar reads as the save will keep it, so the book reopens the same.
  instructorUsername_ = SeparatorSafe(f[4], true);
  if (u == 5) {
    departmentUsername_ = f[5];
  }
  if (l1_ < 1 && l2_ < 1) {
    Damaged("a record is malformed");
  }
}

// Each mail setting is one field of the requests that cross to the compose dialog and the
// sender, so none may keep a control character (a line break there adds fields: an
// authentication text could name the grade-submission mode and a file to attach).
void Loader::ReadMailSettings(Gradebook& local, std::string& record) {
  GradebookSettings& s = local.Settings;
  s.MailFormat = record == "HTML" || record == "Text" ? record : "HTML";
  // The user sees the From address in the menu and in the compose dialog and can change it.
  s.MailFrom = Trim(BlankControlCharacters(Record()));
  std::string r = Trim(Record());
  if (!r.empty()) {
    size_t comma = r.find(',');
    const std::string server = comma != std::string::npos ? r.substr(0, comma) : r;
    const std::string auth = comma != std::string::npos ? r.substr(comma + 1) : kAuthNo;
    // A name pieced together from what is left could be some other host: a server with a
    // control character is not taken, and the default one stays.
    if (!HasControlCharacter(server)) {
      s.SmtpServer = server;
    }
    // Anything but the two answers is "No": no login is asked for a server the file names.
    s.SmtpAuth = auth == kAuthYes ? kAuthYes : kAuthNo;
  }
  record = Record();
}

void Loader::ReadColumnHeaders(Gradebook& local) {
  int count = 0;
  for (int c = 1;; ++c) {
    for (int j = HeaderRow::Title; j <= HeaderRow::Formula; ++j) {
      std::string record = Record();
      if (record == vlm::kEndColHeaders) {
        return;
      }
      if (c > kNumColumns) {
        Damaged("a record is malformed");
      }
      local.ColHeaders[j][c] = record;
      if (encoded_ && ++count <= l1_ + l2_) {
        collected_ += prefix_;
      }
    }
  }
}

void Loader::ReadStatistics(Gradebook& local) {
  Expect(vlm::kBeginStats);
  for (int c = 1;; ++c) {
    std::string first = Record();
    if (first == vlm::kEndStats) {
      break;
    }
    if (c > kNumColumns) {
      Damaged("a record is malformed");
    }
    local.ColStats[1][c] = first;
    for (int k = 2; k <= kNumColStats; ++k) {
      local.ColStats[k][c] = Record();
    }
  }
  std::string next = Record();
  if (next == vlm::kBeginBarPie) {
    for (int c = 1; c <= kNumColumns; ++c) {
      local.BarPieData[c] = Record();
    }
    Expect(vlm::kEndBarPie);
    Expect(vlm::kBeginFreq);
    for (int c = 1; c <= kNumColumns; ++c) {
      local.FreqData[c] = Record();
    }
    Expect(vlm::kEndFreq);
  } else if (next == vlm::kBeginHistogram) {
    for (int i = 0; i < vlm::kHistogramLines; ++i) {
      Line();
    }
    Expect(vlm::kEndHistogram);
  } else {
    Damaged("a record is malformed");
  }
}

// The student rows go straight into `rows`, the book being loaded: `local` carries everything
// else until the load has succeeded.
void Loader::ReadStudents(Gradebook& local, Gradebook& rows) {
  int n = 0;
  while (!lines_->AtEnd()) {
    std::string record = Record();
    if (record == vlm::kEof) {
      Finish(local, n);
      return;
    }
    if (n + 1 > kMaxStudents) {
      throw Stop{GradebookReadError::kStudentLimit, {}};
    }
    ++n;
    auto& info = rows.StudentInfo[n];
    if (record == vlm::kBeginStudent || record == vlm::kBeginStudentOld) {
      const bool withEMail = record == vlm::kBeginStudent;
      RecordInto(info[Slot::LastName]);
      RecordInto(info[Slot::GivenName]);
      RecordInto(info[Slot::StudentNumber]);
      std::vector<std::string> career = Split(Record(), vlm::kFieldSeparator);
      if (career.size() == 1) {
        info[Slot::CareerCodes] = career[0];
      } else if (career.size() == 2) {
        info[Slot::CareerCodes] = career[0];
        rows.StudentRegistrarCode[n] = career[1];
      }
      RecordInto(info[Slot::Section]);
      RecordInto(info[Slot::Status]);
      if (withEMail) {
        RecordInto(info[Slot::EMail]);
      }
    } else {
      Damaged("a record is malformed");
    }
    auto& grades = rows.Grades[n];
    for (int c = 1; c <= kNumColumns; ++c) {
      RecordInto(grades[c]);
      if (!grades[c].empty()) {
        local.ColInUse[c] = kColumnInUse;
      }
    }
    Expect(vlm::kBeginNote);
    std::string note;
    bool any = false;
    for (std::string part = Record(); part != vlm::kEndStudent; part = Record()) {
      any = any || !part.empty();
      note += part;
      if (!encoded_) {
        note += vlm::kCrLf;
      }
    }
    rows.StudentNotes[n] = any ? std::move(note) : std::string();
  }
  Damaged("the file ends before \"eof\"");
}

void Loader::Finish(Gradebook& local, int numStudents) {
  local.NumStudents = numStudents;
  if (encoded_) {
    PinSet& p = local.Pins;
    p.InstructorPIN = pins_.PIN1;
    p.InstructorUsername = pins_.PIN1.empty() ? "" : instructorUsername_;
    p.DepartmentPIN = pins_.PIN2;
    p.DepartmentUsername = pins_.PIN2.empty() ? "" : departmentUsername_;
  }
}

void Loader::Parse(Gradebook& local, const std::string& header) {
  if (Mid(header, 17) == "True") {
    SetModifyCalcFlags(local, 3, 1);
  }
  ReadIdentity(local);
  // Written into the e-file and the forms as words of one line.
  local.Settings.RegistrarCode = BlankControlCharacters(Record());
  std::string record = Record();
  if (record != vlm::kBeginColHeaders) {
    ReadMailSettings(local, record);
  }
  if (record != vlm::kBeginColHeaders) {
    Damaged("a record is malformed");
  }
  ReadColumnHeaders(local);
  HeadersInUse(local);

  if (encoded_) {
    pins_.PIN1 = l1_ > 0 ? Left(collected_, l1_) : "";
    pins_.PIN2 = l2_ > 0 ? Right(collected_, l2_) : "";
    pins_.InstructorUsername = instructorUsername_;
    pins_.DepartmentUsername = departmentUsername_;
    const std::optional<std::string> pin = question_.AccessPin(pins_);
    if (!pin) {
      throw Stop{GradebookReadError::kCancelled, {}};
    }
    if (pin->empty() || (*pin != pins_.PIN1 && *pin != pins_.PIN2)) {
      throw Stop{GradebookReadError::kWrongPin, {}};
    }
  }

  ReadStatistics(local);
  ReadStudents(local, book_);
}

GradebookReadFailure Loader::Run() {
  GradebookReadFailure failure;
  try {
    std::string header;
    if (!FindHeader(header)) {
      failure.error = GradebookReadError::kLineFeedOnly;
      return failure;
    }
    // Everything but the student rows is read into a copy, so that nothing of the file is in
    // the book before its PIN is given and a failed read leaves the book as it was until it is
    // emptied. The rows are not copied (millions of bytes of fresh memory): they are read,
    // after the PIN, into the book itself, whose rows nobody shows while it has no students.
    Gradebook local = CopyWithoutRows(book_);
    Parse(local, header);

    std::string entered = std::move(book_.Pins.EnteredPIN);
    MoveRows(book_, local);
    book_ = std::move(local);
    book_.Pins.EnteredPIN = std::move(entered);
    return failure;
  } catch (const Stop& stop) {
    failure.error = stop.error;
    failure.reason = stop.reason;
  } catch (const InputTooLarge& e) {
    failure.error = GradebookReadError::kTooLarge;
    failure.reason = e.what();
  } catch (const std::system_error& e) {
    failure.error = GradebookReadError::kDamaged;
    failure.systemError = e.code().value();
    failure.reason = e.what();
  } catch (const std::exception& e) {
    // Every other failure (an unreadable line, a bad number) is a damaged file too.
    failure.error = GradebookReadError::kDamaged;
    failure.reason = e.what();
  } catch (...) {
    failure.error = GradebookReadError::kDamaged;
  }
  failure.record = headerFound_ ? record_ : 0;
  return failure;
}

}  // namespace

GradebookReadFailure ReadGradebook(int descriptor, PinQuestion& question, Gradebook& book) {
  return Loader(descriptor, question, book).Run();
}

GradebookReadResult ReadGradebookFile(const std::string& path, PinQuestion& question) {
  GradebookReadResult result;
  GradebookLock lock;
  errno = 0;
  if (!LockGradebookFile(path, lock)) {
    result.failure.error = GradebookReadError::kCannotLock;
    result.failure.systemError = errno;
    return result;
  }
  result.failure = ReadGradebook(lock.Descriptor(), question, result.book);
  if (result.failure.error != GradebookReadError::kNone) {
    result.book = Gradebook();
  }
  return result;
}

}  // namespace velmar
