// The site configuration reader on any text: no crash, and every value it gives back is one it
// found in the text; read from a file, the text gives the same values, and no refusal.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/site_config.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velmar::fuzz::Scratch scratch;
  const std::string_view text = velmar::fuzz::Bytes(data, size);
  const velmar::SiteConfig config = velmar::SiteConfig::Parse(text);
  const std::string path = scratch.File("site.conf");
  velmar::fuzz::WriteBytes(path, text);
  const velmar::SiteConfig loaded = velmar::SiteConfig::LoadFile(path);
  velmar::fuzz::Check(loaded.Refusal().empty(), "a small regular file was refused");
  for (const char* key : {"SharedToolValue", "AuthServerHost", "DefaultMailFrom", ""}) {
    if (auto value = config.Get(key)) {
      velmar::fuzz::Check(text.find(*value) != std::string_view::npos,
                          std::string("value of ") + key + " is not in the text");
    }
    velmar::fuzz::Check(loaded.Get(key) == config.Get(key),
                        std::string("value of ") + key + " differs when read from a file");
  }
  return 0;
}
