// A directory server that answers the bind with a length no real reply has: the check fails at
// once, and the library never makes room for what the length claims (the process's peak of
// address space does not grow by it).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "ldap/reply_server.h"
#include "platform/ldap/ldap_directory.h"
#include "velmar/exchange/registrar/faculty_directory.h"

namespace velmar {
namespace {

// The most address space the process has held so far, in KiB (VmPeak).
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmPeak:", 0) == 0) {
      return std::stol(line.substr(7));
    }
  }
  return -1;
}

// One BER element with a short length: its tag, the length and the body.
std::string Element(int tag, const std::string& body) {
  std::string element(1, static_cast<char>(tag));
  if (body.size() >= 0x80) {
    element += '\x81';
  }
  return element + static_cast<char>(body.size()) + body;
}
std::string Text(const std::string& text) {
  return Element(0x04, text);
}
// A message: its id and the operation; a result says success.
std::string Message(int id, const std::string& operation) {
  return Element(0x30, Element(0x02, std::string(1, static_cast<char>(id))) + operation);
}
std::string Success(int tag) {
  return Element(tag, Element(0x0a, std::string(1, '\0')) + Text("") + Text(""));
}

// The server itself and the limit leave a real reply alone: the bind succeeds, and the search
// gives a faculty entry with the four attributes.
TEST(HostileDirectoryTest, AnEntryWithinTheLimitStillPasses) {
  ReplyServer server;
  ASSERT_TRUE(server.Ok());
  std::string attributes;
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"sn", "Quill"},
                                    {"givenName", "Ada"},
                                    {"physicalDeliveryOfficeName", "B 101"},
                                    {"businessCategory", "Faculty"}}) {
    attributes += Element(0x30, Text(name) + Element(0x31, Text(value)));
  }
  server.SetReply(Message(1, Success(0x61)) +
                  Message(2, Element(0x64, Text("uid=prof,ou=people,dc=example,dc=test") +
                                               Element(0x30, attributes))) +
                  Message(2, Success(0x65)));
  LdapDirectory directory;
  EXPECT_TRUE(
      LDAPfacultystaff(directory, {server.Host(), "dc=example,dc=test", 30}, "prof", [] {}));
}

TEST(HostileDirectoryTest, AReplyLongerThanAnyEntryFailsWithoutMakingRoomForIt) {
  ReplyServer server;
  ASSERT_TRUE(server.Ok());
  // An LDAP message (a SEQUENCE) whose four-byte length claims 4 GiB, then the start of a
  // message id; the server says no more.
  server.SetReply(std::string("\x30\x84\xff\xff\xff\xff\x02\x01\x01", 9));
  LdapDirectory directory;
  const long before = PeakKiB();
  ASSERT_GT(before, 0);
  EXPECT_FALSE(
      LDAPfacultystaff(directory, {server.Host(), "dc=example,dc=test", 30}, "prof", [] {}));
  // Far less than the 4 GiB claimed; a thread's stack or two may come and go meanwhile.
  EXPECT_LT(PeakKiB() - before, 1024L * 1024) << "KiB";  // 1 GiB
}

}  // namespace
}  // namespace velmar
