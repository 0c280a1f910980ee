/*
 * Turns gradebook cells into report text. ReportMark picks a student's mark, MaskedNumber hides
 * most of a number, and HtmlEscape and CopyHtmlHeaders make user text fit for HTML.
 * CleanMailAddress feeds MailAddressLine, which builds a mail file's first line.
 */
#include "velmar/reports/report_marks.h"

#include "velmar/model/gradebook.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/report_text.h"

namespace velmar {

std::string ReportMark(const Gradebook& book, int row, int column, int substituteF) {
  std::string mark = book.Grades[row][column];
  if (substituteF == kPostYes) {
    Fsubstitute(mark, ReportPerfect(book.ColHeaders[HeaderRow::Perfect][column]));
  }
  const std::string& status = book.StudentInfo[row][Slot::Status];
  // Checked after the F substitution, so a withdrawn status wins over both the stored grade and
  // any F.
  if (status == "WDF" || status == "WDN") {
    mark = status;
  }
  return mark;
}

std::string MaskedNumber(const std::string& studentNumber) {
  // Example: "123456789" gives "****56789", "12" keeps both characters as "****12", and an empty
  // number gives "****".
  const std::size_t keep = studentNumber.size() < 5 ? studentNumber.size() : 5;
  return "****" + studentNumber.substr(studentNumber.size() - keep);
}

void CopyHtmlHeaders(const Gradebook& from, Gradebook& to) {
  // Only rows 1..kNumHeaderRows and columns 1..kNumColumns are written; any other slot of `to`
  // keeps what it held.
  for (int row = 1; row <= kNumHeaderRows; ++row) {
    for (int column = 1; column <= kNumColumns; ++column) {
      to.ColHeaders[row][column] = HtmlEscape(from.ColHeaders[row][column]);
    }
  }
  for (int k = 1; k <= kNumColStats; ++k) {
    for (int column = 1; column <= kNumColumns; ++column) {
      to.ColStats[k][column] = HtmlEscape(from.ColStats[k][column]);
    }
  }
  to.BarPieData = from.BarPieData;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string CleanMailAddress(std::string_view address) {
  std::string out;
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x80 and up pass, so non-ASCII characters of an address stay.
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
    }
  }
  return out;
}

std::string MailAddressLine(std::string_view address,
                            const std::array<std::string, 3>& attachments) {
  return CleanMailAddress(address) + "," + attachments[0] + "," + attachments[1] + "," +
         attachments[2];
}

}  // namespace velmar
