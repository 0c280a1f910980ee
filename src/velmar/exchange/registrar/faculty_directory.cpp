/*
 * Builds the distinguished name of a user's people entry and asks the directory whether that entry
 * describes faculty or staff. LDAPfacultystaff makes the name through PeopleEntryName, which
 * escapes the user name with EscapeDnValue and appends the base, then reads four attributes
 * through Directory::ReadEntry with the settings' host and timeout, calling whileWaiting while it
 * waits.
 */
#include "velmar/exchange/registrar/faculty_directory.h"

#include "common/text.h"
#include "platform/directory.h"

namespace velmar {

std::string EscapeDnValue(const std::string& value) {
  std::string escaped;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const auto u = static_cast<unsigned char>(c);
    // Bytes below 32 and byte 127 become a backslash and two uppercase hex digits; a tab (9) gives
    // 9 >> 4 = 0 and 9 & 15 = 9, so "\09".
    if (u < 32 || u == 127) {
      // Control characters as hex pairs, so no parser trims or ends the value at them.
      const char* hex = "0123456789ABCDEF";
      escaped += '\\';
      escaped += hex[u >> 4];
      escaped += hex[u & 15];
      continue;
    }
    const bool special = c == ',' || c == '+' || c == '"' || c == '\\' || c == '<' || c == '>' ||
                         c == ';' || c == '=';
    const bool edge = (i == 0 && (c == '#' || c == ' ')) || (i + 1 == value.size() && c == ' ');
    if (special || edge) {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped;
}

std::string PeopleEntryName(const std::string& username, const std::string& baseDn) {
  return "uid=" + EscapeDnValue(username) + ",ou=people," + baseDn;
}

bool LDAPfacultystaff(Directory& directory, const DirectorySettings& settings,
                      const std::string& username, const std::function<void()>& whileWaiting) {
  // An empty user or host fails before the directory is asked.
  if (username.empty() || settings.host.empty()) {
    return false;
  }
  const std::vector<std::string> attributes{"sn", "givenName", "physicalDeliveryOfficeName",
                                            "businessCategory"};
  try {
    const auto entry =
        directory.ReadEntry(settings.host, PeopleEntryName(username, settings.baseDn), attributes,
                            settings.timeoutSeconds, whileWaiting);
    if (!entry) {
      return false;
    }
    // Every one of the four attributes must be present, though only businessCategory decides the
    // answer.
    for (const std::string& a : attributes) {
      if (!entry->count(a)) {
        return false;
      }
    }
    // The match ignores case and looks for a substring, so "Part-time Faculty" passes as
    // "PART-TIME FACULTY".
    const std::string category = UCase(entry->at("businessCategory"));
    return category.find("STAFF") != std::string::npos ||
           category.find("FACULTY") != std::string::npos;
  } catch (...) {
    // A look-up that fails, for whatever cause, admits nobody.
    return false;
  }
}

}  // namespace velmar
