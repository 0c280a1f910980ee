// hushtool's reader on any file with any argument fields: never a success without a verified
// file, never a file anywhere but the output path, and the input never changes.
//
// The input is: handshake choice, verb, password, PIN 1, PIN 2, entered PIN and the path choice,
// each ended by a NUL byte, then the file. Paths always lie in a private folder; a comma in a
// field moves the fields as it would on the real command line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "common/conversions.h"
#include "fuzz_support.h"
#include "hushtool/encrypted_file.h"
#include "hushtool/hushtool.h"

namespace {

using velmar::fuzz::Check;

const std::string kShared = "Tq7#pW2z";

std::string FixedKeyDigits() {
  return std::string(hushtool::kKeyBlockLength, '7');
}

// s = NOT(s + b) over the plain bytes, in 64 bits; nothing when it leaves 32 bits.
bool CheckDigitsMatch(const std::string& plain, const std::string& file) {
  long long s = 0;
  for (unsigned char b : plain) {
    s = ~(s + b);
    if (s < INT32_MIN || s > INT32_MAX) {
      return false;
    }
  }
  // The check field matches when it reads as a number, the run time's way, equal to |s|.
  try {
    return velmar::Val(file.substr(file.size() - 32, 9)) == static_cast<double>(std::llabs(s));
  } catch (const velmar::ConversionError&) {
    return false;
  }
}

bool EndsWithMarker(const std::string& file) {
  if (file.size() < hushtool::kMarker.size()) {
    return false;
  }
  std::string tail = file.substr(file.size() - hushtool::kMarker.size());
  for (char& c : tail) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return tail == "HUSHCRATEWARE ENCRYPTED";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velmar::fuzz::Scratch scratch;
  scratch.Empty();
  velmar::fuzz::Fields fields(velmar::fuzz::Bytes(data, size));
  const std::string handshake = fields.Next();
  const std::string verb = fields.Next();
  const std::string password = fields.Next();
  const std::string pin1 = fields.Next();
  const std::string pin2 = fields.Next();
  const std::string entered = fields.Next();
  const std::string pathChoice = fields.Next();
  const std::string file(fields.Rest());

  const std::string in = scratch.File("in");
  const std::string out = pathChoice == "same" ? in : scratch.File("out");
  velmar::fuzz::WriteBytes(in, file);
  // "=" stands for the shared value so that most runs pass the handshake.
  const std::string text = (handshake == "=" ? kShared : handshake) + "," + verb + "," + password +
                           "," + in + "," + out + "," + pin1 + "," + pin2 + "," + entered;

  hushtool::Outcome outcome = hushtool::Outcome::kFailed;
  try {
    outcome = hushtool::HushtoolMain(text, kShared, FixedKeyDigits);
  } catch (const std::exception& error) {
    velmar::fuzz::Broken(std::string("HushtoolMain let an exception out: ") + error.what());
  } catch (...) {
    velmar::fuzz::Broken("HushtoolMain let an exception out");
  }

  Check(velmar::fuzz::ReadBytes(in) == file, "the input changed");
  for (const std::string& name : scratch.Names()) {
    Check(name == "in" || name == "out", "a file outside the output path: " + name);
  }
  const bool wroteOutput = scratch.Names().size() == 2;
  if (outcome == hushtool::Outcome::kEnded) {
    Check(!wroteOutput, "a run that ended wrote a file");
  }
  const std::string output = velmar::fuzz::ReadBytes(out);
  if (outcome == hushtool::Outcome::kEncrypted) {
    Check(wroteOutput, "encrypted without an output");
    Check(!file.empty() && !EndsWithMarker(file), "encrypted an empty or encrypted file");
    Check(output.size() == file.size() + 199 && EndsWithMarker(output),
          "the encrypted file has the wrong size or no marker");
    Check(output.compare(0, hushtool::kMarker.size(), hushtool::kMarker) == 0,
          "the encrypted file does not begin with the marker");
    Check(CheckDigitsMatch(file, output), "the encrypted file's check digits are wrong");
  }
  if (outcome == hushtool::Outcome::kDecrypted) {
    Check(wroteOutput, "decrypted without an output");
    Check(file.size() >= 200 && EndsWithMarker(file), "decrypted a file that is not encrypted");
    Check(output.size() == file.size() - 199, "the decrypted file has the wrong size");
    Check(CheckDigitsMatch(output, file), "decrypted a file whose check digits do not match");
  }
  return 0;
}
