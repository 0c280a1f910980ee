#pragma once

// What the fuzz targets share: a private scratch folder, the raw bytes as files, and a way to
// report a broken promise that libFuzzer keeps as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace velmar::fuzz {

// A broken promise: printed, then abort, so libFuzzer saves the input.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "BROKEN PROMISE: %s\n", what.c_str());
  std::abort();
}

inline void Check(bool held, const std::string& what) {
  if (!held) {
    Broken(what);
  }
}

// One folder for the whole run, emptied (Empty) before every input.
class Scratch : public testing::TempFolder {
 public:
  Scratch() : TempFolder("vlmfuzz") {
    if (Path().empty()) {
      Broken("mkdtemp");
    }
  }
};

using testing::ReadBytes;
using testing::WriteBytes;

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Takes fields off the front of the input: the text up to the next NUL byte.
class Fields {
 public:
  explicit Fields(std::string_view rest) : rest_(rest) {}
  std::string Next() {
    size_t end = rest_.find('\0');
    std::string field(rest_.substr(0, end));
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return field;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace velmar::fuzz
