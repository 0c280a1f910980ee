#pragma once

// Installation values of the site, read by both programs: an INI file whose [site] section
// holds one Key=value per line. Values are taken as written (bytes); scrambled values stay
// scrambled. Keys compare exactly. Lines before the first section, in other sections, blank
// lines and lines starting with ";" or "#" are ignored; blanks and tabs around a key and a
// value are dropped; a later key replaces an earlier one.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmar {

inline constexpr const char* kSiteConfigPath = "/etc/velmar/site.conf";
inline constexpr const char* kSiteConfigEnv = "VELMAR_SITE_CONFIG";
// A real site configuration has a few hundred bytes; a larger file is refused unread.
inline constexpr std::size_t kSiteConfigLimit = 1024 * 1024;

class SiteConfig {
 public:
  SiteConfig() = default;

  // The file named by VELMAR_SITE_CONFIG when set and not empty, else /etc/velmar/site.conf.
  static std::string DefaultPath();
  // Reads DefaultPath(). A missing or unreadable file gives no values. So does one that is not
  // a regular file (a FIFO, a device) or is larger than kSiteConfigLimit, and Refusal() says
  // why: it is never waited on nor read without end.
  static SiteConfig Load();
  static SiteConfig LoadFile(const std::string& path);
  static SiteConfig Parse(std::string_view text);

  std::optional<std::string> Get(std::string_view key) const;
  // The value, or fallback when the key is absent.
  std::string Value(std::string_view key, std::string_view fallback = "") const;
  bool Empty() const { return values_.empty(); }

  // Why the file was refused ("" when it was read, missing or unreadable), and its name, for
  // the message each program gives.
  const std::string& Refusal() const { return refusal_; }
  const std::string& RefusedPath() const { return refusedPath_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::string refusal_;
  std::string refusedPath_;
};

}  // namespace velmar
