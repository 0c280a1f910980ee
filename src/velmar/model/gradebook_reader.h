#pragma once

// Reads a gradebook file into the book, holding the file under its lock from the first line
// on and asking for an access PIN before any grade is read. Accepts the older variants: plain
// files without PINs, no mail settings, the histogram block, students without e-mail.

#include <string>
#include <string_view>

#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar {

// One line of the file back into its content: "" for an empty line, the line itself in a
// plain file; otherwise the unscrambled line without its first character, which becomes
// `prefix`.
std::string LoadVLMrecord(const std::string& content, bool encoded, std::string& prefix);
// The same content written into `to` (a cell of the book, whose room it reuses).
void LoadVLMrecordInto(std::string_view content, bool encoded, std::string& prefix,
                       std::string& to);

// Loads file.CurrentFile (made absolute first) into book, which the caller has emptied with
// GridReset. The file is parsed into a copy and the book replaced only on success, so nothing
// shows behind the PIN prompt. True on success: the book is loaded and file.LockFnum holds the
// file; the caller then puts CurrentFile at the top of the recent files. False: the failure
// has been reported (or the user cancelled), the book is empty (GridReset), no lock is held
// and CurrentFile is "" so that no save can overwrite the file that failed to open.
// book.Pins.EnteredPIN keeps every PIN typed at the prompt.
bool LoadVLM(Gradebook& book, GradebookFileState& file, GradebookWindow& window, Ui& ui,
             DialogRunner& dialogs, RemoteAuthenticator& authenticator);

}  // namespace velmar
