/*
 * Finds and reads the queue files of a mail folder and renames them once sent. ListQueueFiles
 * picks the files matching QueuePattern, ReadQueueFile splits one into a recipient and CR LF text,
 * and SentName gives its new name.
 */
#include "velmar/exchange/mail/mail_queue.h"

#include <algorithm>
#include <filesystem>

#include "common/text_file.h"

namespace velmar {

std::string QueuePattern(const std::string& contentType) {
  return contentType == "text/html" ? "*.mai.html" : "*.mai.txt";
}

std::vector<std::string> ListQueueFiles(const std::string& folder, const std::string& pattern) {
  // Only a leading "*" is dropped, so "*.mai.txt" gives ".mai.txt". A file named just ".mai.txt"
  // is not listed, since the name must be longer than the ending.
  const std::string ending = pattern.substr(pattern.find('*') == 0 ? 1 : 0);
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error)
    return names;
  for (const auto& entry : it) {
    std::error_code kindError;
    if (!entry.is_regular_file(kindError))
      continue;
    const std::string name = entry.path().filename().string();
    if (name.size() > ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      names.push_back(name);
    }
  }
  // Sorting keeps the sending order the same whatever order the folder lists its files in.
  std::sort(names.begin(), names.end());
  return names;
}

QueuedMail ReadQueueFile(const std::string& path) {
  const std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
  QueuedMail mail;
  if (lines.empty())
    return mail;
  // With no "," the whole first line is the recipient, and an empty file gives an empty recipient
  // and body.
  mail.recipient = lines[0].substr(0, lines[0].find(','));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A lone LF inside a text line goes out as a line break of its own.
    for (char c : lines[i]) {
      if (c == '\n')
        mail.body += '\r';
      mail.body += c;
    }
    mail.body += "\r\n";
  }
  return mail;
}

std::string SentName(const std::string& name) {
  const std::size_t at = name.find(".mai.");
  if (at == std::string::npos)
    return name;
  // "a.mai.txt" gives "a.sent.txt"; the 5 skips the length of ".mai.".
  return name.substr(0, at) + ".sent." + name.substr(at + 5);
}

}  // namespace velmar
