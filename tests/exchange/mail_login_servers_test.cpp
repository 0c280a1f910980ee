/*
 * MailLoginConfirmed decides whether a server gets the login: the site's own server matches in any
 * case, and any other must appear in the confirmed list, split at blanks or commas, as a whole
 * name with case ignored; a name with a blank or a CR never matches. WithConfirmedServer adds a
 * name once in lower case, rewrites the list blank-separated, and refuses empty names or names
 * with a blank, comma or line break.
 */
#include "velmar/exchange/mail/mail_login_servers.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar {
namespace {

TEST(MailLoginServersTest, OnlyTheSitesServerAndConfirmedOnesGetTheLogin) {
  struct Case {
    const char* confirmed;
    const char* site;
    const char* server;
    bool expected;
  };
  const Case cases[] = {
      {"", "smtp.uni.test", "smtp.uni.test", true},
      {"", "smtp.uni.test", "SMTP.Uni.Test", true},
      {"", "smtp.uni.test", "evil.test", false},
      {"", "", "evil.test", false},
      {"", "", "", false},
      {"a.test evil.test", "smtp.uni.test", "Evil.Test", true},
      {"a.test, evil.test", "", "evil.test", true},  // a hand edit with a comma
      {"a.test evil.test", "", "evil", false},
      {"a.test evil.test", "", "test evil.test", false},  // a name with a blank is never listed
      {"evil.test", "", "evil.test\r", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MailLoginConfirmed(c.confirmed, c.site, c.server), c.expected)
        << c.confirmed << " | " << c.site << " | " << c.server;
  }
}

TEST(MailLoginServersTest, AConfirmedServerIsAddedOnceInLowerCase) {
  EXPECT_EQ(WithConfirmedServer("", "Mail.Uni.Test"), "mail.uni.test");
  EXPECT_EQ(WithConfirmedServer("mail.uni.test", "b.test"), "mail.uni.test b.test");
  EXPECT_EQ(WithConfirmedServer("mail.uni.test b.test", "B.TEST"), "mail.uni.test b.test");
  EXPECT_EQ(WithConfirmedServer("a.test,  b.test", "c.test"), "a.test b.test c.test");
  for (const char* unfit : {"", "a b.test", "a,b.test", "a.test\n"})
    EXPECT_EQ(WithConfirmedServer("a.test", unfit), "a.test") << unfit;
}

}  // namespace
}  // namespace velmar
