#include "velmar/model/gradebook_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "common/conversions.h"
#include "common/input_limits.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "common/text_file.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook_format.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/save_temporary.h"
#include "velmar/model/separator_safe.h"

namespace velmar {

namespace {

// A value that equals the keyword ending its block would end the block early and make the
// file unreadable; a trailing blank keeps it apart.
std::string KeywordSafe(const std::string& content, const char* keyword) {
  return content == keyword ? content + " " : content;
}

// Scrambles each record straight onto the end of the file text: the line UnloadVLMrecord
// gives, without building it.
// With a flush, the text is handed on whenever a chunk is full, and at the end, so that a big
// class never needs all of its file text in memory.
using Flush = std::function<void(std::string_view)>;

class RecordWriter {
 public:
  // Few enough writes that their cost per call is small, small enough to stay in the cache.
  static constexpr std::size_t kChunk = 256 * 1024;

  // Writes after what out holds; out is kept larger than the text and cut to it at Finish.
  RecordWriter(std::string& out, RandomDigitSource& digits, const Flush* flush)
      : out_(out), used_(out.size()), digits_(digits), flush_(flush) {}
  // An empty record is an empty line and takes no random digit.
  void Write(std::string_view content) {
    if (content.empty()) {
      Record({}, {});
    } else {
      Record(digits_.RandomDigit(), content);
    }
  }
  // A record whose prefix is given (a PIN character) instead of a random digit.
  void Write(std::string_view content, std::string_view prefix) {
    if (prefix.empty()) {
      Write(content);
    } else {
      Record(prefix, content);
    }
  }
  // The records that follow are of the student in this row; those of the note, after Note().
  void Student(int /*row*/) {}
  void Note() {}
  void Finish() {
    if (flush_ != nullptr) {
      (*flush_)(std::string_view(out_.data(), used_));
      used_ = 0;
    } else {
      out_.resize(used_);
    }
  }

 private:
  void Record(std::string_view prefix, std::string_view content) {
    const std::size_t need = 4 * (prefix.size() + content.size()) + 2;
    if (used_ + need > out_.size()) {
      // In steps of a chunk within what is reserved, so each part is cleared just before use.
      out_.resize(std::max(used_ + need, std::min(out_.capacity(), out_.size() + kChunk)));
    }
    char* p = WriteScrambled(out_.data() + used_, prefix, content);
    p[0] = '\r';
    p[1] = '\n';
    used_ = static_cast<std::size_t>(p + 2 - out_.data());
    if (flush_ != nullptr && used_ >= kChunk) {
      Finish();
    }
  }

  std::string& out_;
  std::size_t used_;
  RandomDigitSource& digits_;
  const Flush* flush_;
};

// The size of each line RecordWriter would write, without making it: the reader refuses a
// line past kMaxInputLineBytes and a file past kMaxInputFileBytes, so a book that passes either
// is never written at all.
class RecordMeasure {
 public:
  explicit RecordMeasure(std::size_t firstLine) : bytes_(firstLine) {}
  void Write(std::string_view content) { Record(content.empty() ? 0 : 1, content.size()); }
  void Write(std::string_view content, std::string_view prefix) {
    if (prefix.empty()) {
      Write(content);
    } else {
      Record(prefix.size(), content.size());
    }
  }
  void Student(int row) {
    row_ = row;
    note_ = false;
  }
  void Note() { note_ = true; }

  // The first line too long to be read back, else a file too large, else kNone.
  GradebookWriteFailure Result() const {
    GradebookWriteFailure failure;
    if (overlong_) {
      failure.error = GradebookWriteError::kLineTooLong;
      failure.row = overlongRow_;
      failure.note = overlongNote_;
      failure.reason = "a line of " + std::to_string(overlongBytes_) + " bytes";
    } else if (bytes_ > static_cast<std::uint64_t>(kMaxInputFileBytes)) {
      failure.error = GradebookWriteError::kFileTooLarge;
      failure.reason = "a file of " + std::to_string(bytes_) + " bytes";
    }
    return failure;
  }

 private:
  void Record(std::size_t prefix, std::size_t content) {
    const std::uint64_t line = 4 * (std::uint64_t{prefix} + content);
    if (line > kMaxInputLineBytes && !overlong_) {
      overlong_ = true;
      overlongRow_ = row_;
      overlongNote_ = note_;
      overlongBytes_ = line;
    }
    bytes_ += line + 2;
  }

  std::uint64_t bytes_;
  int row_ = 0;
  bool note_ = false;
  bool overlong_ = false;
  int overlongRow_ = 0;
  bool overlongNote_ = false;
  std::uint64_t overlongBytes_ = 0;
};

bool Flagged(const std::string& section) {
  return !section.empty() && section[0] == '*';
}

// At least the size of the file text, so that it is never moved while it grows: four digits
// a character, a prefix and CR LF a record.
std::size_t SizeBound(const Gradebook& book) {
  constexpr std::size_t kRecord = 4 + 2;
  constexpr std::size_t kStudentRecords = 12 + kNumColumns;
  std::size_t size = 64 * 1024;  // line 1, the settings and the keywords
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int j = HeaderRow::Title; j <= HeaderRow::Formula; ++j) {
      size += 4 * book.ColHeaders[j][c].size() + kRecord + 4;
    }
    for (int k = 1; k <= kNumColStats; ++k) {
      size += 4 * book.ColStats[k][c].size() + kRecord + 4;
    }
    size += 4 * (book.BarPieData[c].size() + book.FreqData[c].size()) + 2 * kRecord;
  }
  for (int row = 1; row <= book.NumStudents && row <= kMaxStudents; ++row) {
    std::size_t chars = book.StudentNotes[row].size() + book.StudentRegistrarCode[row].size();
    for (const std::string& slot : book.StudentInfo[row]) {
      chars += slot.size();
    }
    for (const std::string& cell : book.Grades[row]) {
      chars += cell.size();
    }
    size += 4 * chars + kStudentRecords * kRecord + 64;
  }
  return size;
}

}  // namespace

std::string UnloadVLMrecord(const std::string& content, const std::string& prefix,
                            RandomDigitSource& digits) {
  if (content.empty() && prefix.empty()) {
    return "";
  }
  return Encrypt("E", (prefix.empty() ? digits.RandomDigit() : prefix) + content);
}

namespace {

std::string FirstLine(const Gradebook& book) {
  return std::string(vlm::kHeader) + (book.Settings.CalculateRecommended ? "True" : "False");
}

// Every record after line 1, to a RecordWriter or a RecordMeasure.
template <typename Records>
void WriteRecords(const Gradebook& book, SavedStudents students, Records& w) {
  const GradebookSettings& s = book.Settings;
  const PinSet& pins = book.Pins;
  const std::string sep = vlm::kFieldSeparator;

  const int l1 = static_cast<int>(pins.InstructorPIN.size());
  const int l2 = static_cast<int>(pins.DepartmentPIN.size());
  w.Write(SeparatorSafe(s.CourseName, true) + sep + SeparatorSafe(s.InstructorName, true) + sep +
          Format(l1, "###0") + sep + Format(l2, "###0") + sep +
          SeparatorSafe(pins.InstructorUsername, true) + sep +
          SeparatorSafe(pins.DepartmentUsername, false));
  w.Write(s.RegistrarCode);
  w.Write(s.MailFormat);
  w.Write(s.MailFrom);
  w.Write(s.SmtpServer + "," + s.SmtpAuth);

  w.Write(vlm::kBeginColHeaders);
  const std::string carried = pins.InstructorPIN + pins.DepartmentPIN;
  size_t k = 0;
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int j = HeaderRow::Title; j <= HeaderRow::Formula; ++j) {
      const std::string_view prefix =
          k < carried.size() ? std::string_view(carried).substr(k, 1) : std::string_view();
      ++k;
      w.Write(KeywordSafe(book.ColHeaders[j][c], vlm::kEndColHeaders), prefix);
    }
  }
  w.Write(vlm::kEndColHeaders);

  const bool statistics = students == SavedStudents::kAll;
  w.Write(vlm::kBeginStats);
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int k9 = 1; k9 <= kNumColStats; ++k9) {
      const std::string& value = book.ColStats[k9][c];
      w.Write(!statistics ? "" : k9 == 1 ? KeywordSafe(value, vlm::kEndStats) : value);
    }
  }
  w.Write(vlm::kEndStats);
  w.Write(vlm::kBeginBarPie);
  for (int c = 1; c <= kNumColumns; ++c) {
    w.Write(statistics ? book.BarPieData[c] : "");
  }
  w.Write(vlm::kEndBarPie);
  w.Write(vlm::kBeginFreq);
  for (int c = 1; c <= kNumColumns; ++c) {
    w.Write(statistics ? book.FreqData[c] : "");
  }
  w.Write(vlm::kEndFreq);

  for (int row = 1; row <= book.NumStudents && row <= kMaxStudents; ++row) {
    const auto& info = book.StudentInfo[row];
    const bool flagged = Flagged(info[Slot::Section]);
    if ((students == SavedStudents::kFlagged && !flagged) ||
        (students == SavedStudents::kNotFlagged && flagged)) {
      continue;
    }
    w.Student(row);
    w.Write(vlm::kBeginStudent);
    w.Write(info[Slot::LastName]);
    w.Write(info[Slot::GivenName]);
    w.Write(info[Slot::StudentNumber]);
    std::string career = info[Slot::CareerCodes];
    std::string registrarCode = book.StudentRegistrarCode[row];
    SeparatorSafeCareerRecord(career, registrarCode);
    if (registrarCode.empty() && !career.empty() && career.back() == '|') {
      // No Registrar code follows: the record holds the career codes alone, which the reader
      // takes whole, so their last bar survives.
      w.Write(career);
    } else {
      w.Write(career + sep + registrarCode);
    }
    w.Write(info[Slot::Section]);
    w.Write(info[Slot::Status]);
    w.Write(info[Slot::EMail]);
    const auto& grades = book.Grades[row];
    for (int c = 1; c <= kNumColumns; ++c) {
      w.Write(grades[c]);
    }
    w.Write(vlm::kBeginNote);
    const std::string& note = book.StudentNotes[row];
    w.Note();
    if (note == vlm::kEndStudent) {
      // The reader joins the note's records as they are, so two records keep the note whole.
      w.Write(note.substr(0, 1));
      w.Write(note.substr(1));
    } else {
      w.Write(note);
    }
    w.Write(vlm::kEndStudent);
  }
  w.Write(vlm::kEof);
}

// The file text into out, handed on to flush (if any) a chunk at a time.
void WriteFileText(const Gradebook& book, SavedStudents students, RandomDigitSource& digits,
                   std::string& out, const Flush* flush) {
  AppendLine(out, FirstLine(book));
  digits.Seed();
  RecordWriter w(out, digits, flush);
  WriteRecords(book, students, w);
  w.Finish();
}

// Whether the reader could open the file text again: its lines and its size within the limits.
GradebookWriteFailure CheckReadable(const Gradebook& book, SavedStudents students) {
  RecordMeasure measure(FirstLine(book).size() + 2);
  WriteRecords(book, students, measure);
  return measure.Result();
}

}  // namespace

std::string GradebookFileText(const Gradebook& book, SavedStudents students,
                              RandomDigitSource& digits) {
  std::string out;
  out.reserve(SizeBound(book));
  WriteFileText(book, students, digits, out, nullptr);
  return out;
}

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// The replaced book's permissions, so that a private book stays private and a shared one
// shared; a new book is its owner's alone (it holds every mark and the PIN).
void TakePermissions(int fd, const std::string& target) {
  struct stat st {};
  mode_t mode;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0600 & ~mask;
  }
  ::fchmod(fd, mode);
}

bool HoldsFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

GradebookWriteFailure WriteGradebookFile(const Gradebook& book, const std::string& path,
                                         SavedStudents students, Clock& clock,
                                         RandomDigitSource& digits, GradebookLock* saved) {
  std::string tempPath;
  int fd = -1;
  GradebookWriteFailure failure;
  try {
    if (book.Pins.InstructorPIN.empty() && book.Pins.DepartmentPIN.empty()) {
      failure.error = GradebookWriteError::kNoPin;
      failure.reason = "a book without a PIN cannot be read back";
      return failure;
    }
    failure = CheckReadable(book, students);
    if (failure.error != GradebookWriteError::kNone) {
      failure.fileKept = HoldsFile(path);
      return failure;
    }
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
      failure.error = GradebookWriteError::kNoFolder;
      failure.reason = "no folder in " + path;
      return failure;
    }
    const std::string folder = path.substr(0, slash + 1);
    // Until the rename, a file under the name stays as it was.
    failure.fileKept = HoldsFile(path);
    // Leftovers of saves that were killed half-way go before this one adds its own.
    RemoveStaleSaveTemporaries(folder);
    fd = CreateSaveTemporary(folder, clock, tempPath);
    std::string chunk;
    chunk.reserve(RecordWriter::kChunk + 4096);
    // The disk is given each megabyte as soon as it is written, so that it works while the
    // rest of the text is made; the fsync then waits for little more than the last of it.
    constexpr off_t kWritebackStep = 1024 * 1024;
    off_t written = 0;
    off_t handedOver = 0;
    const Flush flush = [fd, &written, &handedOver](std::string_view bytes) {
      WriteAll(fd, bytes);
      written += static_cast<off_t>(bytes.size());
      if (written - handedOver >= kWritebackStep) {
        StartWriteback(fd, handedOver, written - handedOver);
        handedOver = written;
      }
    };
    WriteFileText(book, students, digits, chunk, &flush);
    SyncFile(fd);
    TakePermissions(fd, path);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
      ThrowErrno("rename to " + path);
    }
    tempPath.clear();
    failure.fileKept = false;
    SyncFolder(folder);
    if (saved != nullptr) {
      // The replaced file is gone from the folder; its blocks are freed off the user's wait.
      CloseInBackground(saved->Exchange(fd));
    } else {
      ::close(fd);
    }
    return failure;
  } catch (const std::system_error& e) {
    failure.error = GradebookWriteError::kSystem;
    failure.systemError = e.code().value();
    failure.reason = e.what();
  } catch (const std::exception& e) {
    failure.error = GradebookWriteError::kSystem;
    failure.reason = e.what();
  }
  if (fd >= 0) {
    ::close(fd);
  }
  if (!tempPath.empty()) {
    ::unlink(tempPath.c_str());
  }
  return failure;
}

}  // namespace velmar
