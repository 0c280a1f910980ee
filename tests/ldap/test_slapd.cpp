/*
 * Starts a slapd in a new folder under /tmp with a generated configuration, at a port from
 * FreePort. It retries at another port, up to kPortAttempts times, when the listener there is not
 * that slapd, then loads the base and people entries through Add. Ok() is true only if slapd
 * listens and those entries were added; the destructor kills the server and removes the folder.
 */
#include "ldap/test_slapd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/port_listener.h"
#include "support/wait_until.h"

namespace velmar {

namespace {

bool RunAndWait(PosixProcessStarter& starter, const std::string& program,
                const std::vector<std::string>& args) {
  auto child = starter.Start(program, args, "");
  if (!child) {
    return false;
  }
  // True only when the child started, finished within WaitUntil's limit and exited with status 0.
  return testing::WaitUntil([&] { return child->Finished(); }) && child->ExitStatus() == 0;
}

}  // namespace

TestSlapd::TestSlapd() {
  char pattern[] = "/tmp/velmar-slapd-XXXXXX";
  // If no folder can be made, dir_ stays empty and ok_ stays false.
  if (!::mkdtemp(pattern)) {
    return;
  }
  dir_ = pattern;
  std::filesystem::create_directory(dir_ + "/db");
  std::ofstream(dir_ + "/slapd.conf")
      << "include /etc/ldap/schema/core.schema\n"
         "include /etc/ldap/schema/cosine.schema\n"
         "include /etc/ldap/schema/inetorgperson.schema\n"
         "modulepath /usr/lib/ldap\nmoduleload back_mdb\n"
      << "pidfile " << dir_ << "/slapd.pid\n"
      << "database mdb\nmaxsize 10485760\nsuffix \"dc=example,dc=test\"\n"
         "rootdn \"cn=admin,dc=example,dc=test\"\nrootpw secret\n"
      << "directory " << dir_ << "/db\n";
  // The port picked may be taken before the server binds it (it then ends, or another process
  // listens there): it starts again at another port, never talking to whoever holds it.
  for (int attempt = 0; attempt < testing::kPortAttempts && !ok_; ++attempt) {
    port_ = testing::FreePort();
    server_ =
        starter_.Start("/usr/sbin/slapd",
                       {"-h", "ldap://" + Host() + "/", "-f", dir_ + "/slapd.conf", "-d", "0"}, "");
    if (!server_) {
      // A slapd that cannot be started at all is not retried.
      return;
    }
    const auto pid = static_cast<pid_t>(server_->Pid());
    testing::PortListener listener = testing::PortListener::kNobody;
    // Waits until something listens on the port or slapd has ended; ListenerOn compares the
    // listener with slapd's pid.
    testing::WaitUntil([&] {
      listener = testing::ListenerOn(port_, pid);
      return listener != testing::PortListener::kNobody || server_->Finished();
    });
    // Any other outcome, nobody listening or another process on the port, kills this slapd and
    // tries the next port.
    ok_ = listener == testing::PortListener::kProcess && !server_->Finished();
    if (!ok_) {
      server_->Kill();
      server_.reset();
    }
  }
  // Because of the &&, the base entries are added only when a server is listening.
  ok_ = ok_ && Add("dn: dc=example,dc=test\nobjectClass: dcObject\nobjectClass: organization\n"
                   "o: Example\ndc: example\n\n"
                   "dn: ou=people,dc=example,dc=test\nobjectClass: organizationalUnit\n"
                   "ou: people\n");
}

TestSlapd::~TestSlapd() {
  if (server_) {
    server_->Kill();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

bool TestSlapd::Add(const std::string& ldif) {
  const std::string file = dir_ + "/add.ldif";
  // Every call overwrites the same add.ldif in the folder.
  std::ofstream(file) << ldif;
  return RunAndWait(starter_, "/usr/bin/ldapadd",
                    {"-x", "-H", "ldap://" + Host() + "/", "-D", "cn=admin,dc=example,dc=test",
                     "-w", "secret", "-f", file});
}

}  // namespace velmar
