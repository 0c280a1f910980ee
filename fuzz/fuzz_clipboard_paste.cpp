// The clipboard pastes on any text (the first byte picks the paste): the class never shrinks
// nor passes 2500 students, no stored value holds a line end, headers change only from an
// intact header text (which copies back to the same headers), and the match paste's pair
// file holds the clipboard text and is gone afterwards.

#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "platform/dialog_runner.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/quiet_ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/calculator/silent_calc_window.h"
#include "velmar/exchange/pairs/pair_file_loader.h"
#include "velmar/model/headers_clipboard.h"
#include "velmar/window/commands/clipboard_commands.h"

namespace {

using velmar::fuzz::Check;

// Yes to every question.
class YesUi : public velmar::QuietUi {
 public:
  int MessageBox(const std::string&, int style, const std::string&) override {
    return style % 16 == velmar::MsgStyle::kYesNoCancel ? velmar::MsgAnswer::kYes
                                                        : velmar::MsgAnswer::kOk;
  }
};

// Column B is chosen for every column request.
class ColumnB : public velmar::DialogRunner {
 public:
  void ShowForm(int, std::string& tag) override { tag = "2p52|Select(B)"; }
};

// Keeps what the match paste hands over, once it is sure the file is the user's own.
class PairFileReader : public velmar::PairFileLoader {
 public:
  void LoadPairFile(const std::string&, const std::string& path) override {
    struct stat st {};
    Check(::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0,
          "the pair file is not the user's own");
    loaded = velmar::fuzz::ReadBytes(path);
  }
  std::string loaded;
};

const velmar::fuzz::Scratch& Folder() {
  static velmar::fuzz::Scratch scratch;
  static const bool set = [] {
    ::chmod(scratch.Path().c_str(), 0700);
    return ::setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1) == 0;
  }();
  Check(set, "XDG_RUNTIME_DIR");
  return scratch;
}

// One book and its commands for the whole run; each input starts from the same three students.
struct World {
  std::unique_ptr<velmar::Gradebook> book = std::make_unique<velmar::Gradebook>();
  velmar::SilentCalcWindow window;
  YesUi ui;
  ColumnB dialogs;
  velmar::MemoryClipboard clipboard;
  velmar::Calculator calc{*book, window, ui, dialogs};
  std::string pairFile = Folder().Path() + "/velmar/vlmclipbrd";
  PairFileReader pairs;
  velmar::ClipboardCommands commands{*book, calc, window, ui, clipboard, pairFile, pairs};
  decltype(velmar::Gradebook::ColHeaders) headers = book->ColHeaders;

  void Reset() {
    for (int r = 1; r <= book->NumStudents; ++r) {
      book->StudentInfo[r] = {};
      book->Grades[r] = {};
    }
    book->NumStudents = 3;
    book->ColHeaders = headers;
    book->ColInUse.fill(velmar::kColumnEmpty);
    book->Settings.CalculateRecommended = false;
    pairs.loaded = "(not loaded)";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  static World world;
  world.Reset();
  velmar::Gradebook* book = world.book.get();
  const int pick = data[0] % 6 + 1;  // 1 to 5 the pastes, 6 the match paste
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  world.clipboard.text = text;
  const auto before = book->ColHeaders;

  if (pick == 6) {
    world.commands.CopyPastePairs_Click(2);
    Check(world.pairs.loaded == text + "\r\n", "the pair file differs from the clipboard");
    Check(std::filesystem::is_empty(Folder().Path() + "/velmar"), "the pair file stayed");
    return 0;
  }
  world.commands.PasteClipBoard_Click(pick);
  Check(book->NumStudents >= 3 && book->NumStudents <= velmar::kMaxStudents,
        "student count out of range");
  for (int r = 1; r <= book->NumStudents; ++r) {
    const std::string& value =
        pick == 4 ? book->Grades[r][2] : book->StudentInfo[r][pick == 5 ? 1 : pick];
    Check(value.find("\r\n") == std::string::npos, "a line end inside a stored value");
  }
  if (pick == 5) {
    const auto pasted = velmar::ReadColumnHeadersClipboard(text);
    if (!pasted) {
      Check(book->ColHeaders == before, "headers changed by a refused text");
      return 0;
    }
    const auto again =
        velmar::ReadColumnHeadersClipboard(velmar::ColumnHeadersClipboardText(*book));
    Check(again && *again == *pasted, "pasted headers do not copy back the same");
  }
  return 0;
}
