/*
 * Reads the handshake setting and passes it through velmar::Encrypt with "D"; a result of any
 * length other than 8 counts as no value.
 */
#include "hushtool/shared_tool_value.h"

#include "common/scrambler.h"

namespace hushtool {

std::optional<std::string> SharedToolValue(const velmar::SiteConfig& config) {
  const auto scrambled = config.Get(kSharedToolValueKey);
  if (!scrambled) {
    return std::nullopt;
  }
  std::string plain = velmar::Encrypt("D", *scrambled);
  if (plain.size() != 8) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace hushtool
