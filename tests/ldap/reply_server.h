#pragma once

// A directory server that is no directory: to every connection it answers the client's first
// bytes with the reply it was given, whatever they asked, ends its side of the connection and
// waits for the client to hang up. For the replies a real server never sends (a length that
// claims 4 GiB) and for the fuzz target, which gives any bytes as the reply.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace velmar {

class ReplyServer {
 public:
  // Listens on 127.0.0.1 at a port the system picks; Ok() says whether it does.
  ReplyServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      if (listener_ >= 0) {
        ::close(listener_);
      }
      listener_ = -1;
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~ReplyServer() {
    stopping_ = true;
    if (listener_ >= 0) {
      ::shutdown(listener_, SHUT_RDWR);
    }
    const int client = client_.load();
    if (client >= 0) {
      ::shutdown(client, SHUT_RDWR);
    }
    if (thread_.joinable()) {
      thread_.join();
    }
    if (listener_ >= 0) {
      ::close(listener_);
    }
  }
  ReplyServer(const ReplyServer&) = delete;
  ReplyServer& operator=(const ReplyServer&) = delete;

  bool Ok() const { return listener_ >= 0; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  // The reply of the connections from now on.
  void SetReply(std::string bytes) {
    std::lock_guard<std::mutex> hold(mutex_);
    reply_ = std::move(bytes);
  }

 private:
  void Run() {
    while (!stopping_) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) {
        continue;
      }
      client_ = client;
      char buffer[4096];
      if (!stopping_ && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        std::string reply;
        {
          std::lock_guard<std::mutex> hold(mutex_);
          reply = reply_;
        }
        for (std::size_t sent = 0; sent < reply.size();) {
          const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) {
            break;
          }
          sent += static_cast<std::size_t>(n);
        }
        ::shutdown(client, SHUT_WR);
        while (!stopping_ && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
      }
      client_ = -1;
      ::close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> client_{-1};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::string reply_;
  std::thread thread_;
};

}  // namespace velmar
