// Start-up: Form_Initialize, Form_Load, then the settings, the photo folder, the last folder
// and the book named on the command line.

#include <filesystem>
#include <system_error>

#include "common/conversions.h"
#include "common/flag_scope.h"
#include "common/text.h"
#include "platform/private_temp.h"
#include "platform/program_files.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/message_box.h"
#include "velmar/window/commands/load_vlm.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"
#include "velmar/window/form1/screen_rez.h"

namespace velmar {

namespace {

// A stored "True"/"False" in any case, or a number (not 0 is true); anything else gives the
// fallback.
bool SettingBool(const std::string& text, bool fallback) {
  const std::string t = LCase(Trim(text));
  if (t == "true")
    return true;
  if (t == "false")
    return false;
  if (IsNumeric(t))
    return Val(t) != 0;
  return fallback;
}

// The chart type 1..3; anything else is the bar chart.
int SettingGraphView(const std::string& text) {
  const std::string t = Trim(text);
  if (!IsNumeric(t))
    return 1;
  const double v = Val(t);
  return (v == 1 || v == 2 || v == 3) ? static_cast<int>(v) : 1;
}

// Where the program goes when it cannot restore a folder: the home folder.
void GoHome() {
  std::error_code ec;
  const char* home = std::getenv("HOME");
  if (home && *home)
    std::filesystem::current_path(home, ec);
}

}  // namespace

std::string CommandLineBookPath(const std::string& argument, const std::string& currentFolder) {
  std::string path = Trim(argument);
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
    path = path.substr(1, path.size() - 2);
  }
  if (path.empty())
    return "";
  if (path.front() != '/')
    path = currentFolder + path;
  return std::filesystem::path(path).lexically_normal().string();
}

void Form1::Form_Initialize() {
  MaxStudents = Gradebook::MaxStudents;
  HelpFile = ProgramFileFrom(services_.programFolder, kHelpFileName);
  ClipTempFile = PrivateTempFolderName() + "vlmclipbrd";
  // The command-line path is taken against the folder the program was started in, before
  // start-up moves to the last folder.
  commandLineBook_ = CommandLineBookPath(commandLineBook_, CurrentDirectory());
}

void Form1::Form_Load() {
  const auto event = EnterEvent();
  {
    FlagScope loading(Loading);
    LoadGeometryAndBook();
  }
  CompleteStartUp();
}

void Form1::LoadGeometryAndBook() {
  // The login component is made by the caller and lives as long as the window.

  left = 0;
  top = 0;
  width = kMinFormWidth;
  height = kLoadFormHeight;
  ScreenRez();
  if (ScreenRezText == "640x480")
    height = kMinFormHeight;

  SetPaneGeometryAtLoad();
  DrawCalculator();

  book.DefaultMailFrom = services_.site.Value("DefaultMailFrom");
  book.DefaultSmtpServer = services_.site.Value("DefaultSmtpServer");
  velmar::GridReset(book, *this);
}

void Form1::SetPaneGeometryAtLoad() {
  Panes = PaneGeometry::AtLoad();
  controls_.Picture1[0]->width = Panes.InfoColRight[6];
  controls_.Picture1[6]->width = Panes.InfoColRight[6];
  Control& list = *controls_.List1;
  list.width = 2535;
  list.height = 300;
}

void Form1::CompleteStartUp() {
  Settings& settings = services_.settings;
  ReportStartUpRefusals();

  Control& list = *controls_.List1;
  ClearList(list);
  for (int k = 1; k <= NumCodes; ++k)
    AddItem(list, CodeDescriptions[k]);

  // The view: Grid Only unless the settings say Grid with Statistics and Notes.
  const bool gridOnly = SettingBool(settings.GetSetting(RegistryKey::kLastView, "1", "True"), true);
  const bool statistics =
      SettingBool(settings.GetSetting(RegistryKey::kLastView, "2", "False"), false);
  for (int k = 0; k <= 3; ++k)
    Menu("ViewDisplay", k).checked = false;
  // Exactly one view is checked.
  if (statistics && !gridOnly) {
    Menu("ViewDisplay", 1).checked = true;
  } else {
    Menu("ViewDisplay", 0).checked = true;
  }
  GraphView = SettingGraphView(settings.GetSetting(RegistryKey::kGraphView, "1", "1"));

  for (int k = 4; k <= 6; ++k)
    SetMailSendCaption(k, MailSendCaption(book.Settings, k));

  // Recent files; entries are not compacted.
  NumLastUsed = 0;
  for (int k = 1; k <= 3; ++k) {
    MenuItem& entry = Menu("LastUsed", k);
    entry.caption = settings.GetSetting(RegistryKey::kFilesLastUsed, " " + std::to_string(k), "");
    entry.visible = !entry.caption.empty();
    if (entry.visible)
      ++NumLastUsed;
  }
  if (NumLastUsed > 0)
    Menu("LastUsed", 0).visible = true;

  PhotoFolder = settings.GetSetting(RegistryKey::kPhotoFolderLibrary, "1", "");
  if (!PhotoFolder.empty()) {
    Menu("mnuPhotoFolderLocation", 0).checked = false;
    MenuItem& chosen = Menu("mnuPhotoFolderLocation", 1);
    chosen.checked = true;
    chosen.caption = "Change..." + PhotoFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(PhotoFolder, ec)) {
      MessageBox(services_.ui, "Unable to access Photo Library?\r\n" + PhotoFolder, MsgStyle::kOk);
      // Start-up ends here: no last folder, no book.
      photoFolderFailed_ = true;
      return;
    }
  }

  RestoreLastFolderAndBook();
}

void Form1::RestoreLastFolderAndBook() {
  try {
    // There are no drives here, so no folder is refused for naming one.
    const std::string p = services_.settings.GetSetting(RegistryKey::kLastUsedPath, "1", "");
    if (!p.empty())
      std::filesystem::current_path(p);

    const std::string& path = commandLineBook_;
    if (!path.empty() && IsFileAvailable(path)) {
      file.CurrentFile = path;
      // The reader empties the book itself when a load fails.
      if (LoadVLM(book, file, *this, services_.ui, services_.dialogs, services_.authenticator)) {
        commands_->files.UpdateMenu(file.CurrentFile);
      }
      ChangeDefaultDir(path);
    }
  } catch (const std::exception&) {
    // An unreachable last folder, a missing book or an unreachable folder of the opened book:
    // silently at home, as the program always did at its fallback drive.
    GoHome();
  }
}

}  // namespace velmar
