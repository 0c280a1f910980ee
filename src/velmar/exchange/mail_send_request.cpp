/*
 * Turns a MailSendRequest into eleven fields, each ending in CR LF, and back again. Both functions
 * must list the fields in the same order.
 */
#include "velmar/exchange/mail_send_request.h"

namespace velmar {

// Takes the text up to the first CR LF and removes it and the CR LF from arg. When no CR LF is
// left it takes all that remains, so fields missing at the end decode as empty strings.
std::string Parse(std::string& arg) {
  const std::size_t end = arg.find("\r\n");
  std::string field;
  if (end == std::string::npos) {
    field.swap(arg);
    return field;
  }
  field = arg.substr(0, end);
  arg.erase(0, end + 2);
  return field;
}

std::string EncodeMailSendRequest(const MailSendRequest& r) {
  std::string out;
  for (const std::string* field :
       {&r.server, &r.auth, &r.user64, &r.password64, &r.mailFolder, &r.from, &r.subject,
        &r.contentType, &r.attachments[0], &r.attachments[1], &r.attachments[2]}) {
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
  return r;
}

}  // namespace velmar
