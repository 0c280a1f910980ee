/*
 * Keeps the list of servers confirmed for the login. Names splits the stored value, and
 * MailLoginConfirmed checks a server against the site server and that list. WithConfirmedServer
 * adds a server in lower case, and SendLoginQuestion words the question asked before a first send.
 */
#include "velmar/exchange/mail/mail_login_servers.h"

#include <vector>

#include "common/text.h"

namespace velmar {

namespace {

bool Listable(const std::string& server) {
  return !server.empty() && server.find_first_of(" ,") == std::string::npos &&
         !HasControlCharacter(server);
}

// The names of the list; a comma is read as a blank, as a hand edit may have left one.
std::vector<std::string> Names(const std::string& confirmed) {
  std::vector<std::string> names;
  std::string name;
  // The added blank ends the last name, and runs of blanks or commas give no empty names, so
  // "mx1,,mx2" gives two.
  for (char c : confirmed + " ") {
    if (c == ' ' || c == ',') {
      if (!name.empty())
        names.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  return names;
}

}  // namespace

bool MailLoginConfirmed(const std::string& confirmed, const std::string& siteServer,
                        const std::string& server) {
  const std::string wanted = LCase(server);
  if (wanted.empty())
    return false;
  // The site server is trimmed but the asked-for server is not; case is ignored in both.
  if (wanted == LCase(Trim(siteServer)))
    return true;
  // A name that could never be stored apart in the list is never found in it.
  if (!Listable(server))
    return false;
  for (const std::string& name : Names(confirmed)) {
    if (LCase(name) == wanted)
      return true;
  }
  return false;
}

std::string WithConfirmedServer(const std::string& confirmed, const std::string& server) {
  // An empty siteServer makes only the list count, so a name already listed leaves the value
  // unchanged.
  if (!Listable(server) || MailLoginConfirmed(confirmed, "", server))
    return confirmed;
  std::string list;
  // The list is rewritten with single blanks: "mx1,mx2" plus "MX3" gives "mx1 mx2 mx3".
  for (const std::string& name : Names(confirmed))
    list += name + " ";
  return list + LCase(server);
}

std::string SendLoginQuestion(const std::string& siteServer, const std::string& server) {
  std::string text = "Send your mail user name and password to the SMTP server\r\n" + server +
                     " ?\r\n\r\nThis server comes from the gradebook's mail settings and is not "
                     "the institution's mail server";
  if (!Trim(siteServer).empty())
    text += " (" + Trim(siteServer) + ")";
  return text + ".\r\nAnswer Yes only if you trust it; a Yes is remembered for this server.";
}

}  // namespace velmar
