#pragma once

// A real slapd for the tests: its own folder and configuration, 127.0.0.1 at a free port,
// entries loaded with ldapadd, stopped by its process id.

#include <memory>
#include <string>

#include "platform/child_process.h"

namespace velmar {

class TestSlapd {
 public:
  // Starts the server with the suffix dc=example,dc=test; Ok() says whether it listens.
  TestSlapd();
  ~TestSlapd();
  TestSlapd(const TestSlapd&) = delete;
  TestSlapd& operator=(const TestSlapd&) = delete;

  bool Ok() const { return ok_; }
  // "127.0.0.1:port"
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }
  // Adds entries (LDIF) as the administrator; true when ldapadd succeeded.
  bool Add(const std::string& ldif);

 private:
  std::string dir_;
  int port_ = 0;
  bool ok_ = false;
  PosixProcessStarter starter_;
  std::unique_ptr<ChildProcess> server_;
};

}  // namespace velmar
