// The line-feed repair on any file, in a private folder, with or without an older ".problem"
// or ".fixed" beside it: the original bytes always survive under the file's own name or under
// its ".problem" name, and an older ".problem" is never replaced.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/fake/quiet_ui.h"
#include "velmar/model/line_feed_repair.h"

namespace {

// Answers the repair question Yes and every other box OK.
class YesUi : public velmar::QuietUi {
 public:
  int MessageBox(const std::string&, int style, const std::string&) override {
    return style % 16 == velmar::MsgStyle::kYesNo ? velmar::MsgAnswer::kYes
                                                  : velmar::MsgAnswer::kOk;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  static velmar::fuzz::Scratch scratch;
  scratch.Empty();
  if (size == 0) {
    return 0;
  }
  // The first byte says what else lies in the folder.
  const uint8_t neighbours = data[0];
  const std::string original(velmar::fuzz::Bytes(data + 1, size - 1));
  const std::string path = scratch.File("book.vlm");
  velmar::fuzz::WriteBytes(path, original);
  const std::string olderProblem = "an older original";
  if (neighbours & 1) {
    velmar::fuzz::WriteBytes(path + ".problem", olderProblem);
  }
  if (neighbours & 2) {
    velmar::fuzz::WriteBytes(path + ".fixed", "a stale copy");
  }

  YesUi ui;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0, "open");
  const int result = velmar::ConvertLineFeedOnlyFiles(ui, fd, path);
  ::close(fd);

  const std::string mine = velmar::fuzz::ReadBytes(path);
  const std::string problem = velmar::fuzz::ReadBytes(path + ".problem");
  Check(mine == original || problem == original, "the original bytes are lost");
  if (neighbours & 1) {
    Check(problem == olderProblem, "an older .problem was replaced");
  }
  if (result == 1) {
    Check(problem == original, "repaired, but .problem does not hold the original");
    for (size_t i = 0; i < mine.size(); ++i) {
      Check(mine[i] != '\n' || (i > 0 && mine[i - 1] == '\r'), "a bare line feed is left");
    }
  }
  return 0;
}
