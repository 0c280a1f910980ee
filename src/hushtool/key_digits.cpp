#include "hushtool/key_digits.h"

#include <sys/random.h>

#include <cerrno>

#include "hushtool/hushtool_run.h"

namespace hushtool {

namespace {

unsigned char SecureByte() {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = getrandom(&byte, 1, 0);
    if (got == 1) {
      return byte;
    }
    if (got < 0 && errno != EINTR) {
      throw HushtoolError("no secure random source");
    }
  }
}

}  // namespace

std::string SecureKeyDigits() {
  std::string digits;
  while (digits.size() < static_cast<std::size_t>(kKeyBlockLength)) {
    // 252 = 28 * 9: larger bytes are drawn again so that every digit is as likely.
    const unsigned char byte = SecureByte();
    if (byte < 252) {
      digits += static_cast<char>('1' + byte % 9);
    }
  }
  return digits;
}

}  // namespace hushtool
