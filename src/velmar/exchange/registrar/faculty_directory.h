#pragma once

// The faculty/staff check before a grade e-file is sent: the user's people entry in the
// institution's directory must describe faculty or staff.

#include <functional>
#include <string>

namespace velmar {

class Directory;

struct DirectorySettings {
  std::string host;         // DirectoryHost ("name" or "name:port")
  std::string baseDn;       // DirectoryBaseDn
  int timeoutSeconds = 10;  // DirectoryTimeout
};

// An attribute value for a distinguished name, escaped as RFC 4514 asks: "\" before
// "," "+" """ "\" "<" ">" ";" "=" and a leading "#" or blank or a trailing blank; control
// characters as hex pairs ("\00", "\09"). The user name then names one entry and cannot add or
// change a part of the name.
std::string EscapeDnValue(const std::string& value);

// "uid=" + the escaped user + ",ou=people," + base.
std::string PeopleEntryName(const std::string& username, const std::string& baseDn);

// True when the entry has sn, givenName, physicalDeliveryOfficeName and businessCategory and
// the upper-cased businessCategory holds "STAFF" or "FACULTY". Any failure gives False.
bool LDAPfacultystaff(Directory& directory, const DirectorySettings& settings,
                      const std::string& username, const std::function<void()>& whileWaiting);

}  // namespace velmar
