#pragma once

// Whole-file reads and writes on a descriptor we hold (the locked gradebook file, its
// temporary file). Failures throw std::system_error.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "common/whole_file.h"

namespace velmar {

// Every byte of the file from its start, whatever the descriptor's position. The file is of
// outside origin: past kMaxInputFileBytes it throws InputTooLarge, having held no more.
std::string ReadAllBytes(int fd);

// Starts writing a range of the file to disk without waiting: a hint, so nothing is reported
// (a later SyncFile reports any failure).
void StartWriteback(int fd, off_t offset, off_t length);
// Closes a descriptor on a thread of its own (inline if none can be started), for the last
// descriptor of a replaced file: freeing its blocks waits for the disk, and nothing the user
// does depends on it.
void CloseInBackground(int fd);

// Whether path names the very file that fd is open on (no one removed or replaced it since).
bool NameLeadsTo(int fd, const std::string& path);

}  // namespace velmar
