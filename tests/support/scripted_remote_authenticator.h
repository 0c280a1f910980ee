#pragma once

// A RemoteAuthenticator for tests. Each login check the code under test may ask for is queued
// beforehand, in order, with the note it must pass and the outcome to give. An unexpected
// check, or one with another note, fails the running test (and answers False); expectations
// left over when the fake is destroyed fail it too.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "velmar/model/remote_authenticator.h"

namespace velmar {

class ScriptedRemoteAuthenticator : public RemoteAuthenticator {
 public:
  ScriptedRemoteAuthenticator() = default;
  ScriptedRemoteAuthenticator(const ScriptedRemoteAuthenticator&) = delete;
  ScriptedRemoteAuthenticator& operator=(const ScriptedRemoteAuthenticator&) = delete;
  ~ScriptedRemoteAuthenticator() override { VerifyAndClear(); }

  // A successful login as username with password.
  ScriptedRemoteAuthenticator& ExpectSuccess(const std::string& note, const std::string& username,
                                             const std::string& password) {
    expected_.push_back({note, true, username, password});
    return *this;
  }
  // The user gave up: False, the out-arguments left as they were.
  ScriptedRemoteAuthenticator& ExpectGiveUp(const std::string& note) {
    expected_.push_back({note, false, "", ""});
    return *this;
  }

  bool RemoteAuthenticate(std::string& username, std::string& password,
                          const std::string& note) override {
    notes_.push_back(note);
    if (expected_.empty()) {
      ADD_FAILURE() << "unexpected remote authentication with note \"" << note << "\"";
      return false;
    }
    Expectation next = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(next.note, note) << "note of the remote authentication";
    if (next.note != note || !next.succeed) {
      return false;
    }
    username = next.username;
    password = next.password;
    return true;
  }

  void VerifyAndClear() {
    for (const Expectation& e : expected_) {
      ADD_FAILURE() << "expected remote authentication not asked, note \"" << e.note << "\"";
    }
    expected_.clear();
  }
  std::size_t Pending() const { return expected_.size(); }
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  struct Expectation {
    std::string note;
    bool succeed = false;
    std::string username;
    std::string password;
  };

  std::deque<Expectation> expected_;
  std::vector<std::string> notes_;
};

}  // namespace velmar
