/*
 * Turns the comma-separated argument text into run values: it checks the field count, the
 * handshake field and the PIN and password lengths, scrambles each PIN into a stored record,
 * blank-pads the password and derives a numeric seed from its first characters.
 */
#include "hushtool/command_line.h"

#include <cstdint>
#include <vector>

#include "common/scrambler.h"
#include "common/text.h"

namespace hushtool {

namespace {

constexpr std::size_t kFieldCount = 8;
constexpr std::size_t kPinRecordText = 13;
constexpr std::size_t kPasswordBlock = 16;
constexpr std::size_t kSeedCharacters = 8;

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) {
    text.append(width - text.size(), ' ');
  }
  return text;
}

std::optional<std::int32_t> PasswordSeedOf(const std::string& password) {
  std::int64_t seed = 0;
  // Each character's byte code is added after multiplying by ten, e.g. "AB" gives 65*10 + 66 =
  // 716; the padded password has sixteen characters, so all eight are used.
  for (std::size_t i = 0; i < kSeedCharacters && i < password.size(); ++i) {
    seed = seed * 10 + static_cast<unsigned char>(password[i]);
    // Checked after every step, so the 64-bit value stays far from its own limit before the seed
    // is rejected.
    if (seed > INT32_MAX) {
      return std::nullopt;
    }
  }
  return static_cast<std::int32_t>(seed);
}

}  // namespace

std::string MakePinRecord(const std::string& pin) {
  return velmar::Encrypt("E", PadRight("*" + pin, kPinRecordText));
}

std::optional<HushtoolRun> ParseCommandLine(const std::string& text,
                                            const std::string& shared_tool_value) {
  if (text.empty()) {
    return std::nullopt;
  }
  const std::vector<std::string> fields = velmar::Split(text, ",");
  if (fields.size() != kFieldCount) {
    return std::nullopt;
  }
  if (fields[0] != shared_tool_value) {
    return std::nullopt;
  }
  // The key block has room for 12 PIN characters and the check block for 16
  // password characters; anything longer could not be stored whole.
  if (fields[5].size() > kMaxPinLength || fields[6].size() > kMaxPinLength ||
      fields[2].size() > kMaxPasswordLength) {
    return std::nullopt;
  }

  HushtoolRun run;
  // Fields in order: handshake, verb, password, input path, output path, two PINs, access PIN.
  run.Verb = fields[1];
  run.InputPath = fields[3];
  run.OutputPath = fields[4];
  run.PinRecord1 = MakePinRecord(fields[5]);
  run.PinRecord2 = MakePinRecord(fields[6]);
  run.AccessPin = fields[7].empty() ? "empty" : fields[7];
  run.Password = PadRight(fields[2], kPasswordBlock);
  const auto seed = PasswordSeedOf(run.Password);
  if (!seed) {
    return std::nullopt;
  }
  run.PasswordSeed = *seed;
  return run;
}

}  // namespace hushtool
