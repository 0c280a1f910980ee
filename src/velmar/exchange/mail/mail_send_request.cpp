/*
 * Turns the mail sender's request fields into CR LF-ended text and back. Encode and Decode walk
 * the fields in one order, server first and attachments last. Decode takes each field with Parse,
 * so fields missing from the text come out empty.
 */
#include "velmar/exchange/mail/mail_send_request.h"

#include <utility>

#include "common/tag_field.h"

namespace velmar {

namespace {

// The table in EncodeMailSendRequest holds exactly this many fields.
constexpr std::size_t kMailSendFields = 11;

}  // namespace

std::string Parse(std::string& arg) {
  const std::size_t end = arg.find("\r\n");
  std::string field;
  if (end == std::string::npos) {
    field.swap(arg);
    return field;
  }
  field = arg.substr(0, end);
  // The CR LF itself is dropped along with the field.
  arg.erase(0, end + 2);
  return field;
}

std::string EncodeMailSendRequest(const MailSendRequest& r) {
  const std::pair<const std::string*, const char*> fields[kMailSendFields] = {
      {&r.server, "The SMTP mail server"},
      {&r.auth, "The authentication setting"},
      {&r.user64, "The user name"},
      {&r.password64, "The password"},
      {&r.mailFolder, "The mail folder"},
      {&r.from, "The From address"},
      {&r.subject, "The subject"},
      {&r.contentType, "The content type"},
      {&r.attachments[0], "The path of attachment 1"},
      {&r.attachments[1], "The path of attachment 2"},
      {&r.attachments[2], "The path of attachment 3"},
  };
  std::string out;
  for (const auto& [field, name] : fields) {
    RequireNoneOf(*field, kLineBreakCharacters, name);
    out += *field;
    out += "\r\n";
  }
  return out;
}

MailSendRequest DecodeMailSendRequest(std::string text) {
  MailSendRequest r;
  for (std::string* field :
       {&r.server, &r.auth, &r.user64, &r.password64, &r.mailFolder, &r.from, &r.subject,
        &r.contentType, &r.attachments[0], &r.attachments[1], &r.attachments[2]}) {
    *field = Parse(text);
  }
  // Text after the eleventh field means a field held a line break and those after it moved.
  if (!text.empty()) {
    // Any text left after eleven Parse calls is refused rather than dropped.
    throw TagFieldError("The mail request holds more than eleven fields");
  }
  return r;
}

}  // namespace velmar
