/*
 * Runs a loopback TCP relay on its own thread that passes the client's bytes to the server at once
 * but leaves the server's answers unread until Release(). The constructor makes a wake pipe and a
 * listener at a port the system picks, and only then starts Run, which accepts connections one
 * after another and hands each to Relay until that connection ends. Release and the destructor
 * each set their flag and then write a byte to the pipe, so that a poll blocked forever returns
 * and rereads released_ and stopping_.
 */
#include "ldap/held_back_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmar {

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  return a;
}

// Copies what `from` has to `to`; false when `from` ended or either side failed.
bool Pass(int from, int to) {
  char buffer[16384];
  // A single read of up to 16 KiB. The write loop then sends all n bytes, because one write may
  // take only part of them.
  const ssize_t n = ::read(from, buffer, sizeof buffer);
  if (n <= 0) {
    return false;
  }
  for (ssize_t done = 0; done < n;) {
    const ssize_t w = ::write(to, buffer + done, static_cast<size_t>(n - done));
    if (w <= 0) {
      return false;
    }
    done += w;
  }
  return true;
}

}  // namespace

HeldBackProxy::HeldBackProxy(int serverPort) : serverPort_(serverPort) {
  // If the pipe fails, listener_ stays -1 and Ok() reports false.
  if (::pipe(wake_) != 0) {
    return;
  }
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system choose; getsockname then reads back the port actually bound.
  sockaddr_in a = Loopback(0);
  socklen_t length = sizeof a;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(fd, 8) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
    if (fd >= 0) {
      ::close(fd);
    }
    return;
  }
  listener_ = fd;
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { Run(); });
}

HeldBackProxy::~HeldBackProxy() {
  // The flag is set before the wake byte, so Run or Relay sees it as soon as poll returns.
  stopping_ = true;
  Wake();
  if (thread_.joinable()) {
    thread_.join();
  }
  for (int fd : {listener_, wake_[0], wake_[1]}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }
}

void HeldBackProxy::Release() {
  released_ = true;
  Wake();
}

void HeldBackProxy::Wake() {
  if (wake_[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &byte, 1);
  }
}

void HeldBackProxy::Run() {
  while (!stopping_) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      return;
    }
    if (fds[1].revents & POLLIN) {
      char drain[64];
      [[maybe_unused]] const ssize_t n = ::read(wake_[0], drain, sizeof drain);
    }
    if (fds[0].revents & POLLIN) {
      // Relay runs on this same thread, so no second connection is accepted until the current one
      // has ended.
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) {
        Relay(client);
        ::close(client);
      }
    }
  }
}

// One connection at a time: the directory client opens one per look-up.
void HeldBackProxy::Relay(int client) {
  const int server = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in a = Loopback(serverPort_);
  if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    if (server >= 0) {
      ::close(server);
    }
    return;
  }
  while (!stopping_) {
    // released_ is read once per turn, so the poll set and the forwarding decision below agree
    // even if Release happens meanwhile.
    const bool open = released_;
    // Before the release the server is watched only until it first has something to say.
    const bool watchServer = open || !held_;
    pollfd fds[3] = {{client, POLLIN, 0}, {wake_[0], POLLIN, 0}, {server, POLLIN, 0}};
    // Until the release, once held_ is set, only the client and the pipe are polled: the server's
    // unread data would otherwise make every poll return at once. The pipe byte from Release ends
    // the wait and adds the server back.
    if (::poll(fds, watchServer ? 3 : 2, -1) < 0) {
      break;
    }
    if (fds[1].revents & POLLIN) {
      char drain[64];
      [[maybe_unused]] const ssize_t n = ::read(wake_[0], drain, sizeof drain);
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !Pass(client, server)) {
      break;
    }
    if (watchServer && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      if (!open) {
        // The answer stays unread in the server socket, so it reaches the client after the
        // release.
        held_ = true;
      } else if (!Pass(server, client)) {
        break;
      }
    }
  }
  ::close(server);
}

}  // namespace velmar
