/*
 * Gives each test a fresh folder under /tmp with an owner-only runtime subfolder and a files
 * subfolder. XDG_RUNTIME_DIR points at the runtime subfolder during the test, and TearDown
 * restores the old value, or unsets it if there was none, before deleting the folder.
 */
#pragma once

// A private temporary folder and a scratch folder for one test: XDG_RUNTIME_DIR points into a
// fresh folder while the test runs.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_file.h"

namespace velmar::testing {

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmar_exchange_XXXXXX";
    // mkdtemp fills in the XXXXXX of pattern in place, so root_ takes the created name; if it
    // fails, the assertion ends SetUp early.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "runtime");
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(root_ / "files");
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    hadRuntime_ = saved != nullptr;
    if (saved)
      savedRuntime_ = saved;
    ::setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
  }
  void TearDown() override {
    if (hadRuntime_)
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // Owner permissions go back on the root first so remove_all can enter it even if a test
    // narrowed them; errors land in ignored so teardown never throws.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }

  std::string Files() const { return (root_ / "files").string() + "/"; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Files() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) { return ReadFileBytes(path); }

  std::filesystem::path root_;

 private:
  bool hadRuntime_ = false;
  std::string savedRuntime_;
};

}  // namespace velmar::testing
