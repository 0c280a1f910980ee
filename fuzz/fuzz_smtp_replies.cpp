// A mail server's replies on any bytes, in arrivals split at each 0xFF byte: every reply the
// reader gives is at most kMaxReplyLines lines of at most kMaxReplyLine printable characters,
// each but the last a continuation line; once a reply has run past its line limit no reply
// follows; and the dialogue, which must log in, sends the user name and password only after
// TLS is up.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "velmar/exchange/mail/smtp_dialogue.h"
#include "velmar/exchange/mail/smtp_reply_reader.h"

namespace {

bool IsContinuation(std::string_view line) {
  return line.size() >= 4 && line[0] >= '0' && line[0] <= '9' && line[1] >= '0' && line[1] <= '9' &&
         line[2] >= '0' && line[2] <= '9' && line[3] == '-';
}

void CheckReply(const std::string& reply) {
  using velmar::fuzz::Check;
  std::size_t lines = 0;
  std::string_view rest = reply;
  for (;;) {
    const std::size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    ++lines;
    Check(line.size() <= velmar::kMaxReplyLine, "a reply line past its limit");
    for (char c : line) {
      const auto u = static_cast<unsigned char>(c);
      Check(u >= 32 && u != 127, "a control character in a reply");
    }
    if (end == std::string_view::npos) {
      Check(!IsContinuation(line), "a reply given before its last line");
      break;
    }
    Check(IsContinuation(line), "a reply line after its last one");
    rest = rest.substr(end + 2);
  }
  Check(lines <= velmar::kMaxReplyLines, "a reply past its line limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  velmar::SmtpDialogueSetup setup;
  setup.authRequired = true;
  setup.user64 = "dXNlcg==";
  setup.password64 = "c2VjcmV0";
  setup.sender = "kq@uni.test";
  setup.recipient = "s1@uni.test";
  velmar::SmtpDialogue dialogue(setup);
  velmar::SmtpReplyReader reader;
  bool tls = false;
  bool over = false;
  std::size_t start = 0;
  while (start <= bytes.size() && !over) {
    std::size_t end = bytes.find('\xff', start);
    if (end == std::string_view::npos)
      end = bytes.size();
    const bool wasTooLong = reader.TooLong();
    const auto replies = reader.Feed(bytes.substr(start, end - start));
    Check(!wasTooLong || replies.empty(), "a reply after one that never ended");
    for (const std::string& reply : replies) {
      CheckReply(reply);
      velmar::SmtpStepResult step = dialogue.Reply(reply);
      if (step.action == velmar::SmtpAction::kStartTls) {
        tls = true;
        step = dialogue.Encrypted();
      }
      if (step.action == velmar::SmtpAction::kSend) {
        const bool credential =
            step.text == setup.user64 + "\r\n" || step.text == setup.password64 + "\r\n";
        Check(!credential || tls, "a credential sent without TLS");
      } else if (step.action != velmar::SmtpAction::kSendMessage) {
        over = true;  // the message is over: the sender starts a new connection
        break;
      }
    }
    start = end + 1;
  }
  return 0;
}
