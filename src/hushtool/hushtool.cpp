/*
 * Runs one process: collects the argument text from a single argument or from a given stream, then
 * checks the handshake value, parses the fields and dispatches on the verb to encryption or
 * decryption.
 */
#include "hushtool/hushtool.h"

#include "hushtool/command_line.h"
#include "hushtool/encrypted_file.h"

namespace hushtool {

namespace {

constexpr std::size_t kMaxArgumentText = 64 * 1024;
constexpr std::size_t kSharedToolValueLength = 8;

}  // namespace

Outcome HushtoolMain(const std::string& argument_text,
                     const std::optional<std::string>& shared_tool_value,
                     const KeyDigitSource& key_digits) {
  // Without the 8-character value an empty or guessed handshake could pass.
  if (!shared_tool_value || shared_tool_value->size() != kSharedToolValueLength) {
    return Outcome::kEnded;
  }
  auto run = ParseCommandLine(argument_text, *shared_tool_value);
  if (!run) {
    return Outcome::kEnded;
  }
  // Verbs are compared exactly, so any other spelling or letter case ends the run with no output.
  if (run->Verb == "Encrypt") {
    return EncryptFile(*run, key_digits);
  }
  if (run->Verb == "Decrypt") {
    return DecryptFile(*run);
  }
  return Outcome::kEnded;
}

std::optional<std::string> ArgumentText(int argc, const char* const* argv, std::FILE* input) {
  if (argc == 2) {
    return std::string(argv[1]);
  }
  if (argc != 1) {
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, input)) > 0) {
    text.append(buffer, got);
    // The size is checked after each read of up to 4096 bytes, so input beyond 64 KiB is rejected
    // as soon as a read crosses it.
    if (text.size() > kMaxArgumentText) {
      return std::nullopt;
    }
  }
  if (std::ferror(input)) {
    return std::nullopt;
  }
  if (text.ends_with('\n')) {
    text.pop_back();
    if (text.ends_with('\r')) {
      text.pop_back();
    }
  }
  return text;
}

}  // namespace hushtool
