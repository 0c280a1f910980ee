/*
 * Loads a gradebook file into the window's book under a lock and, on success, fills the window's
 * captions from it. LoadVLM locks the file and has the gradebook reader parse it. The reader asks
 * GatePinQuestion for the PIN, which runs the PIN gate with the busy pointer off. A line-feed-only
 * file is offered for conversion and, once converted, is locked and read again. Every failure ends
 * in one catch path that empties the grid, drops the lock and clears the file name.
 */
#include "velmar/window/commands/load_vlm.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "common/conversions.h"
#include "velmar/model/gradebook_lock.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/line_feed_repair.h"
#include "velmar/model/message_box.h"
#include "velmar/model/pin_gate.h"

namespace velmar {

namespace {

// The PIN gate asked by the reader: the busy pointer is off while it is open.
class GatePinQuestion : public PinQuestion {
 public:
  GatePinQuestion(std::string& enteredPIN, Ui& ui, DialogRunner& dialogs,
                  RemoteAuthenticator& authenticator)
      : enteredPIN_(enteredPIN), ui_(ui), dialogs_(dialogs), authenticator_(authenticator) {}

  // Returns the PIN the reader should use, or nothing when the gate is not passed. When the typed
  // PIN matches neither of the file's PINs, PIN1 is returned, or PIN2 when PIN1 is empty.
  std::optional<std::string> AccessPin(const FilePins& pins) override {
    ui_.SetBusy(false);
    if (!PinGate(pins, enteredPIN_, ui_, dialogs_, authenticator_)) {
      return std::nullopt;
    }
    // The busy pointer comes back on only after a passed gate, and the pending events let it show
    // before the read goes on.
    ui_.SetBusy(true);
    ui_.ProcessPendingEvents();
    // After a reveal the typed PIN stays as it was: the book opens with the PIN shown.
    if (!enteredPIN_.empty() && (enteredPIN_ == pins.PIN1 || enteredPIN_ == pins.PIN2)) {
      return enteredPIN_;
    }
    return pins.PIN1.empty() ? pins.PIN2 : pins.PIN1;
  }

 private:
  std::string& enteredPIN_;
  Ui& ui_;
  DialogRunner& dialogs_;
  RemoteAuthenticator& authenticator_;
};

// The load is given up after the fatal message.
struct FatalLoad {};
// The load is given up without a further message (cancelled, declined, already reported).
struct QuietAbandon {};

}  // namespace

bool LoadVLM(Gradebook& book, GradebookFileState& file, GradebookWindow& window, Ui& ui,
             DialogRunner& dialogs, RemoteAuthenticator& authenticator) {
  GatePinQuestion question(book.Pins.EnteredPIN, ui, dialogs, authenticator);
  // Undoes a failed load in this order: the grid is emptied, the lock closed, the file name
  // cleared and the busy pointer turned off.
  const auto abandon = [&] {
    GridReset(book, window);
    file.LockFnum.Close();
    file.CurrentFile.clear();
    ui.SetBusy(false);
  };
  try {
    if (!file.CurrentFile.empty() && file.CurrentFile[0] != '/') {
      file.CurrentFile = std::filesystem::absolute(file.CurrentFile).string();
    }
    GradebookReadFailure failure;
    for (;;) {
      // Each pass takes the lock again, because the lock on a converted file is closed at the end
      // of the previous pass.
      if (!LockGradebookFile(file.CurrentFile, file.LockFnum)) {
        MessageBox(ui, "Unable to Lock File?", MsgStyle::kCritical);
        throw FatalLoad{};
      }
      ui.SetBusy(true);
      ui.ProcessPendingEvents();
      failure = ReadGradebook(file.LockFnum.Descriptor(), question, book);
      if (failure.error != GradebookReadError::kLineFeedOnly) {
        break;
      }
      ui.SetBusy(false);
      // Only a result of 1 reads the file again; any other answer ends the load without a further
      // message.
      if (ConvertLineFeedOnlyFiles(ui, file.LockFnum.Descriptor(), file.CurrentFile) != 1) {
        throw QuietAbandon{};
      }
      file.LockFnum.Close();
    }
    switch (failure.error) {
      case GradebookReadError::kNone:
        break;
      case GradebookReadError::kCancelled:
      case GradebookReadError::kWrongPin:
        throw QuietAbandon{};
      case GradebookReadError::kStudentLimit:
        MessageBox(ui, "Error..VLM student limit exceeded", MsgStyle::kExclamation);
        throw FatalLoad{};
      case GradebookReadError::kTooLarge:
        // Which limit, then the fatal message, as for the student limit.
        MessageBox(ui, failure.reason, MsgStyle::kExclamation);
        throw FatalLoad{};
      default:
        throw FatalLoad{};
    }
  } catch (const QuietAbandon&) {
    abandon();
    return false;
  } catch (...) {
    MessageBox(
        ui,
        "Fatal Load Error: " + file.CurrentFile + "\r\nData Truncation Detected..Load Abandoned",
        MsgStyle::kExclamation);
    abandon();
    return false;
  }

  const GradebookSettings& s = book.Settings;
  window.SetLabelCaption(0, s.CourseName);
  window.SetLabelCaption(1, s.InstructorName);
  window.SetLabelCaption(2, "Registrar Code: " + s.RegistrarCode);
  // For 28 students, label 3 shows "Number", "of" and "Students" on separate lines, then a blank
  // line, then "28".
  window.SetLabelCaption(3, "Number\r\nof\r\nStudents\r\n\r\n" + Str(book.NumStudents));
  for (int index = 4; index <= 7; ++index) {
    window.SetMailSendCaption(index, MailSendCaption(s, index));
  }
  window.SetVscrollMax();
  window.SetPasswordTypeChecked(1, !book.Pins.InstructorPIN.empty());
  window.SetPasswordTypeChecked(2, !book.Pins.DepartmentPIN.empty());
  ui.SetBusy(false);
  return true;
}

}  // namespace velmar
