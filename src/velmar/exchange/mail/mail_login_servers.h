#pragma once

// The mail servers that may receive the user's SMTP user name and password. The gradebook file
// names the server a mail run goes through, so a book written by someone else could send the
// login to a host of its author's choosing; only the site's own server (DefaultSmtpServer) and
// the servers the user has confirmed, by a Yes to the question or by typing the name into the
// Send E-Mail menu, get it. The confirmed names are kept in the user's settings as one value:
// the names in lower case, separated by blanks.

#include <string>

namespace velmar {

inline constexpr const char* kMailLoginSection = "MailLogin";
inline constexpr const char* kConfirmedServersKey = "ConfirmedServers";

// Whether the login may go to `server` without asking. Host names are compared without regard
// to case.
bool MailLoginConfirmed(const std::string& confirmed, const std::string& siteServer,
                        const std::string& server);

// `confirmed` with `server` added. A name that could not be told apart in the list (one with a
// blank, a comma or a control character) is not added, so it is asked about every time.
std::string WithConfirmedServer(const std::string& confirmed, const std::string& server);

// The question asked before the login first goes to `server`.
std::string SendLoginQuestion(const std::string& siteServer, const std::string& server);

}  // namespace velmar
