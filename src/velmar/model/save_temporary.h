#pragma once

// The temporary file of a gradebook save: written beside the book, locked while it is written,
// renamed over the book at the end. Its name is one only the program makes, so that a save that
// was killed half-way leaves nothing that the next save in that folder could take for a file of
// the user's: that save removes such leftovers.

#include <string>

#include "common/clock.h"

namespace velmar {

// "." + kSaveTemporaryStem + the seconds since midnight ("########") + ".ENC".
inline constexpr const char* kSaveTemporaryStem = ".vlmsave-";

// Whether a folder entry's name is one the save makes.
bool IsSaveTemporaryName(const std::string& name);

// Creates folder + a free temporary name exclusively (never through a link), mode 0600, and
// locks it. A name already taken waits for the clock to give another. Throws std::system_error
// or std::runtime_error; sets path and returns the descriptor.
int CreateSaveTemporary(const std::string& folder, Clock& clock, std::string& path);

// Removes the save temporaries of folder that a killed save left: regular files of ours under
// a temporary's name, with no other name, that nobody holds locked and that begin as a
// gradebook file does. A temporary another save is writing is locked and stays. Never fails.
void RemoveStaleSaveTemporaries(const std::string& folder);

}  // namespace velmar
