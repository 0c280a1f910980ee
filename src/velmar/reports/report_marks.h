#pragma once

// What the HTML grade reports and mail files show of a student: the mark in a column, the
// masked number, texts made safe for HTML, and line 1 of a mail file.

#include <array>
#include <string>
#include <string_view>

namespace velmar {

struct Gradebook;

// The cell of `row` in `column`; "F" for a numeric grade below 50% of the column's Perfect
// when substituteF is 6 (kPostYes); then exactly "WDF" or "WDN" as the status replaces it.
std::string ReportMark(const Gradebook& book, int row, int column, int substituteF);

// "****" followed by the last five characters of the number (all of a shorter one).
std::string MaskedNumber(const std::string& studentNumber);

// "&", "<" and ">" as entities: outside text in a page that students open.
std::string HtmlEscape(std::string_view text);
// The column headers and statistics of `from`, escaped so, into `to`, and its bar and pie
// counts as they are: what the statistics tables of a page read.
void CopyHtmlHeaders(const Gradebook& from, Gradebook& to);

// The recipient's address without CR, LF or any other control character: the sender reads
// line 1 up to its line end and puts the address into the SMTP dialogue.
std::string CleanMailAddress(std::string_view address);

// Line 1 of a mail file: the address, ",", and the three attachment paths joined by ","
// ("addr,,," without attachments).
std::string MailAddressLine(std::string_view address,
                            const std::array<std::string, 3>& attachments);

}  // namespace velmar
