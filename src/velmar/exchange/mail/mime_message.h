#pragma once

// The message text the sender writes after DATA: the head, the text part and up to three
// base64 attachments read from their temp files, ending with the "." line. It goes out in
// pieces (the head and text part, each attachment's part head, each base64 line of 996
// characters), as the server expects nothing between them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"

namespace velmar {

inline constexpr const char* kMimeBoundary = "brisk_mint_parcel_lo_00023";
inline constexpr std::size_t kBase64LineLength = 996;

struct MimeAttachment {
  std::string tempPath;  // the Base64TempFile
  std::string name;
  std::string type;
};

struct MimeMessage {
  ClockReading date;
  int messageIndex = 0;
  std::string localAddress;
  std::string from;
  std::string recipient;
  std::string subject;
  std::string contentType;  // "text/html", or "text" for plain text
  std::string body;         // lines, each ending in CR LF
  std::vector<MimeAttachment> attachments;
};

// "DATE: Mon, 7 Dec 2026 14:05:09 -0500 (EST)": English names whatever the locale.
std::string DateHeader(const ClockReading& date);

// The body as it goes out: every line that begins with "." gets another in front.
std::string DotStuffed(std::string_view body);

// Sends the whole message through send. Every attachment's temp file is opened before
// anything is sent: one that cannot be read throws TextFileError and nothing has gone out.
void WriteMimeMessage(const MimeMessage& message,
                      const std::function<void(std::string_view)>& send);

// A header value as it may go out: CR and LF taken away.
std::string HeaderSafe(std::string_view text);

// The subject as it goes out: an ASCII one as it is (without CR and LF); one with bytes beyond
// ASCII as code page 1252 encoded words (RFC 2047, "Q"), folded onto lines of their own.
std::string SubjectHeaderText(std::string_view subject);

}  // namespace velmar
