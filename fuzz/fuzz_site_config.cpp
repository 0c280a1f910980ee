// The site configuration reader on any text: no crash, and every value it gives back is one it
// found in the text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/site_config.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = velmar::fuzz::Bytes(data, size);
  const velmar::SiteConfig config = velmar::SiteConfig::Parse(text);
  for (const char* key : {"SharedToolValue", "AuthServerHost", "DefaultMailFrom", ""}) {
    if (auto value = config.Get(key)) {
      velmar::fuzz::Check(text.find(*value) != std::string_view::npos,
                          std::string("value of ") + key + " is not in the text");
    }
  }
  return 0;
}
