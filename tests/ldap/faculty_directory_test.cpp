// The faculty/staff check against a real slapd: a "Faculty", a "Student" and an entry without
// businessCategory; user names that try to change the entry's name find nothing; a directory
// that is not there gives False; window events go on while the directory is slow to answer.

#include <gtest/gtest.h>

#include "ldap/held_back_proxy.h"
#include "ldap/test_slapd.h"
#include "platform/lazy_directory.h"
#include "platform/ldap/ldap_directory.h"
#include "velmar/exchange/registrar/faculty_directory.h"

namespace velmar {
namespace {

std::string Person(const std::string& uid, const std::string& extra) {
  return "dn: uid=" + uid +
         ",ou=people,dc=example,dc=test\nobjectClass: inetOrgPerson\ncn: " + uid +
         "\nsn: Quill\ngivenName: Ada\n" + extra + "\n";
}

TEST(FacultyDirectoryTest, OnlyAFacultyOrStaffEntryWithAllFourAttributesPasses) {
  TestSlapd slapd;
  ASSERT_TRUE(slapd.Ok());
  ASSERT_TRUE(slapd.Add(
      Person("prof", "physicalDeliveryOfficeName: B 101\nbusinessCategory: Faculty") + "\n" +
      Person("clerk", "physicalDeliveryOfficeName: A 2\nbusinessCategory: Admin staff") + "\n" +
      Person("kid", "physicalDeliveryOfficeName: none\nbusinessCategory: Student") + "\n" +
      Person("nocat", "physicalDeliveryOfficeName: B 102") + "\n" +
      Person("nooffice", "businessCategory: Faculty")));
  LdapDirectory directory;
  const DirectorySettings settings{slapd.Host(), "dc=example,dc=test", 10};
  auto check = [&](const std::string& user) {
    return LDAPfacultystaff(directory, settings, user, [] {});
  };
  struct Case {
    const char* user;
    bool passes;
  };
  for (const Case& c :
       {Case{"prof", true}, Case{"clerk", true}, Case{"kid", false}, Case{"nocat", false},
        Case{"nooffice", false}, Case{"*", false}, Case{"prof)(uid=*", false},
        Case{"*)(objectClass=*", false}, Case{"kid,ou=people", false},
        Case{"prof,ou=people", false}, Case{"nobody", false}, Case{"", false}}) {
    EXPECT_EQ(check(c.user), c.passes) << c.user;
  }
  // No directory at all.
  const DirectorySettings gone{"127.0.0.1:1", "dc=example,dc=test", 2};
  EXPECT_FALSE(LDAPfacultystaff(directory, gone, "prof", [] {}));
}

// The directory the program uses opens its library at the first look-up and answers the same;
// one whose library cannot be opened reads no entry.
TEST(FacultyDirectoryTest, TheDirectoryOpenedOnFirstUseAnswersTheSame) {
  TestSlapd slapd;
  ASSERT_TRUE(slapd.Ok());
  ASSERT_TRUE(slapd.Add(
      Person("prof", "physicalDeliveryOfficeName: B 101\nbusinessCategory: Faculty") + "\n" +
      Person("kid", "physicalDeliveryOfficeName: none\nbusinessCategory: Student")));
  const DirectorySettings settings{slapd.Host(), "dc=example,dc=test", 10};
  LazyDirectory directory(DIRECTORY_LIBRARY);
  EXPECT_TRUE(LDAPfacultystaff(directory, settings, "prof", [] {}));
  EXPECT_FALSE(LDAPfacultystaff(directory, settings, "kid", [] {}));
  LazyDirectory missing("/nonexistent/libvelmar_directory.so");
  EXPECT_FALSE(LDAPfacultystaff(missing, settings, "prof", [] {}));
  EXPECT_FALSE(LDAPfacultystaff(missing, settings, "prof", [] {}));
}

// The directory's answers are held back until the waiting caller has run its window events
// while an answer was waiting, so the check can only pass if the events ran meanwhile.
TEST(FacultyDirectoryTest, WindowEventsRunWhileTheDirectoryIsSlowToAnswer) {
  TestSlapd slapd;
  ASSERT_TRUE(slapd.Ok());
  ASSERT_TRUE(
      slapd.Add(Person("prof", "physicalDeliveryOfficeName: B 101\nbusinessCategory: Faculty")));
  HeldBackProxy slow(slapd.Port());
  ASSERT_TRUE(slow.Ok());
  LdapDirectory directory;
  const DirectorySettings settings{slow.Host(), "dc=example,dc=test", 60};
  bool ranWhileHeld = false;
  EXPECT_TRUE(LDAPfacultystaff(directory, settings, "prof", [&] {
    if (slow.HeldSomething()) {
      ranWhileHeld = true;
      slow.Release();
    }
  }));
  EXPECT_TRUE(ranWhileHeld);
}

TEST(FacultyDirectoryTest, TheUserNameIsEscapedIntoOneValue) {
  EXPECT_EQ(PeopleEntryName("jdoe", "dc=x"), "uid=jdoe,ou=people,dc=x");
  EXPECT_EQ(EscapeDnValue("a,b+c\"d\\e<f>g;h=i"), "a\\,b\\+c\\\"d\\\\e\\<f\\>g\\;h\\=i");
  EXPECT_EQ(EscapeDnValue("#x "), "\\#x\\ ");
  EXPECT_EQ(EscapeDnValue(" y"), "\\ y");
  EXPECT_EQ(EscapeDnValue(std::string("a\0b\tc", 5)), "a\\00b\\09c");
  EXPECT_EQ(EscapeDnValue("p*)("), "p*)(");
}

}  // namespace
}  // namespace velmar
