/*
 * Reads an outside text file for a load, refusing one past the input limits and offering the
 * line-feed repair when its first line holds a lone LF. ReadRepairedInput opens, reads and checks
 * the file on each pass. After a repair that ConvertLineFeedOnlyFiles reports as 1, it reads the
 * rewritten file again, for at most three passes. WithinInputLimits runs the same limit check
 * alone.
 */
#include "velmar/exchange/loads/input_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>

#include "common/file_descriptor.h"
#include "common/input_limits.h"
#include "common/text_file.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/line_feed_repair.h"
#include "velmar/model/message_box.h"

namespace velmar {

namespace {

// Ends the busy state, then shows the limit's text with the path on a line of its own.
void ShowTooLarge(Ui& ui, const InputTooLarge& e, const std::string& path) {
  ui.SetBusy(false);
  MessageBox(ui, e.what() + std::string("\r\n") + path, MsgStyle::kExclamation);
}

}  // namespace

bool WithinInputLimits(Ui& ui, const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) {
    return true;
  }
  try {
    CheckLineLengths(ReadAllBytes(file.Get()));
  } catch (const InputTooLarge& e) {
    ShowTooLarge(ui, e, path);
    return false;
  } catch (const std::exception&) {
  }
  return true;
}

InputRead ReadRepairedInput(Ui& ui, const std::string& path, std::string& bytes) {
  // A repaired file has no lone line feed left; the bound only guards against a loop.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int repaired = 0;
    {
      FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
      if (!file.IsOpen()) {
        return InputRead::kFailed;
      }
      try {
        bytes = ReadAllBytes(file.Get());
        CheckLineLengths(bytes);
      } catch (const InputTooLarge& e) {
        bytes.clear();
        ShowTooLarge(ui, e, path);
        return InputRead::kDeclined;
      } catch (const std::exception&) {
        return InputRead::kFailed;
      }
      std::string first;
      LineReader(bytes).ReadLine(first);
      // A line feed still inside the first line marks lone-LF line ends; a first line with none
      // returns the bytes as read.
      if (first.find('\n') == std::string::npos) {
        return InputRead::kRead;
      }
      repaired = ConvertLineFeedOnlyFiles(ui, file.Get(), path);
    }
    // Any answer but 1 ends the read with bytes emptied, so the caller never works on the
    // unrepaired text.
    if (repaired != 1) {
      bytes.clear();
      return InputRead::kDeclined;
    }
  }
  return InputRead::kFailed;
}

}  // namespace velmar
