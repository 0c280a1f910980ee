#pragma once

// Whole-file reads and writes on a descriptor we hold (the locked gradebook file, its
// temporary file). Failures throw std::system_error.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace velmar {

// Every byte of the file from its start, whatever the descriptor's position.
std::string ReadAllBytes(int fd);

// Writes every byte, then flushes the file to disk.
void WriteAllAndSync(int fd, const std::string& bytes);
// The two halves of it.
void WriteAll(int fd, std::string_view bytes);
void SyncFile(int fd);
// Starts writing a range of the file to disk without waiting: a hint, so nothing is reported
// (a later SyncFile reports any failure).
void StartWriteback(int fd, off_t offset, off_t length);
// Closes a descriptor on a thread of its own (inline if none can be started), for the last
// descriptor of a replaced file: freeing its blocks waits for the disk, and nothing the user
// does depends on it.
void CloseInBackground(int fd);

// Creates or truncates path and writes bytes to it, flushed to disk. A mode other than the
// default is given to the file before any byte is written (a copy keeps its original's).
void WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode = 0666);

}  // namespace velmar
