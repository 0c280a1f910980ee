#pragma once

// A main window wired to fakes, in a temporary folder that is also its home.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/clock.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/memory_settings.h"
#include "platform/fake/recording_launcher.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/window/form1/form1.h"

namespace velmar {

class NoDialogs : public DialogRunner {
 public:
  void ShowForm(int formNumber, std::string& tag) override {
    shown.push_back(formNumber);
    requests.push_back(tag);
    tag = answer;
  }
  std::vector<int> shown;
  std::vector<std::string> requests;
  std::string answer = "CANCEL";
};

class NoAuthenticator : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string&, std::string&, const std::string&) override { return false; }
};

class FixedDigits : public RandomDigitSource {
 public:
  void Seed() override {}
  std::string RandomDigit() override { return "7"; }
};

class FakeLogin : public RemoteLogin {
 public:
  void SetHost(const std::string&) override {}
  void SetPort(int) override {}
  void SetLogin(const std::string&) override {}
  void SetPassword(const std::string&) override {}
  void SetTimeout(int) override {}
  void Connect() override { state = kConnected; }
  int State() const override { return state; }
  void Disconnect() override {
    state = kNotConnected;
    ++disconnects;
  }
  int state = kNotConnected;
  int disconnects = 0;
};

// Runs each test in a fresh temporary folder that is also $HOME; puts the current folder and
// $HOME back afterwards.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder_ = std::filesystem::current_path();
    const char* home = std::getenv("HOME");
    savedHome_ = home ? home : "";
    char pattern[] = "/tmp/velmar-form1-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    home_ = dir_ + "/home";
    std::filesystem::create_directory(home_);
    ::setenv("HOME", home_.c_str(), 1);
    std::filesystem::current_path(dir_);
  }

  void TearDown() override {
    form_.reset();
    std::filesystem::current_path(savedFolder_);
    ::setenv("HOME", savedHome_.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A folder inside the test folder, ending in "/".
  std::string MakeFolder(const std::string& name) {
    std::filesystem::create_directories(dir_ + "/" + name);
    return dir_ + "/" + name + "/";
  }

  // What a main window needs, from this fixture's fakes, with `runner` for its dialogs and
  // `windowUi` for its messages and file dialogs (the fixture's `ui` when none is given).
  Form1Services Services(DialogRunner& runner, Printers* printers = nullptr,
                         Ui* windowUi = nullptr) {
    return Form1Services{windowUi ? *windowUi : ui,
                         runner,
                         settings,
                         launcher,
                         authenticator,
                         clock,
                         digits,
                         clipboard,
                         &login,
                         site,
                         "/opt/velmar/bin/",
                         printers};
  }

  Form1& MakeForm(const std::string& commandLine = "") {
    form_ = std::make_unique<Form1>(Services(dialogs), commandLine);
    return *form_;
  }

  // Form_Initialize and Form_Load, as the host runs them.
  Form1& Start(const std::string& commandLine = "") {
    return StartWith(Services(dialogs), commandLine);
  }

  // A main window on `services`, through Form_Initialize and Form_Load.
  Form1& StartWith(const Form1Services& services, const std::string& commandLine = "") {
    form_ = std::make_unique<Form1>(services, commandLine);
    form_->Form_Initialize();
    form_->Form_Load();
    return *form_;
  }

  static std::string Cwd() {
    std::string s = std::filesystem::current_path().string();
    return s.back() == '/' ? s : s + "/";
  }

  std::string dir_;
  std::string home_;
  ScriptedUi ui;
  NoDialogs dialogs;
  MemorySettings settings;
  RecordingLauncher launcher;
  NoAuthenticator authenticator;
  FixedClock clock{2026, 12, 16, 9, 0, 0};
  FixedDigits digits;
  MemoryClipboard clipboard;
  FakeLogin login;
  SiteConfig site = SiteConfig::Parse(
      "[site]\nDefaultMailFrom=noreply@example.test\nDefaultSmtpServer=smtp.example.test\n");
  std::unique_ptr<Form1> form_;

 private:
  std::filesystem::path savedFolder_;
  std::string savedHome_;
};

}  // namespace velmar
