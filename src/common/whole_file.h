#pragma once

// Whole files written so that a failure or a kill leaves the old file or none, never a part,
// and nothing planted under the name is written through. Failures throw std::system_error.

#include <string>
#include <string_view>

namespace velmar {

// Writes every byte, then flushes the file to disk.
void WriteAllAndSync(int fd, const std::string& bytes);
// The two halves of it.
void WriteAll(int fd, std::string_view bytes);
void SyncFile(int fd);

// The folder part of path, up to and including its last "/" ("" when there is none).
std::string FolderOf(const std::string& path);

// Flushes a folder's entries (a rename in it) to disk; a folder that cannot be synced is no
// failure.
void SyncFolder(const std::string& folder);

// rename that fails with EEXIST (std::system_error, "create <to>") when anything has the name.
void RenameNoReplace(const std::string& from, const std::string& to);

// Creates path as a new file holding bytes, flushed to disk. It is written under a temporary
// name in the same folder and appears under its own name only whole; anything already under
// the name (a file, a link, one put there by someone else) is never followed, written or
// replaced: that throws std::system_error with EEXIST. A mode other than the default is given
// to the file as it is (a copy keeps its original's); else the umask decides.
void WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode = 0666);

// Replaces path with a file holding bytes: written under a temporary name in the same folder,
// flushed and renamed over it, so that a failure or a kill leaves the old file whole. A link
// under the name is replaced, never written through. The new file takes the replaced file's
// permissions, or newMode less the umask for a new one, unless a mode is given. A file the
// user may not write is refused, as it was when files were written in place. Throws
// std::system_error, naming path.
inline constexpr unsigned kKeepMode = ~0u;
// The newMode of a file that holds marks: a new one is its owner's alone.
inline constexpr unsigned kOwnerOnly = 0600;
void ReplaceFile(const std::string& path, const std::string& bytes, unsigned mode = kKeepMode,
                 unsigned newMode = 0666);

// The temporaries of WriteNewFile and ReplaceFile: "." + the file's name + kTemporaryMark +
// six random characters.
inline constexpr const char* kTemporaryMark = ".vlmtmp.";

}  // namespace velmar
