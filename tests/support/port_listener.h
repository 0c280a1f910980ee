#pragma once

// Who listens on a loopback port, from /proc: a test server started at a port picked a moment
// before may find it taken (by another test's server or a connection's own port), and must
// then start again at another rather than talk to whoever holds it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace velmar::testing {

enum class PortListener { kNobody, kProcess, kAnother };

// A loopback port free a moment ago (0 if none could be had); someone may take it before use.
inline int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

// How often a test server starts again at another port before it gives up.
inline constexpr int kPortAttempts = 10;

// The socket numbers of every TCP socket listening on port, on 127.0.0.1 or every address.
inline std::set<std::string> ListeningSockets(int port) {
  std::set<std::string> sockets;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
          timeout >> inode;
      const std::size_t colon = local.rfind(':');
      if (state != "0A" || colon == std::string::npos ||
          std::stoi(local.substr(colon + 1), nullptr, 16) != port) {
        continue;
      }
      sockets.insert("socket:[" + inode + "]");
    }
  }
  return sockets;
}

// The sockets among these that the process pid holds.
inline std::set<std::string> HeldSockets(const std::set<std::string>& sockets,
                                         const std::string& pid) {
  std::set<std::string> held;
  std::error_code ec;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + pid + "/fd", ec)) {
    std::error_code linkError;
    const std::string target = std::filesystem::read_symlink(fd.path(), linkError).string();
    if (!linkError && sockets.count(target) != 0) {
      held.insert(target);
    }
  }
  return held;
}

// Whether nobody, the process pid or another process listens on port. A socket the caller
// holds as well is another's: the child may have inherited it.
inline PortListener ListenerOn(int port, pid_t pid) {
  const std::set<std::string> sockets = ListeningSockets(port);
  if (sockets.empty()) {
    return PortListener::kNobody;
  }
  const std::set<std::string> ours = HeldSockets(sockets, "self");
  for (const std::string& socket : HeldSockets(sockets, std::to_string(pid))) {
    if (ours.count(socket) == 0) {
      return PortListener::kProcess;
    }
  }
  return PortListener::kAnother;
}

}  // namespace velmar::testing
