/*
 * Splits the bytes a server sends into whole replies. Feed appends printable bytes to line_, and
 * EndLine at each LF either adds the line to reply_ or moves the finished reply into done_. Feed
 * then hands done_ back and empties it. cut_ bounds a line and tooLong_ bounds a reply; Reset
 * clears all of it for a new connection. ReplyCode and OffersStartTls read the finished replies.
 */
#include "velmar/exchange/mail/smtp_reply_reader.h"

#include "common/text.h"

namespace velmar {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A line that continues a multi-line reply: three digits and "-".
bool Continues(std::string_view line) {
  return line.size() >= 4 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2]) &&
         line[3] == '-';
}

}  // namespace

std::vector<std::string> SmtpReplyReader::Feed(std::string_view bytes) {
  for (char c : bytes) {
    // Once a reply has run too long, every later byte is ignored until Reset.
    if (tooLong_)
      break;
    if (c == '\n') {
      EndLine();
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    // CR is below 32, so a CR LF line end needs no case of its own.
    if (u < 32 || u == 127 || cut_)
      continue;
    if (line_.size() >= kMaxReplyLine) {
      cut_ = true;
      continue;
    }
    line_ += c;
  }
  std::vector<std::string> out;
  out.swap(done_);
  return out;
}

void SmtpReplyReader::EndLine() {
  if (!reply_.empty())
    reply_ += "\r\n";
  reply_ += line_;
  ++lines_;
  const bool more = Continues(line_);
  line_.clear();
  cut_ = false;
  // The 64th line still ending in "-" trips the limit; a 64th line that ends the reply is
  // accepted.
  if (more && lines_ >= kMaxReplyLines) {
    // Taking the lines so far as the reply would answer it while the server still talks.
    tooLong_ = true;
    reply_.clear();
    return;
  }
  if (!more) {
    done_.push_back(std::move(reply_));
    reply_.clear();
    lines_ = 0;
  }
}

void SmtpReplyReader::Reset() {
  line_.clear();
  cut_ = false;
  reply_.clear();
  lines_ = 0;
  tooLong_ = false;
  done_.clear();
}

int ReplyCode(std::string_view reply) {
  if (reply.size() < 3 || !IsDigit(reply[0]) || !IsDigit(reply[1]) || !IsDigit(reply[2]))
    return 0;
  return (reply[0] - '0') * 100 + (reply[1] - '0') * 10 + (reply[2] - '0');
}

bool OffersStartTls(std::string_view reply) {
  const std::string upper = UCase(reply);
  std::string_view rest = upper;
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    std::string_view line = rest.substr(0, end);
    // A reply without a final CR LF gives its last line whole, then an empty rest ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    if (line.size() < 4)
      continue;
    // The keyword starts after "250-" or "250 ". So "250-STARTTLS" and "250 STARTTLS X" both
    // match, and "250-STARTTLSX" does not.
    std::string_view keyword = line.substr(4);
    const std::size_t blank = keyword.find(' ');
    if (keyword.substr(0, blank) == "STARTTLS")
      return true;
  }
  return false;
}

}  // namespace velmar
