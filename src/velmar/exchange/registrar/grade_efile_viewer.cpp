// "view encrypted files...": hushtool decrypts a stored e-file into the private temporary
// folder; velmar reads the copy, deletes it at once and shows the text in a read-only window.
// Decrypted grades never wait on disk for another program, nor stay there after a stopped run.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "common/text.h"
#include "platform/dialog_runner.h"
#include "platform/private_temp.h"
#include "velmar/exchange/registrar/grade_efile.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/message_box.h"
#include "velmar/model/reject_unc_path.h"

namespace velmar {

namespace {

constexpr const char* kEncryptedSuffix = "_txt.encrypted";

// Reads and removes the copy; nothing when there is none.
std::optional<std::string> TakeDecryptedCopy(const std::string& path) {
  std::optional<std::string> text;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream all;
      all << in.rdbuf();
      text = all.str();
    }
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return text;
}

}  // namespace

void GradeSubmitCommands::ViewEncryptedGradeFiles() {
  std::error_code ec;
  FileDialogRequest request;
  request.title = "Open";
  const std::string folder = CurrentDirectory() + kGradeFileFolder + "/";
  request.initialFolder = std::filesystem::is_directory(folder, ec) ? folder : CurrentDirectory();
  request.fileName = std::string("*") + kEncryptedSuffix;
  request.filter = "(*_txt.encrypted) (*_txt.encrypted)";
  request.mustExist = true;
  const std::string chosen = s_.ui.OpenFileName(request);
  if (chosen.empty() || RejectUncPath(s_.ui, chosen)) {
    return;
  }
  const std::string name = std::filesystem::path(chosen).filename().string();
  if (name.size() <= std::string(kEncryptedSuffix).size() ||
      name.compare(name.size() - std::string(kEncryptedSuffix).size(), std::string::npos,
                   kEncryptedSuffix) != 0) {
    MessageBox(s_.ui, kNotAnEncryptedGradeFile, MsgStyle::kOk + MsgStyle::kInformation);
    return;
  }
  try {
    const std::string folder = PrivateTempFolder();
    const std::string output =
        folder + SafeNamePart(name.substr(0, name.size() - std::string(kEncryptedSuffix).size())) +
        ".txt";
    std::filesystem::remove(output, ec);
    RemoveHushtoolLeftovers(folder);
    std::string text;
    if (!HushtoolText(ToolFields("Decrypt", chosen, output), text)) {
      return;
    }
    HushtoolRun run;
    {
      BusyCursor busy(s_.ui);
      run = RunHushtool(s_.processes, s_.ui, s_.settings.hushtool, text, DecryptLimit);
    }
    text.assign(text.size(), '\0');
    if (run == HushtoolRun::NotStarted) {
      MessageBox(s_.ui, kUnableToLaunchDecryption, MsgStyle::kOk + MsgStyle::kCritical);
      return;
    }
    const std::optional<std::string> shown = TakeDecryptedCopy(output);
    if (run != HushtoolRun::Ended) {
      // A stopped hushtool leaves its half-built copy of the grades.
      RemoveHushtoolLeftovers(folder);
    }
    if (run == HushtoolRun::TimedOut) {
      MessageBox(s_.ui, HushtoolTimeOutText("decryption", DecryptLimit) + "\r\n" + chosen,
                 MsgStyle::kOk + MsgStyle::kExclamation);
      return;
    }
    if (!shown) {
      return;
    }
    // A refusal ends with a failed status too, and is shown as it is; any other output of a
    // failed run is not the e-file (one changed byte changes a grade), so none of it is shown.
    if (run == HushtoolRun::Failed && *shown != kHushtoolRefusalText) {
      MessageBox(s_.ui, kDamagedEFileText + chosen, MsgStyle::kOk + MsgStyle::kExclamation);
      return;
    }
    std::string tag = TextViewerRequest(name, *shown);
    s_.dialogs.ShowForm(kTextViewerForm, tag);
  } catch (...) {
    // Quietly, as any failure of the viewer.
  }
}

}  // namespace velmar
