#pragma once

// Files in the private temporary folder (the WebCT export, a load's pair file): an older file
// of the name is removed first, and the new one is created afresh for the user alone, never
// through a link.

#include <string>

namespace velmar {

// Removes path, creates it (O_EXCL, O_NOFOLLOW, mode 0600) and writes bytes. Throws
// std::system_error on failure, leaving no partial file behind.
void ReplacePrivateFile(const std::string& path, const std::string& bytes);

}  // namespace velmar
