#pragma once

// Reads a whole file that outside hands may have placed, without ever waiting on what is at the
// name: a FIFO, a device or a folder is refused before a byte is read, and a file that grows
// past the limit is refused instead of being read on and on.

#include <cstddef>
#include <string>

namespace velmar {

enum class RegularFileStatus {
  kRead,        // bytes holds the whole file
  kMissing,     // nothing has the name
  kUnreadable,  // the system refused it; error says why
  kNotRegular,  // a FIFO, a device, a folder, or (when links are not followed) a link
  kTooLarge,    // more bytes than the limit
};

struct RegularFileRead {
  RegularFileStatus status = RegularFileStatus::kMissing;
  std::string bytes;
  int error = 0;  // errno for kUnreadable
};

enum class LinkRule { kFollow, kRefuse };

inline constexpr std::size_t kNoSizeLimit = static_cast<std::size_t>(-1);

RegularFileRead ReadRegularFile(const std::string& path, LinkRule links,
                                std::size_t limit = kNoSizeLimit);

}  // namespace velmar
