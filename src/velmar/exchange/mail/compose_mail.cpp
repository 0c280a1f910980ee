/*
 * Packs the compose dialog's request and answer into Tag text and back. Request fields end in CR
 * LF and answer fields in the character of code 0. Each Encode refuses a field holding its
 * separator, which would shift the later fields. Each Decode splits with Fields and fills absent
 * fields with "" through FieldOr.
 */
#include "velmar/exchange/mail/compose_mail.h"

#include <string_view>
#include <utility>
#include <vector>

#include "common/tag_field.h"

namespace velmar {

namespace {

// The fields of text, each ended by the delimiter; a last field without one counts too.
std::vector<std::string> Fields(const std::string& text, std::string_view delimiter) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // A delimiter at the very end adds no empty field, but two in a row do: "a\r\n\r\n" gives {"a",
  // ""}, and "" gives no fields.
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

std::string FieldOr(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kNul = kNulCharacter;

}  // namespace

std::string ComposeMailRequest::Encode() const {
  RequireNoneOf(startFolder, kLineBreakCharacters, "The current folder's name");
  RequireNoneOf(auth, kLineBreakCharacters, "The authentication setting");
  RequireNoneOf(from, kLineBreakCharacters, "The From address");
  RequireNoneOf(subject, kLineBreakCharacters, "The course name");
  // Every field, the last included, ends in CR LF, so four fields give four line ends.
  return startFolder + "\r\n" + auth + "\r\n" + from + "\r\n" + subject + "\r\n";
}

ComposeMailRequest ComposeMailRequest::Decode(const std::string& tag) {
  const std::vector<std::string> f = Fields(tag, kCrLf);
  if (f.size() > 4) {
    throw TagFieldError("The compose request holds more than four fields");
  }
  return ComposeMailRequest{FieldOr(f, 0), FieldOr(f, 1), FieldOr(f, 2), FieldOr(f, 3)};
}

std::string ComposeFromText(const std::string& mailFrom) {
  const std::size_t at = mailFrom.find('@');
  if (at == std::string::npos) {
    return mailFrom;
  }
  // For "ann@host" this gives "ann <ann@host>".
  return mailFrom.substr(0, at) + " <" + mailFrom + ">";
}

std::string ComposeMailAnswer::Encode() const {
  // The table's order is the order Decode reads: the attachments at 6 to 8 and the message last at
  // 9.
  const std::pair<const std::string*, const char*> fields[] = {
      {&user64, "The user name"},
      {&password64, "The password"},
      {&from, "The From address"},
      {&subject, "The subject"},
      {&gradeChoice, "The grade column choice"},
      {&postingChoice, "The posting options"},
      {&attachments[0], "The path of attachment 1"},
      {&attachments[1], "The path of attachment 2"},
      {&attachments[2], "The path of attachment 3"},
      {&message, "The message"},
  };
  std::string text;
  for (const auto& [field, name] : fields) {
    // A NUL inside a field such as the message would end it early and shift every field after it.
    RequireNoneOf(*field, kNul, name);
    text += *field;
    text += kNul;
  }
  return text;
}

ComposeMailAnswer ComposeMailAnswer::Decode(const std::string& tag) {
  const std::vector<std::string> f = Fields(tag, kNul);
  if (f.size() > 10) {
    throw TagFieldError("The compose answer holds more than ten fields");
  }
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
