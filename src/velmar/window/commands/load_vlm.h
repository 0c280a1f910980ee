#pragma once

// File > Open's load of a gradebook into the window: the lock, the busy pointer, the repair of
// line-feed-only files, the PIN gate and the messages around the gradebook reader.

#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar {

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
