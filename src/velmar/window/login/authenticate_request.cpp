/*
 * Converts the Authenticate dialog's request and answer to the text carried in tag, and back
 * again. A request is six fields joined by ',', and an answer is three boxes joined by CR LF or
 * else kAuthenticateCancel. Each Encode calls RequireNoneOf on every field whose separator would
 * split it, and each Decode pads missing fields with empty strings.
 */
#include "velmar/window/login/authenticate_request.h"

#include <vector>

#include "common/tag_field.h"
#include "common/text.h"

namespace velmar {

std::string AuthenticateRequest::Encode() const {
  // The old user name is the last field: the dialog keeps any "," in it.
  RequireNoneOf(prompt, ",", "The heading");
  RequireNoneOf(lock, ",", "The lock field");
  RequireNoneOf(mode, ",", "The mode");
  RequireNoneOf(userFlag, ",", "The user name field");
  RequireNoneOf(oldPin, ",", "The PIN");
  return prompt + "," + lock + "," + mode + "," + userFlag + "," + oldPin + "," + oldUsername;
}

AuthenticateRequest AuthenticateRequest::Decode(const std::string& tag) {
  std::vector<std::string> fields = Split(tag, ",");
  // For "a,b,c,d,e,f,g", fields a to e are kept and "f,g" is joined back into the sixth field.
  if (fields.size() > 6) {
    std::vector<std::string> rest(fields.begin() + 5, fields.end());
    fields.resize(5);
    fields.push_back(Join(rest, ","));
  }
  // This pads a short tag to six fields, and after the rejoin above it changes nothing.
  fields.resize(6);
  return AuthenticateRequest{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

std::string AuthenticateAnswer::Encode() const {
  if (cancelled) {
    return kAuthenticateCancel;
  }
  // A line break inside a box would shift every line after it when the answer is decoded.
  RequireNoneOf(box0, kLineBreakCharacters, "The user name or PIN box");
  RequireNoneOf(box1, kLineBreakCharacters, "The password or verify box");
  RequireNoneOf(box2, kLineBreakCharacters, "The user name box");
  return box0 + "\r\n" + box1 + "\r\n" + box2;
}

AuthenticateAnswer AuthenticateAnswer::Decode(const std::string& tag) {
  if (tag == kAuthenticateCancel) {
    return Cancel();
  }
  std::vector<std::string> lines = Split(tag, "\r\n");
  // Extra lines are refused rather than joined, unlike the request's last field.
  if (lines.size() > 3) {
    throw TagFieldError("The answer of the Authenticate dialog holds more than three lines");
  }
  lines.resize(3);
  return AuthenticateAnswer{false, lines[0], lines[1], lines[2]};
}

}  // namespace velmar
