/*
 * Builds the CSV and WebCT export texts line by line and hands the CSV text to ReplaceFile.
 * CsvExportText passes every field through CsvQuoted, which doubles inner quotes, while
 * WebctExportText uses AppendRaw, which only wraps the field in quotes. Both helpers take a first
 * flag that decides whether a comma goes before the field, and every line ends in CR LF.
 */
#include "velmar/exchange/csv/csv_export.h"

#include "velmar/model/descriptor_io.h"

namespace velmar {

namespace {

constexpr const char* kCrLf = "\r\n";

// Every field but the first of a line gets a comma before it.
void AppendField(std::string& line, std::string_view field, bool first) {
  if (!first) {
    line += ',';
  }
  line += CsvQuoted(field);
}

// Unlike AppendField, a quote inside the field is written unchanged.
void AppendRaw(std::string& line, std::string_view field, bool first) {
  if (!first) {
    line += ',';
  }
  line += '"';
  line += field;
  line += '"';
}

}  // namespace

std::string CsvQuoted(std::string_view field) {
  std::string quoted;
  quoted.reserve(field.size() + 2);
  quoted += '"';
  for (char c : field) {
    if (c == '"') {
      quoted += '"';
    }
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvExportText(const Gradebook& book) {
  static const char* const kInfoHeadings[] = {
      "Last Name", "Given Name", "Student Number", "Career Codes", "Sec", "Status", "E-mail"};
  std::string text;
  // About 600 bytes per line, the header included; the string still grows past this when needed.
  text.reserve(static_cast<std::size_t>(book.NumStudents + 1) * 600);
  bool first = true;
  // Only the header's first field goes without a leading comma; every column title after it gets
  // one.
  for (const char* heading : kInfoHeadings) {
    AppendField(text, heading, first);
    first = false;
  }
  for (int c = 1; c <= kNumColumns; ++c) {
    AppendField(text, book.ColHeaders[HeaderRow::Title][c], false);
  }
  text += kCrLf;
  for (int r = 1; r <= book.NumStudents; ++r) {
    for (int s = 1; s <= kNumInfoSlots; ++s) {
      // s == 1 starts each student line without a comma.
      AppendField(text, book.StudentInfo[r][s], s == 1);
    }
    for (int c = 1; c <= kNumColumns; ++c) {
      AppendField(text, book.Grades[r][c], false);
    }
    text += kCrLf;
  }
  return text;
}

void WriteCsvFile(const std::string& path, const std::string& text) {
  ReplaceFile(path, text, kKeepMode, kOwnerOnly);
}

std::string WebctUserId(const std::string& email, const std::string& studentNumber) {
  const std::size_t at = email.find('@');
  // The position is 0-based, so at >= 1 means the "@" is at least the second character; "@host"
  // has nothing before it and gives "Missing_UserId_" and the number.
  if (at != std::string::npos && at >= 1) {
    return email.substr(0, at);
  }
  return "Missing_UserId_" + studentNumber;
}

std::string WebctExportText(const Gradebook& book, const std::vector<int>& columns) {
  std::string text;
  AppendRaw(text, "User Id", true);
  // The columns are written in the order given, both in the header and on each student line.
  for (int c : columns) {
    AppendRaw(text, book.ColHeaders[HeaderRow::Title][c], false);
  }
  text += kCrLf;
  for (int r = 1; r <= book.NumStudents; ++r) {
    AppendRaw(
        text,
        WebctUserId(book.StudentInfo[r][Slot::EMail], book.StudentInfo[r][Slot::StudentNumber]),
        true);
    for (int c : columns) {
      AppendRaw(text, book.Grades[r][c], false);
    }
    text += kCrLf;
  }
  return text;
}

}  // namespace velmar
