#pragma once

#include <string_view>

#include "hushtool/hushtool_run.h"
#include "hushtool/input_file.h"
#include "hushtool/key_digits.h"

namespace hushtool {

inline constexpr std::string_view kMarker = "Hushcrateware Encrypted";
inline constexpr std::string_view kRefusalText =
    "*** Instructor and Department PINs Do Not Grant Access to this File ***";
// Marker, key block, password check, check digits, marker.
inline constexpr int kOverhead = 23 + 128 + 16 + 9 + 23;

// Sets InputLength; true when the last 23 bytes, in upper case, are the marker.
// Throws HushtoolError when the length does not fit 32 bits.
bool IsEncryptedFile(const InputFile& input, HushtoolRun& run);

// Encrypt InputPath into OutputPath. A run-time error leaves no output.
Outcome EncryptFile(HushtoolRun& run, const KeyDigitSource& key_digits);
// Decrypt InputPath into OutputPath. A run-time error leaves no output.
Outcome DecryptFile(HushtoolRun& run);

}  // namespace hushtool
