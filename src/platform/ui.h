#pragma once

#include <string>

namespace velmar {

// Message-box style codes, combined by addition as the program uses them.
namespace MsgStyle {
inline constexpr int kOk = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kDefaultButton2 = 256;  // the second button, not the first, is the default
}  // namespace MsgStyle

// Answers of a message box.
namespace MsgAnswer {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace MsgAnswer

// The title the platform gives a box that names none (the application title).
inline constexpr const char* kApplicationTitle = "velmar";
// The title of the main window's message boxes, and of the box the form host shows for a
// failure that escaped an event procedure.
inline constexpr const char* kMessageBoxTitle = "Velmar System";

struct FileDialogRequest {
  std::string title;
  std::string initialFolder;  // ends in "/"
  std::string fileName;       // proposed name, may be ""
  // Entries split by ";;", each the text shown and then its patterns in brackets, which are
  // not shown: "VLM Files (*.vlm) (*.vlm *.VLM);;All (*.*) (*)" shows "VLM Files (*.vlm)" and
  // "All (*.*)".
  std::string filter;
  bool mustExist = false;  // open dialogs: the file must exist
  bool confirmOverwrite = false;
};

// Modal interaction with the user. All texts are code page 1252 bytes;
// line breaks inside messages are CR LF.
class Ui {
 public:
  virtual ~Ui() = default;

  // A modal message box; returns one of MsgAnswer.
  virtual int MessageBox(const std::string& message, int style, const std::string& title) = 0;
  // A modal input box; returns "" on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultAnswer) = 0;
  // File dialogs return the chosen path, or "" when cancelled.
  virtual std::string OpenFileName(const FileDialogRequest& request) = 0;
  virtual std::string SaveFileName(const FileDialogRequest& request) = 0;
  // Folder browser; returns the folder ending in "/", or "" when cancelled.
  virtual std::string BrowseFolder(const std::string& prompt) = 0;
  // Hourglass cursor on or off.
  virtual void SetBusy(bool busy) = 0;
  // Lets pending window events (painting, timers, not user input) run once.
  virtual void ProcessPendingEvents() = 0;
};

// Shows the hourglass for its lifetime; restores the cursor on every exit.
class BusyCursor {
 public:
  explicit BusyCursor(Ui& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyCursor() { ui_.SetBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Ui& ui_;
};

}  // namespace velmar
