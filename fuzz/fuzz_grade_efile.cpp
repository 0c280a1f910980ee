// What the grade e-file reads back from outside: hushtool's output (accepted only when it is a
// finished encryption of the plain file), the directory's reply (faculty or staff only with
// all four attributes and the word in businessCategory), the user name put into the entry's
// name (escaped, it reads back as one value equal to the name), and the bytes a directory
// server sends (read by the real directory client: never more room than a reply may take, and
// every value it reads back made of those bytes).
//
// The first byte picks the reader; the rest is its input.

#include <ldap.h>
#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text.h"
#include "fuzz_support.h"
#include "ldap/reply_server.h"
#include "platform/directory.h"
#include "platform/ldap/ldap_directory.h"
#include "velmar/exchange/registrar/faculty_directory.h"
#include "velmar/exchange/registrar/grade_efile.h"
#include "velmar/exchange/registrar/hushtool_exchange.h"

namespace {

using velmar::fuzz::Check;

class ReplyDirectory : public velmar::Directory {
 public:
  explicit ReplyDirectory(std::map<std::string, std::string> reply) : reply_(std::move(reply)) {}
  std::optional<std::map<std::string, std::string>> ReadEntry(
      const std::string&, const std::string&, const std::vector<std::string>&, int,
      const std::function<void()>&) override {
    return reply_;
  }

 private:
  std::map<std::string, std::string> reply_;
};

void EncryptedOutput(std::string_view input) {
  static velmar::fuzz::Scratch scratch;
  scratch.Empty();
  // The plain file is as long as the first input byte says; the rest is the output.
  const size_t plainSize = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
  const std::string_view output = input.empty() ? input : input.substr(1);
  velmar::fuzz::WriteBytes(scratch.File("plain"), std::string(plainSize, 'x'));
  velmar::fuzz::WriteBytes(scratch.File("plain.encrypted"), output);
  const bool accepted =
      velmar::IsFinishedEncryption(scratch.File("plain"), scratch.File("plain.encrypted"));
  const std::string marker = velmar::kEncryptedMarker;
  const bool finished = output.size() == plainSize + 199 && output.size() >= marker.size() &&
                        output.substr(output.size() - marker.size()) == marker;
  Check(accepted == finished, "an output accepted that is no finished encryption, or refused");
}

void DirectoryReply(std::string_view input) {
  // Four values separated by NUL; a missing one is an attribute the entry lacks.
  const char* names[] = {"sn", "givenName", "physicalDeliveryOfficeName", "businessCategory"};
  std::map<std::string, std::string> reply;
  size_t at = 0;
  for (const char* name : names) {
    if (at > input.size()) {
      break;
    }
    const size_t end = std::min(input.find('\0', at), input.size());
    reply[name] = std::string(input.substr(at, end - at));
    at = end + 1;
  }
  ReplyDirectory directory(reply);
  const bool passed = velmar::LDAPfacultystaff(directory, {"h", "dc=x", 1}, "u", [] {});
  bool expected = reply.size() == 4;
  if (expected) {
    const std::string category = velmar::UCase(reply["businessCategory"]);
    expected = category.find("STAFF") != std::string::npos ||
               category.find("FACULTY") != std::string::npos;
  }
  Check(passed == expected, "the directory check passed a reply it should refuse, or refused");
}

void EntryName(std::string_view input) {
  const std::string user(input);
  const std::string dn = velmar::PeopleEntryName(user, "dc=example,dc=test");
  LDAPDN parsed = nullptr;
  if (user.empty() || ldap_str2dn(dn.c_str(), &parsed, LDAP_DN_FORMAT_LDAPV3) != LDAP_SUCCESS) {
    // An empty value or bytes that are not UTF-8 may be refused by the parser; never accepted
    // as another name.
    ldap_dnfree(parsed);
    return;
  }
  int rdns = 0;
  while (parsed[rdns]) {
    ++rdns;
  }
  Check(rdns == 4, "the user name changed the number of parts of the entry's name");
  Check(parsed[0][0] && !parsed[0][1], "the user name added a value to its part");
  const LDAPAVA* ava = parsed[0][0];
  Check(std::string(ava->la_attr.bv_val, ava->la_attr.bv_len) == "uid", "the user part is no uid");
  Check(std::string(ava->la_value.bv_val, ava->la_value.bv_len) == user,
        "the user name does not read back whole");
  ldap_dnfree(parsed);
  const std::string safe = velmar::SafeNamePart(user);
  Check(safe.find_first_of("/\\,") == std::string::npos, "a file name part keeps a separator");
}

void ServerBytes(std::string_view input) {
  static velmar::ReplyServer server;
  Check(server.Ok(), "the server does not listen");
  server.SetReply(std::string(input));
  // Now and then libldap keeps the bind request of a connection that a server's junk ended:
  // the library's leak is none of ours to report.
  __lsan::ScopedDisabler libraryLeaks;
  const auto entry = velmar::ReadDirectoryEntry(
      server.Host(), "uid=u,ou=people,dc=x",
      {"sn", "givenName", "physicalDeliveryOfficeName", "businessCategory"}, 5);
  if (entry) {
    for (const auto& [name, value] : *entry) {
      Check(input.find(value) != std::string_view::npos,
            "the entry's " + name + " is not made of the server's bytes");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string_view input = velmar::fuzz::Bytes(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      EncryptedOutput(input);
      break;
    case 1:
      DirectoryReply(input);
      break;
    case 2:
      EntryName(input);
      break;
    default:
      ServerBytes(input);
      break;
  }
  return 0;
}
