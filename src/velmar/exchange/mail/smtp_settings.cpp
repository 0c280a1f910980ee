/*
 * Reads the mail sender's settings from the site configuration. A value that is missing or out of
 * range keeps the default from SmtpSettings.
 */
#include "velmar/exchange/mail/smtp_settings.h"

#include "common/conversions.h"
#include "common/text.h"

namespace velmar {

namespace {

double Seconds(const SiteConfig& site, const char* key, double fallback) {
  const std::string text = site.Value(key);
  if (!IsNumeric(text))
    return fallback;
  const double value = Val(text);
  // A timeout must lie in (0, 3600] seconds; "0", "-5" or "7200" keep the fallback.
  return value > 0 && value <= 3600 ? value : fallback;
}

}  // namespace

SmtpSettings SmtpSettingsFrom(const SiteConfig& site) {
  SmtpSettings s;
  const std::string port = Trim(site.Value("SmtpPort"));
  // Five digits at most keeps stoi within int. "70000" passes this test and is then refused by the
  // range test, while "+25" fails the digit test.
  if (!port.empty() && port.find_first_not_of("0123456789") == std::string::npos &&
      port.size() <= 5) {
    const int value = std::stoi(port);
    if (value >= 1 && value <= 65535)
      s.port = value;
  }
  s.socket.connectTimeoutSeconds =
      Seconds(site, "SmtpConnectTimeout", s.socket.connectTimeoutSeconds);
  s.socket.replyTimeoutSeconds = Seconds(site, "SmtpReplyTimeout", s.socket.replyTimeoutSeconds);
  s.socket.caFile = site.Value("SmtpCaFile");
  // Only "yes", in any case and with blanks trimmed, turns plain authentication on.
  s.allowPlainAuth = LCase(Trim(site.Value("SmtpAllowPlainAuth"))) == "yes";
  s.gradeSubmitRecipient = site.Value("GradeSubmitRecipient");
  return s;
}

}  // namespace velmar
