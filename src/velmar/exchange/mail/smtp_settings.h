#pragma once

// The site's settings of the mail sender, with the program's own behaviour as defaults.

#include <string>

#include "common/site_config.h"
#include "platform/smtp_socket.h"

namespace velmar {

struct SmtpSettings {
  int port = 25;                     // SmtpPort
  SmtpSocketOptions socket;          // SmtpConnectTimeout, SmtpReplyTimeout (s), SmtpCaFile
  bool allowPlainAuth = false;       // SmtpAllowPlainAuth: "Yes" sends AUTH without TLS
  std::string gradeSubmitRecipient;  // GradeSubmitRecipient
};

// A value that is not a port number or a positive number of seconds keeps its default.
SmtpSettings SmtpSettingsFrom(const SiteConfig& site);

}  // namespace velmar
