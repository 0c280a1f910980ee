#pragma once

// The two grade-sheet exports: the CSV file of every student and every grade column, and the
// WebCT file of chosen columns that the grade uploader reads. Lines end in CR LF; every field
// stands between double quotes.
//
//   WriteCsvFile(path, CsvExportText(book));
//   std::string webct = WebctExportText(book, {1, 3});

#include <string>
#include <string_view>
#include <vector>

#include "velmar/model/gradebook.h"

namespace velmar {

inline constexpr const char* kWebctExportName = "WebctExport.csv";

// A field between double quotes; a quote inside it is doubled, so spreadsheets and our own
// import read it back as it was.
std::string CsvQuoted(std::string_view field);

// The header (the seven student fields, then the titles of all 52 columns) and one line per
// student in the book's order: the seven fields as stored (the section with its flag mark),
// then the 52 cells.
std::string CsvExportText(const Gradebook& book);

// Creates or replaces path with text, whole: written beside it under a temporary name, flushed
// and renamed over it, so a failure or a kill leaves the old file as it was. Throws
// std::system_error ("create <path>: ...", "write <path>: ...").
void WriteCsvFile(const std::string& path, const std::string& text);

// The user id of a student for WebCT: the e-mail address before its first "@" when the "@"
// stands at position 2 or later, else "Missing_UserId_" and the student number.
std::string WebctUserId(const std::string& email, const std::string& studentNumber);

// "User Id" and the titles of `columns`, then per student the user id and those cells. The
// fields are quoted as they are: the uploader reads them so.
std::string WebctExportText(const Gradebook& book, const std::vector<int>& columns);

}  // namespace velmar
