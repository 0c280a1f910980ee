/*
 * Finds, reads and parses the site's INI text into a key-to-value map. Load takes its path from
 * DefaultPath and passes it to LoadFile. LoadFile hands only a fully read regular file to Parse;
 * every other outcome yields an empty SiteConfig. That SiteConfig keeps a reason and the path only
 * when the file was refused as not regular or too large. Get and Value look up the map that Parse
 * filled.
 */
#include "common/site_config.h"

#include <cstdlib>

#include "common/regular_file.h"

namespace velmar {

namespace {

std::string_view TrimBlanksAndTabs(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && blank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

std::string SiteConfig::DefaultPath() {
  const char* env = std::getenv(kSiteConfigEnv);
  // An empty variable counts as unset, so it can never name an empty path.
  if (env != nullptr && *env != '\0') {
    return env;
  }
  return kSiteConfigPath;
}

SiteConfig SiteConfig::Load() {
  return LoadFile(DefaultPath());
}

SiteConfig SiteConfig::LoadFile(const std::string& path) {
  // A missing or an unreadable file: the built-in behaviour applies. A link is followed: an
  // installation may place the file anywhere.
  RegularFileRead file = ReadRegularFile(path, LinkRule::kFollow, kSiteConfigLimit);
  if (file.status == RegularFileStatus::kRead) {
    return Parse(file.bytes);
  }
  SiteConfig refused;
  if (file.status == RegularFileStatus::kNotRegular) {
    refused.refusal_ = "not a regular file";
  } else if (file.status == RegularFileStatus::kTooLarge) {
    refused.refusal_ = "larger than 1 MiB";
  }
  // kMissing and kUnreadable leave the reason empty, so the path is kept only alongside a reason.
  if (!refused.refusal_.empty()) {
    refused.refusedPath_ = path;
  }
  return refused;
}

SiteConfig SiteConfig::Parse(std::string_view text) {
  SiteConfig config;
  bool inSite = false;
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
      text = {};
    } else {
      // CR LF, a lone CR and a lone LF all end a line.
      std::size_t next = end + 1;
      // Only a CR directly followed by LF is taken as one ending: "a\r\r\nb" gives "a", then an
      // empty line, then "b".
      if (text[end] == '\r' && next < text.size() && text[next] == '\n') {
        ++next;
      }
      text.remove_prefix(next);
    }
    line = TrimBlanksAndTabs(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') {
      continue;
    }
    if (line.front() == '[') {
      // Any other header, including a malformed one such as "[site", closes the site section until
      // a later "[site]" line.
      inSite = line == "[site]";
      continue;
    }
    if (!inSite) {
      continue;
    }
    // The first '=' splits the line, so "Url=a=b" gives key "Url" and value "a=b".
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      continue;
    }
    std::string_view key = TrimBlanksAndTabs(line.substr(0, eq));
    if (key.empty()) {
      continue;
    }
    config.values_[std::string(key)] = std::string(TrimBlanksAndTabs(line.substr(eq + 1)));
  }
  return config;
}

std::optional<std::string> SiteConfig::Get(std::string_view key) const {
  // values_ compares with std::less<>, so the string_view key is found without building a
  // std::string.
  auto it = values_.find(key);
  if (it == values_.end()) {
    return std::nullopt;
  }
  return it->second;
}

std::string SiteConfig::Value(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

}  // namespace velmar
