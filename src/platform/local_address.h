#pragma once

#include <string>

namespace velmar {

// The local IP address the kernel would use towards `host` on `port`: a UDP socket is
// connected there and its name read; nothing is sent. "" when the host has no address or no
// route.
std::string LocalAddressTowards(const std::string& host, int port);

}  // namespace velmar
