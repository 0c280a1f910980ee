/*
 * Builds an SMTP message and hands it in pieces to send. WriteMimeMessage first opens every
 * attachment's temp file. It then sends the headers and the dot-stuffed text, as one piece when
 * there are no attachments. Otherwise it sends a multipart/mixed message, copying each part from
 * its temp file a line at a time. The final "." line is always in the last piece sent.
 */
#include "velmar/exchange/mail/mime_message.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>

#include "common/text_file.h"
#include "velmar/exchange/mail/daylight_rule.h"

namespace velmar {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

std::string Digits(int n, int width) {
  char text[16];
  // The width comes from the argument: Digits(7, 4) gives "0007".
  std::snprintf(text, sizeof text, "%0*d", width, n);
  return text;
}

// A body with bytes from 128 up carries code page 1252 text.
std::string Charset(std::string_view body) {
  for (char c : body) {
    if (static_cast<unsigned char>(c) >= 128)
      return "\"windows-1252\"";
  }
  // The quotes are part of the returned text, so the header reads charset="us-ascii".
  return "\"us-ascii\"";
}

std::string TextType(const std::string& contentType) {
  // "text" goes out as text/plain; any other value, such as "text/html", is used as the type
  // unchanged.
  return contentType == "text" ? "text/plain" : contentType;
}

}  // namespace

std::string HeaderSafe(std::string_view text) {
  std::string out;
  // Dropping CR and LF keeps a field from ending its header line and starting another.
  for (char c : text) {
    if (c != '\r' && c != '\n')
      out += c;
  }
  return out;
}

std::string SubjectHeaderText(std::string_view subject) {
  const std::string text = HeaderSafe(subject);
  bool ascii = true;
  for (char c : text) {
    ascii = ascii && static_cast<unsigned char>(c) < 128;
  }
  if (ascii) {
    return text;
  }
  // Short words keep every header line within 76 characters.
  constexpr std::size_t kWordText = 45;
  constexpr std::string_view kOpen = "=?windows-1252?Q?";
  constexpr std::string_view kClose = "?=";
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  std::string word;
  const auto endWord = [&] {
    if (!out.empty()) {
      // Words after the first start continuation lines, each begun with CR LF and a blank.
      out += "\r\n ";
    }
    out += kOpen;
    out += word;
    out += kClose;
    word.clear();
  };
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    std::string piece;
    // The byte < 128 test keeps bytes from 128 up out of the literal class whatever the locale;
    // they become "=XX", as 0xE9 gives "=E9".
    if (std::isalnum(byte) && byte < 128) {
      piece = c;
    } else if (c == ' ') {
      piece = "_";
    } else if (c == '!' || c == '*' || c == '+' || c == '-' || c == '/') {
      piece = c;
    } else {
      piece = {'=', kHex[byte >> 4], kHex[byte & 0x0F]};
    }
    // Checking before appending keeps an "=XX" triplet whole within one word; a word is at most 17
    // + 45 + 2 = 64 characters.
    if (word.size() + piece.size() > kWordText) {
      endWord();
    }
    word += piece;
  }
  endWord();
  return out;
}

std::string DateHeader(const ClockReading& date) {
  std::string out = "DATE: ";
  out += WeekdayAbbreviation(Weekday(date.year, date.month, date.day));
  out += ", " + std::to_string(date.day) + " ";
  out += MonthAbbreviation(date.month);
  out += " " + Digits(date.year, 4) + " " + TwoDigits(date.hour) + ":" + TwoDigits(date.minute) +
         ":" + TwoDigits(date.second);
  out += IsUSAdaylighttime(date) ? " -0400 (EST)" : " -0500 (EST)";
  return out;
}

std::string DotStuffed(std::string_view body) {
  std::string out;
  out.reserve(body.size() + 16);
  bool lineStart = true;
  for (char c : body) {
    // A line starting with "." gets a second one, so the server does not read it as the end of the
    // data. Only the body's start and each character after an LF count as line starts.
    if (lineStart && c == '.')
      out += '.';
    out += c;
    lineStart = c == '\n';
  }
  return out;
}

void WriteMimeMessage(const MimeMessage& message,
                      const std::function<void(std::string_view)>& send) {
  std::vector<std::unique_ptr<std::ifstream>> files;
  for (const MimeAttachment& attachment : message.attachments) {
    auto file = std::make_unique<std::ifstream>(attachment.tempPath, std::ios::binary);
    // Opening every file before anything is sent means a missing one throws before any byte
    // reaches send.
    if (!*file)
      throw TextFileError("cannot read " + attachment.tempPath);
    files.push_back(std::move(file));
  }

  const ClockReading& d = message.date;
  std::string head = DateHeader(d);
  head += kCrLf;
  // Two messages in the same minute differ only by the four-digit messageIndex.
  head += "Message-id: <VLM." + Digits(d.year, 4) + TwoDigits(d.month) + TwoDigits(d.day) +
          TwoDigits(d.hour) + TwoDigits(d.minute) + Digits(message.messageIndex, 4) + "@" +
          message.localAddress + ">";
  head += kCrLf;
  head += "FROM: " + HeaderSafe(message.from);
  head += kCrLf;
  head += "TO: " + HeaderSafe(message.recipient);
  head += kCrLf;
  head += "SUBJECT: " + SubjectHeaderText(message.subject);
  head += kCrLf;
  head += "MIME-Version: 1.0";
  head += kCrLf;
  const std::string textHead =
      "Content-Type: " + TextType(message.contentType) + "; charset=" + Charset(message.body);
  const std::string body = DotStuffed(message.body);
  const std::string boundary = std::string("--") + kMimeBoundary;
  if (message.attachments.empty()) {
    head += textHead;
    head += kCrLf;
    head += kCrLf;
    head += body;
    head += kCrLf;
    // CR LF "." CR LF after the text ends the SMTP data.
    head += ".";
    head += kCrLf;
    send(head);
    return;
  }
  head += "Content-Type: multipart/mixed;";
  head += kCrLf;
  head += std::string(14, ' ') + "boundary=\"" + kMimeBoundary + "\"";
  head += kCrLf;
  head += kCrLf;
  head += boundary;
  head += kCrLf;
  head += textHead;
  head += kCrLf;
  head += kCrLf;
  head += body;
  head += kCrLf;
  head += kCrLf;
  send(head);

  // The temp text is copied in lines of kBase64LineLength characters, each followed by CR LF.
  // Base64 holds no ".", so these lines need no dot-stuffing.
  std::string line(kBase64LineLength, '\0');
  for (std::size_t k = 0; k < message.attachments.size(); ++k) {
    const MimeAttachment& attachment = message.attachments[k];
    const std::string name = HeaderSafe(attachment.name);
    std::string part = boundary;
    part += kCrLf;
    part += "Content-Type: " + attachment.type + ";";
    part += kCrLf;
    part += "    name=\"" + name + "\"";
    part += kCrLf;
    part += "Content-Transfer-Encoding: base64";
    part += kCrLf;
    part += "Content-Disposition: attachment;";
    part += kCrLf;
    part += "    filename=\"" + name + "\"";
    part += kCrLf;
    part += kCrLf;
    send(part);
    std::ifstream& file = *files[k];
    for (;;) {
      file.read(line.data(), static_cast<std::streamsize>(line.size()));
      const auto got = static_cast<std::size_t>(file.gcount());
      if (got == 0)
        break;
      std::string piece(line.data(), got);
      piece += kCrLf;
      send(piece);
      // A short read is the file's end, so the last line may be shorter than the rest.
      if (got < line.size())
        break;
    }
    if (k + 1 < message.attachments.size()) {
      send("\r\n\r\n");
    } else {
      // After the last part come the closing boundary, ending in "--", and the end-of-data line.
      send(std::string(kCrLf) + boundary + "--" + std::string(kCrLf) + "." + std::string(kCrLf));
    }
  }
}

}  // namespace velmar
