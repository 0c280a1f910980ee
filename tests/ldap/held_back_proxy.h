#pragma once

// A TCP relay in front of a server that passes the client's bytes on at once but holds the
// server's answers back until Release(): a directory that is slow on purpose, as slow as the
// test wants, whatever the machine's speed.

#include <atomic>
#include <string>
#include <thread>

namespace velmar {

class HeldBackProxy {
 public:
  // Relays 127.0.0.1 at a free port to 127.0.0.1:`serverPort`; Ok() says whether it listens.
  explicit HeldBackProxy(int serverPort);
  ~HeldBackProxy();
  HeldBackProxy(const HeldBackProxy&) = delete;
  HeldBackProxy& operator=(const HeldBackProxy&) = delete;

  bool Ok() const { return listener_ >= 0; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  // From now on the server's answers reach the client; callable from any thread.
  void Release();
  // Whether any answer was held back before Release().
  bool HeldSomething() const { return held_; }

 private:
  void Run();
  void Relay(int client);
  void Wake();

  int serverPort_;
  int listener_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::atomic<bool> released_{false};
  std::atomic<bool> stopping_{false};
  std::atomic<bool> held_{false};
  std::thread thread_;
};

}  // namespace velmar
