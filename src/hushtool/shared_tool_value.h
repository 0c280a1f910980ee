#pragma once

#include <optional>
#include <string>

#include "common/site_config.h"

namespace hushtool {

inline constexpr const char* kSharedToolValueKey = "SharedToolValue";

// The plain handshake value: the scrambled setting turned back. Nothing when it
// is missing or not 8 characters, so that no run can pass the handshake.
std::optional<std::string> SharedToolValue(const velmar::SiteConfig& config);

}  // namespace hushtool
