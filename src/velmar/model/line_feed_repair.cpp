#include "velmar/model/line_feed_repair.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/text.h"
#include "common/text_file.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/message_box.h"

namespace velmar {

namespace {

constexpr const char* kUnable = "VLM Unable to Complete Request";
constexpr const char* kRetained = "Original Contents Retained in: \r\n\r\n";

}  // namespace

int ConvertLineFeedOnlyFiles(Ui& ui, int fnum, const std::string& fname) {
  int answer = MessageBox(ui,
                          "Unexpected Record Terminators\r\n\r\n"
                          "Would you like VLM to try to repair this file?",
                          MsgStyle::kYesNo + MsgStyle::kCritical);
  if (answer != MsgAnswer::kYes) {
    MessageBox(ui, kUnable, MsgStyle::kCritical);
    return 0;
  }

  const std::string fixed = fname + ".fixed";
  const std::string problem = fname + ".problem";
  // Where the original content is, should the repair fail part-way.
  std::string original = fname;
  // Only a copy of our own is removed: a ".fixed" that was there already is none of ours.
  bool madeFixed = false;
  // The name a step makes; one that exists already (a leftover, a link put there) is never
  // written or replaced, and the message names it.
  std::string making = fixed;
  try {
    std::string repaired;
    for (const std::string& line : SplitLines(ReadAllBytes(fnum))) {
      AppendLine(repaired, Replace(line, "\n", "\r\n"));
    }
    // The repaired copy is as private as the original: a pair file holds marks.
    struct stat original_stat {};
    if (::fstat(fnum, &original_stat) != 0) {
      throw std::system_error(errno, std::generic_category(), fname);
    }
    WriteNewFile(fixed, repaired, original_stat.st_mode & 07777);
    madeFixed = true;
    // An older ".problem" (or a link put there) is kept, never replaced.
    making = problem;
    RenameNoReplace(fname, problem);
    original = problem;
    if (::rename(fixed.c_str(), fname.c_str()) != 0) {
      int error = errno;
      if (::rename(problem.c_str(), fname.c_str()) == 0) {
        original = fname;
      }
      throw std::system_error(error, std::generic_category(), fname);
    }
  } catch (const std::exception& e) {
    if (madeFixed) {
      ::unlink(fixed.c_str());
    }
    std::string text = std::string(kUnable) + "\r\n\r\n" + kRetained + original;
    const auto* error = dynamic_cast<const std::system_error*>(&e);
    if (error != nullptr && error->code() == std::errc::file_exists) {
      text += "\r\n\r\n" + making + " exists already: move or remove it and try again.";
    }
    MessageBox(ui, text, MsgStyle::kCritical);
    return 0;
  }
  MessageBox(ui, kRetained + problem, MsgStyle::kInformation);
  return 1;
}

}  // namespace velmar
