/*
 * Encrypts a file into a marked container and decrypts it back. The layout is a 23-byte marker, a
 * 128-byte key block, a 16-byte password check, the data, nine check digits and the marker again.
 * Both directions seed one random stream first with the password seed to mask the key block, then
 * restart it with the file seed from key positions 65-72 to mask the password check and draw the
 * 512-byte data table, so both must draw in the same order. Guarded wraps each direction, refusing
 * an output that is the input and turning any exception into kFailed.
 */
#include "hushtool/encrypted_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "common/conversion_error.h"
#include "common/conversions.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "common/vb_random.h"
#include "hushtool/check_value.h"
#include "hushtool/output_file.h"

namespace hushtool {

namespace {

constexpr std::int64_t kMarkerLength = 23;
constexpr std::int64_t kKeyOffset = 23;     // bytes 24-151
constexpr std::int64_t kCheckOffset = 151;  // bytes 152-167
constexpr std::int64_t kDataOffset = 167;   // bytes 168 on
constexpr std::size_t kPasswordLength = 16;
constexpr std::size_t kPinRecordLength = 52;
constexpr std::size_t kSlot2Start = 72;     // key-block position 73
constexpr std::size_t kFileSeedStart = 64;  // key-block positions 65-72
constexpr std::size_t kFileSeedLength = 8;
constexpr std::int64_t kSmallestEncrypted = 200;
constexpr std::size_t kTableSize = 512;
constexpr std::size_t kChunk = 64 * 1024;

using Table = std::array<unsigned char, kTableSize>;

// Draws one mask byte; each call advances the stream, so the number and order of calls must match
// between encryption and decryption.
unsigned char Value(velmar::VbRandom& random) {
  return static_cast<unsigned char>(random.Between(1, 255));
}

void StartStream(velmar::VbRandom& random, double seed) {
  random.Reset();
  random.Randomize(seed);
}

Table DrawTable(velmar::VbRandom& random) {
  Table table{};
  for (auto& entry : table) {
    entry = Value(random);
  }
  return table;
}

// Data byte k (from 0) is combined with table entry k mod 512, whatever the
// block it was read in.
void CopyData(const InputFile& input, std::int64_t offset, std::int64_t count, const Table& table,
              OutputFile& output, CheckValue& check, bool plain_in) {
  std::vector<char> buffer(kChunk);
  std::size_t index = 0;
  while (count > 0) {
    const auto size = static_cast<std::size_t>(std::min<std::int64_t>(count, kChunk));
    input.ReadAt(offset, buffer.data(), size);
    for (std::size_t i = 0; i < size; ++i) {
      const auto in = static_cast<unsigned char>(buffer[i]);
      const auto out = static_cast<unsigned char>(in ^ table[index]);
      // The check runs over the plain bytes in both directions: the input when encrypting, the
      // output when decrypting.
      check.Add(plain_in ? in : out);
      buffer[i] = static_cast<char>(out);
      index = (index + 1) % kTableSize;
    }
    output.Write(buffer.data(), size);
    offset += static_cast<std::int64_t>(size);
    count -= static_cast<std::int64_t>(size);
  }
}

std::string ReadText(const InputFile& input, std::int64_t offset, std::size_t count) {
  std::string text(count, '\0');
  input.ReadAt(offset, text.data(), count);
  return text;
}

// The PIN after the leading "*", blanks trimmed.
std::string StoredPin(const std::string& decoded) {
  return velmar::Trim(velmar::Mid(decoded, 2));
}

bool GrantsAccess(const std::string& stored, const std::string& access_pin,
                  const std::string& given) {
  // An empty stored PIN never grants access; otherwise it must equal the entered access PIN or the
  // PIN given for that slot.
  return !stored.empty() && (stored == access_pin || stored == given);
}

// The file seed that key-block positions 65-72 spell; nothing when they do not
// read as a number (a wrong password decodes them as arbitrary bytes).
std::optional<double> FileSeed(const std::string& key) {
  try {
    return velmar::Val(key.substr(kFileSeedStart, kFileSeedLength));
  } catch (const velmar::ConversionError&) {
    return std::nullopt;
  }
}

Outcome Encrypt(HushtoolRun& run, const InputFile& input, const KeyDigitSource& key_digits) {
  // An input that already ends with the marker, or is empty, is not encrypted; the IsEncryptedFile
  // call also sets InputLength.
  if (IsEncryptedFile(input, run) || run.InputLength == 0) {
    return Outcome::kEnded;
  }
  // Keeps the output length, input plus 199 bytes of overhead, within the signed 32-bit range.
  if (run.InputLength > INT32_MAX - kOverhead) {
    throw HushtoolError("input too long");
  }
  std::string key = key_digits();
  // Digits 1-9 only, so positions 65-72 read as an eight-digit file seed.
  if (key.size() != static_cast<std::size_t>(kKeyBlockLength) ||
      key.find_first_not_of("123456789") != std::string::npos) {
    throw HushtoolError("bad key digits");
  }
  if (run.PinRecord1.size() != kPinRecordLength || run.PinRecord2.size() != kPinRecordLength ||
      run.Password.size() != kPasswordLength) {
    throw HushtoolError("bad run values");
  }
  // Taken before the PIN records overwrite positions 1-52 and 73-124; the seed positions 65-72 lie
  // between the two slots and stay.
  const double file_seed = velmar::Val(key.substr(kFileSeedStart, kFileSeedLength));
  key.replace(0, kPinRecordLength, run.PinRecord1);
  key.replace(kSlot2Start, kPinRecordLength, run.PinRecord2);

  velmar::VbRandom random;
  StartStream(random, run.PasswordSeed);
  // The whole key block, PIN slots and seed included, is masked with the password stream, so a
  // wrong password garbles the seed.
  for (auto& c : key) {
    c = static_cast<char>(static_cast<unsigned char>(c) ^ Value(random));
  }
  StartStream(random, file_seed);
  std::string password_check = run.Password;
  for (auto& c : password_check) {
    c = static_cast<char>(static_cast<unsigned char>(c) ^ Value(random));
  }
  run.SavedTimes = input.times();

  OutputFile output(run.OutputPath);
  output.Write(kMarker);
  output.Write(key);
  output.Write(password_check);
  // The table is drawn from the file-seed stream right after the 16 password-check bytes, the same
  // order Decrypt follows.
  const Table table = DrawTable(random);
  CheckValue check;
  CopyData(input, 0, run.InputLength, table, output, check, true);
  // Nine check digits and the closing marker form the last 32 bytes, which Decrypt reads back from
  // InputLength - 32.
  output.Write(check.Digits());
  output.Write(kMarker);
  output.SetTimes(run.SavedTimes);
  output.Commit();
  return Outcome::kEncrypted;
}

Outcome Decrypt(HushtoolRun& run, const InputFile& input) {
  // Inputs under 200 bytes are ended here; the overhead alone is 199.
  if (!IsEncryptedFile(input, run) || run.InputLength < kSmallestEncrypted) {
    return Outcome::kEnded;
  }
  run.SavedTimes = input.times();
  OutputFile output(run.OutputPath);

  velmar::VbRandom random;
  StartStream(random, run.PasswordSeed);
  std::string key = ReadText(input, kKeyOffset, kKeyBlockLength);
  for (auto& c : key) {
    c = static_cast<char>(static_cast<unsigned char>(c) ^ Value(random));
  }
  // A seed that is no number stops the run here, before any access check.
  const auto file_seed = FileSeed(key);
  if (!file_seed) {
    output.Commit();
    return Outcome::kWrongPassword;
  }

  // Each slot is descrambled from the positions Encrypt wrote the records to, using the given
  // records' lengths.
  const std::string slot1 = velmar::Encrypt("D", key.substr(0, run.PinRecord1.size()));
  const std::string slot2 = velmar::Encrypt("D", key.substr(kSlot2Start, run.PinRecord2.size()));
  // When the first slot does not start with "*", the PIN check is skipped; the password check
  // still applies.
  if (slot1.starts_with('*')) {
    const std::string given1 = StoredPin(velmar::Encrypt("D", run.PinRecord1));
    const std::string given2 = StoredPin(velmar::Encrypt("D", run.PinRecord2));
    if (!GrantsAccess(StoredPin(slot1), run.AccessPin, given1) &&
        !GrantsAccess(StoredPin(slot2), run.AccessPin, given2)) {
      output.Write(kRefusalText);
      output.Commit();
      return Outcome::kRefused;
    }
  }

  // Restarts the file-seed stream exactly as Encrypt did, so the password-check and table bytes
  // line up.
  StartStream(random, *file_seed);
  std::string password_check = ReadText(input, kCheckOffset, kPasswordLength);
  for (auto& c : password_check) {
    c = static_cast<char>(static_cast<unsigned char>(c) ^ Value(random));
  }
  if (password_check != run.Password) {
    output.Commit();
    return Outcome::kWrongPassword;
  }

  const Table table = DrawTable(random);
  CheckValue check;
  // The data length is the file size minus the 199-byte overhead.
  CopyData(input, kDataOffset, run.InputLength - kOverhead, table, output, check, false);
  const std::string digits = ReadText(input, run.InputLength - 32, 9);
  // A mismatch still commits the decrypted data but without the input's times.
  if (!check.Matches(digits)) {
    output.Commit();
    return Outcome::kCheckFailed;
  }
  output.SetTimes(run.SavedTimes);
  output.Commit();
  return Outcome::kDecrypted;
}

template <typename Operation>
Outcome Guarded(HushtoolRun& run, Operation operation) {
  try {
    const InputFile input(run.InputPath);
    // Never write over the input, whatever name it goes by.
    if (input.IsSameFileAs(run.OutputPath)) {
      return Outcome::kEnded;
    }
    return operation(input);
  } catch (const std::exception&) {
    // Any run-time error: the output, if begun, is removed with its object.
    return Outcome::kFailed;
  }
}

}  // namespace

bool IsEncryptedFile(const InputFile& input, HushtoolRun& run) {
  if (input.size() > INT32_MAX) {
    throw HushtoolError("input too long");
  }
  run.InputLength = static_cast<std::int32_t>(input.size());
  if (run.InputLength < kMarkerLength) {
    return false;
  }
  const std::string tail = ReadText(input, run.InputLength - kMarkerLength, kMarkerLength);
  // Compared in upper case, so the marker matches in any letter case.
  return velmar::UCase(tail) == velmar::UCase(kMarker);
}

Outcome EncryptFile(HushtoolRun& run, const KeyDigitSource& key_digits) {
  return Guarded(run, [&](const InputFile& input) { return Encrypt(run, input, key_digits); });
}

Outcome DecryptFile(HushtoolRun& run) {
  return Guarded(run, [&](const InputFile& input) { return Decrypt(run, input); });
}

}  // namespace hushtool
