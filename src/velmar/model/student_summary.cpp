#include "velmar/model/student_summary.h"

#include "common/text.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::size_t kItemWidth = 16;
constexpr std::size_t kLabelWidth = 8;

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) {
    text.append(width - text.size(), ' ');
  }
  return text;
}

// The student's own record, or the class code without its "09 A " part for a student with
// career codes.
std::string RegistrarLine(const Gradebook& book, int k) {
  std::string r = book.StudentRegistrarCode[k];
  if (r.empty() && !book.Settings.RegistrarCode.empty() &&
      !Trim(book.StudentInfo[k][Slot::CareerCodes]).empty()) {
    r = Replace(book.Settings.RegistrarCode, "09 A ", "");
  }
  return r;
}

}  // namespace

std::string SummaryItem(const std::string& title, const std::string& cell) {
  std::string item = PadRight(Trim(Left(title, 7) + ":"), kLabelWidth) + Trim(Left(cell, 7));
  return PadRight(std::move(item), kItemWidth);
}

void FormatSummary(std::string& summary, const Gradebook& book, int k, bool allflag,
                   const std::vector<int>& selectedColumns) {
  summary.clear();
  // A row past the class (an empty class, the last student deleted) is nobody's.
  if (k < 1 || k > book.NumStudents || k > Gradebook::MaxStudents) {
    return;
  }
  const auto& info = book.StudentInfo[k];
  summary += kCrLf;
  summary +=
      info[Slot::LastName] + "," + info[Slot::GivenName] + "  " + info[Slot::StudentNumber] + kCrLf;
  summary += info[Slot::CareerCodes] + "  " + info[Slot::Status] + " " + info[Slot::EMail] + kCrLf;
  const std::string r = RegistrarLine(book, k);
  if (!r.empty()) {
    summary += r + kCrLf;
  }
  summary += kCrLf;

  std::vector<int> columns;
  if (allflag) {
    for (int c = 1; c <= kNumColumns; ++c) {
      if (book.ColInUse[c] != kColumnEmpty) {
        columns.push_back(c);
      }
    }
  } else {
    for (int c : selectedColumns) {
      if (c >= 1 && c <= kNumColumns) {
        columns.push_back(c);
      }
    }
  }

  const std::size_t perLine = allflag ? 3 : 5;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int c = columns[i];
    // On screen the lines are separated; on paper every line ends.
    if (allflag && i > 0 && i % perLine == 0) {
      summary += kCrLf;
    }
    summary += SummaryItem(book.ColHeaders[HeaderRow::Title][c], book.Grades[k][c]);
    if (!allflag && (i % perLine == perLine - 1 || i + 1 == columns.size())) {
      summary += kCrLf;
    }
  }
}

}  // namespace velmar
