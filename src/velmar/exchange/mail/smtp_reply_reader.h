#pragma once

// Gathers the bytes a server sends into whole replies: a line ends at LF (a CR before it is
// dropped), a "ddd-" line goes on to the next one, and a multi-line reply becomes one text
// with its lines joined by CR LF. What a server sends is bounded: a line is cut after
// kMaxReplyLine bytes, control characters are dropped, so a reply can be shown as it is, and a
// reply that goes on past kMaxReplyLines lines is no reply at all: the reader gives none after
// it and says so (TooLong), for the sender to give up on that server.

#include <string>
#include <string_view>
#include <vector>

namespace velmar {

inline constexpr std::size_t kMaxReplyLine = 1000;
inline constexpr std::size_t kMaxReplyLines = 64;

class SmtpReplyReader {
 public:
  // The replies these bytes complete, in order.
  std::vector<std::string> Feed(std::string_view bytes);
  // A reply ran past kMaxReplyLines lines; it lasts until Reset.
  bool TooLong() const { return tooLong_; }
  void Reset();

 private:
  void EndLine();

  std::string line_;
  bool cut_ = false;  // the rest of an over-long line is dropped
  std::string reply_;
  std::size_t lines_ = 0;
  bool tooLong_ = false;
  std::vector<std::string> done_;
};

// The code of a reply: its first three characters as a number, 0 when they are not digits.
int ReplyCode(std::string_view reply);

// Whether a reply to EHLO names the STARTTLS extension on one of its lines.
bool OffersStartTls(std::string_view reply);

}  // namespace velmar
