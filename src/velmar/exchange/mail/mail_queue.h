#pragma once

// The queue files of a mail folder: one message each, written by the report writer. The first
// line holds the recipient before its first ","; every further line is the message text.

#include <string>
#include <vector>

namespace velmar {

// "*.mai.html" for HTML mail, else "*.mai.txt".
std::string QueuePattern(const std::string& contentType);

// The regular files of folder whose names end with the pattern's text after "*", in name
// order (bytes compared). A folder that cannot be read lists nothing.
std::vector<std::string> ListQueueFiles(const std::string& folder, const std::string& pattern);

struct QueuedMail {
  std::string recipient;
  std::string body;  // every line after the first, each ending in CR LF
};

// Throws TextFileError when the file cannot be read. Lines end at CR or CR LF; a lone LF
// stays in the recipient (which it then makes unfit) and becomes CR LF in the text, so that
// no bare line end reaches the server.
QueuedMail ReadQueueFile(const std::string& path);

// The name with its first ".mai." turned into ".sent.".
std::string SentName(const std::string& name);

}  // namespace velmar
