/*
 * Drives the external hushtool program. It joins the input fields into one comma-separated line,
 * starts the program and waits for it within a time limit, and removes temporaries a killed run
 * left behind. It also words the time-out note and recognises a finished encrypted file by its
 * size and trailing marker. RunHushtool takes its clock as a SteadyNow, so a caller can supply the
 * time source the limit is measured on.
 */
#include "velmar/exchange/registrar/hushtool_exchange.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/child_process.h"
#include "platform/ui.h"
#include "velmar/model/held_temporary.h"

namespace velmar {

bool HushtoolText(const HushtoolFields& f, std::string& text) {
  // sharedValue fills both the first and third places, which gives eight fields from seven
  // members.
  const std::string* fields[] = {&f.sharedValue, &f.mode,          &f.sharedValue,   &f.input,
                                 &f.output,      &f.instructorPin, &f.departmentPin, &f.enteredPin};
  text.clear();
  for (size_t k = 0; k < std::size(fields); ++k) {
    // One comma in any field rejects the whole text and leaves `text` empty.
    if (fields[k]->find(',') != std::string::npos) {
      text.clear();
      return false;
    }
    text += (k ? "," : "") + *fields[k];
  }
  return true;
}

HushtoolRun RunHushtool(ProcessStarter& processes, Ui& ui, const std::string& program,
                        const std::string& text, std::chrono::seconds limit, const SteadyNow& now) {
  std::unique_ptr<ChildProcess> child = processes.Start(program, {}, text);
  if (!child) {
    return HushtoolRun::NotStarted;
  }
  const auto start = now();
  // The limit is checked before each poll, and window events are pumped between polls every 10 ms.
  // A timed-out child is killed, and its exit status is never read.
  while (!child->Finished()) {
    if (now() - start > limit) {
      child->Kill();
      return HushtoolRun::TimedOut;
    }
    ui.ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Exit status 0 means Ended; anything else means Failed.
  return child->ExitStatus() == 0 ? HushtoolRun::Ended : HushtoolRun::Failed;
}

// The second predicate accepts every matching name, so only the name test and the lock decide what
// is removed.
void RemoveHushtoolLeftovers(const std::string& folder) {
  // Whatever it holds: the name is hushtool's own, and a running hushtool holds its lock.
  RemoveStaleTemporaries(
      folder,
      [](const std::string& name) { return IsHeldTemporaryName(name, kHushtoolTemporaryStem); },
      [](const std::string&) { return true; });
}

std::string HushtoolTimeOutText(const std::string& operation, std::chrono::seconds limit) {
  // With a limit of 1 the wording is singular: "within 1 second".
  return "The " + operation + " did not finish within " + std::to_string(limit.count()) +
         (limit.count() == 1 ? " second" : " seconds") + " and was stopped.";
}

// Any error reading either size returns false. The encrypted file must be exactly
// kEncryptionOverhead bytes longer than the plain one.
bool IsFinishedEncryption(const std::string& plain, const std::string& encrypted) {
  std::error_code ec;
  const auto plainSize = std::filesystem::file_size(plain, ec);
  if (ec) {
    return false;
  }
  const auto size = std::filesystem::file_size(encrypted, ec);
  if (ec || size != plainSize + static_cast<unsigned long long>(kEncryptionOverhead)) {
    return false;
  }
  std::ifstream in(encrypted, std::ios::binary);
  const std::string marker = kEncryptedMarker;
  // Reads the last marker.size() bytes. The stream check makes a file that failed to open or is
  // too short count as unfinished.
  in.seekg(-static_cast<std::streamoff>(marker.size()), std::ios::end);
  std::string tail(marker.size(), '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  return in && tail == marker;
}

}  // namespace velmar
