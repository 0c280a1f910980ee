#pragma once

// The calling side of hushtool: its eight comma-separated fields go to its standard input, and
// velmar waits for it to end, letting window events run, within a time limit on a monotonic
// clock. A child that outlives the limit is killed by its process id.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace velmar {

class ProcessStarter;
class Ui;

inline constexpr std::chrono::seconds kEncryptLimit{15};
inline constexpr std::chrono::seconds kDecryptLimit{7};
inline constexpr const char* kEncryptedMarker = "Hushcrateware Encrypted";
// What hushtool writes in place of the file when neither PIN grants access.
inline constexpr const char* kHushtoolRefusalText =
    "*** Instructor and Department PINs Do Not Grant Access to this File ***";
// What encryption adds to a file: the key block, checks and the marker at both ends.
inline constexpr long long kEncryptionOverhead = 199;

struct HushtoolFields {
  std::string sharedValue;  // in plain text
  std::string mode;         // "Encrypt" or "Decrypt"
  std::string input;
  std::string output;
  std::string instructorPin;  // in plain text, "" for none
  std::string departmentPin;
  std::string enteredPin;
};

// The fields joined by commas; nothing when a field holds a comma (hushtool would split it).
bool HushtoolText(const HushtoolFields& fields, std::string& text);

// Ended: with status 0. Failed: with another status or by a signal (a decrypted output that
// failed its check stays, as written).
enum class HushtoolRun { NotStarted, Ended, Failed, TimedOut };

using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

// Starts `program` with no argument and the text on its standard input, and waits for it.
HushtoolRun RunHushtool(ProcessStarter& processes, Ui& ui, const std::string& program,
                        const std::string& text, std::chrono::seconds limit,
                        const SteadyNow& now = std::chrono::steady_clock::now);

// hushtool builds its output under this stem and six characters in the output's folder,
// locked while it runs.
inline constexpr const char* kHushtoolTemporaryStem = ".hushtool.";

// Removes from folder (ending in "/") what a killed hushtool left there: its temporaries that
// are regular files of ours with one name and that no running hushtool holds locked.
void RemoveHushtoolLeftovers(const std::string& folder);

// The note that a run was stopped at its limit: "The encryption did not finish within 15
// seconds and was stopped."
std::string HushtoolTimeOutText(const std::string& operation, std::chrono::seconds limit);

// True when `encrypted` is a finished encryption of `plain`: exactly kEncryptionOverhead bytes
// longer and ending with the marker.
bool IsFinishedEncryption(const std::string& plain, const std::string& encrypted);

}  // namespace velmar
