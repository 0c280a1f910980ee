#pragma once

#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace velmar {

// A clipboard in memory that writes down every call ("clear", "text", "picture"), for tests.
class MemoryClipboard : public Clipboard {
 public:
  void Clear() override {
    calls.push_back("clear");
    text.clear();
    picture = Picture{};
  }
  void SetText(const std::string& value) override {
    calls.push_back("text");
    text = value;
  }
  std::string GetText() override { return text; }
  void SetPicture(const Picture& value) override {
    calls.push_back("picture");
    picture = value;
  }

  std::string text;
  Picture picture;
  std::vector<std::string> calls;
};

}  // namespace velmar
