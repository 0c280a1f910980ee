#pragma once

// Installation values of the site, read by both programs: an INI file whose [site] section
// holds one Key=value per line. Values are taken as written (bytes); scrambled values stay
// scrambled. Keys compare exactly. Lines before the first section, in other sections, blank
// lines and lines starting with ";" or "#" are ignored; blanks and tabs around a key and a
// value are dropped; a later key replaces an earlier one.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmar {

inline constexpr const char* kSiteConfigPath = "/etc/velmar/site.conf";
inline constexpr const char* kSiteConfigEnv = "VELMAR_SITE_CONFIG";

class SiteConfig {
 public:
  SiteConfig() = default;

  // The file named by VELMAR_SITE_CONFIG when set and not empty, else /etc/velmar/site.conf.
  static std::string DefaultPath();
  // Reads DefaultPath(). A missing or unreadable file gives no values.
  static SiteConfig Load();
  static SiteConfig LoadFile(const std::string& path);
  static SiteConfig Parse(std::string_view text);

  std::optional<std::string> Get(std::string_view key) const;
  // The value, or fallback when the key is absent.
  std::string Value(std::string_view key, std::string_view fallback = "") const;
  bool Empty() const { return values_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace velmar
