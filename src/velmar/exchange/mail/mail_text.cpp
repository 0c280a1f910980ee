#include "velmar/exchange/mail/mail_text.h"

#include "common/text.h"
#include "velmar/exchange/mail/base64_file.h"

namespace velmar {

std::string WrapLines(const std::string& text, int lngth) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  int c = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      // Skip only the LF of a CR LF: after a lone CR the next character is real text.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      out += "\r\n";
      c = 0;
    } else if (c + 1 < lngth || ch != ' ') {
      out += ch;
      ++c;
    } else {
      out += "\r\n";
      c = 0;
    }
  }
  return out;
}

bool HoldsHtml(const std::string& message) {
  return UCase(message).find("<HTML>") != std::string::npos;
}

std::string str_Encode64(const std::string& arg) {
  return Base64Text(arg);
}

}  // namespace velmar
