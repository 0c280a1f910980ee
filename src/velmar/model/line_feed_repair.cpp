#include "velmar/model/line_feed_repair.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/text.h"
#include "common/text_file.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/message_box.h"

namespace velmar {

namespace {

constexpr const char* kUnable = "VLM Unable to Complete Request";
constexpr const char* kRetained = "Original Contents Retained in: \r\n\r\n";

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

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
    // rename would silently replace an older ".problem"; keep that one too.
    if (Exists(problem)) {
      throw std::system_error(EEXIST, std::generic_category(), problem);
    }
    if (::rename(fname.c_str(), problem.c_str()) != 0) {
      throw std::system_error(errno, std::generic_category(), problem);
    }
    original = problem;
    if (::rename(fixed.c_str(), fname.c_str()) != 0) {
      int error = errno;
      if (::rename(problem.c_str(), fname.c_str()) == 0) {
        original = fname;
      }
      throw std::system_error(error, std::generic_category(), fname);
    }
  } catch (const std::exception&) {
    ::unlink(fixed.c_str());
    MessageBox(ui, std::string(kUnable) + "\r\n\r\n" + kRetained + original, MsgStyle::kCritical);
    return 0;
  }
  MessageBox(ui, kRetained + problem, MsgStyle::kInformation);
  return 1;
}

}  // namespace velmar
