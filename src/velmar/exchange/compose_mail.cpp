/*
 * Packs and unpacks the two tag texts of mail composing: a request of four fields each ended by CR
 * LF, and an answer of ten fields each ended by a NUL byte. Each Encode ends every field with its
 * delimiter, and each Decode splits with Fields and reads each position through FieldOr, so a
 * short tag decodes with its missing fields left empty.
 */
#include "velmar/exchange/compose_mail.h"

#include <string_view>
#include <vector>

namespace velmar {

namespace {

// The fields of text, each ended by the delimiter; a last field without one counts too.
std::vector<std::string> Fields(const std::string& text, std::string_view delimiter) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // An empty text gives no fields, and a delimiter at the very end adds no empty field:
  // "a\r\n\r\nb\r\n" gives "a", "" and "b".
  while (start < text.size()) {
    const std::size_t end = text.find(delimiter, start);
    if (end == std::string::npos) {
      fields.push_back(text.substr(start));
      break;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + delimiter.size();
  }
  return fields;
}

// A position past the end gives empty text.
std::string FieldOr(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

constexpr std::string_view kCrLf = "\r\n";
// Built with an explicit length of 1, since a view of the plain literal "\0" would be empty.
constexpr std::string_view kNul{"\0", 1};

}  // namespace

std::string ComposeMailRequest::Encode() const {
  return startFolder + "\r\n" + auth + "\r\n" + from + "\r\n" + subject + "\r\n";
}

ComposeMailRequest ComposeMailRequest::Decode(const std::string& tag) {
  const std::vector<std::string> f = Fields(tag, kCrLf);
  return ComposeMailRequest{FieldOr(f, 0), FieldOr(f, 1), FieldOr(f, 2), FieldOr(f, 3)};
}

std::string ComposeFromText(const std::string& mailFrom) {
  // Without an "@" the text is returned as it is; otherwise the part before the first "@" becomes
  // the name, so "ann@host" gives "ann <ann@host>".
  const std::size_t at = mailFrom.find('@');
  if (at == std::string::npos) {
    return mailFrom;
  }
  return mailFrom.substr(0, at) + " <" + mailFrom + ">";
}

std::string ComposeMailAnswer::Encode() const {
  std::string text;
  // Decode reads the fields back in this order: positions 0 to 9, with the three attachments at 6,
  // 7 and 8.
  for (const std::string* field :
       {&user64, &password64, &from, &subject, &gradeChoice, &postingChoice, &attachments[0],
        &attachments[1], &attachments[2], &message}) {
    text += *field;
    text += kNul;
  }
  return text;
}

ComposeMailAnswer ComposeMailAnswer::Decode(const std::string& tag) {
  const std::vector<std::string> f = Fields(tag, kNul);
  ComposeMailAnswer answer;
  answer.user64 = FieldOr(f, 0);
  answer.password64 = FieldOr(f, 1);
  answer.from = FieldOr(f, 2);
  answer.subject = FieldOr(f, 3);
  answer.gradeChoice = FieldOr(f, 4);
  answer.postingChoice = FieldOr(f, 5);
  for (std::size_t k = 0; k < 3; ++k) {
    answer.attachments[k] = FieldOr(f, 6 + k);
  }
  answer.message = FieldOr(f, 9);
  return answer;
}

}  // namespace velmar
