#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "hushtool/file_times.h"

namespace hushtool {

// The values of one run, filled from the command line and read by the file operations.
struct HushtoolRun {
  std::string Verb;
  std::string Password;  // blank-padded to 16 characters
  std::string InputPath;
  std::string OutputPath;
  std::string PinRecord1;  // scrambled "*" + instructor PIN, padded to 13: 52 digits
  std::string PinRecord2;  // the same for the department PIN
  std::string AccessPin;   // the entered PIN, or "empty"
  std::int32_t PasswordSeed = 0;
  std::int32_t InputLength = 0;
  FileTimes SavedTimes;
};

// How a run ended. Only the outcomes after kEncrypted leave an output file.
enum class Outcome {
  kEnded,          // refused before any file was written
  kFailed,         // a run-time error; no output is left behind
  kEncrypted,      // encrypted output with the input's times
  kDecrypted,      // decrypted output with the input's times
  kRefused,        // the output holds only the refusal text
  kWrongPassword,  // the output is empty
  kCheckFailed,    // the decrypted output keeps its own times
};

// A run-time error inside a file operation.
class HushtoolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hushtool
