// The scrambler's decoder on any digits: whatever it returns, encoding that text and decoding it
// again gives it back, and the load's split form gives the same text cut after its first
// character. Encoding any bytes and decoding them gives them back too.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/scrambler.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::Encrypt;
  using velmar::fuzz::Check;
  const std::string input(velmar::fuzz::Bytes(data, size));

  const std::string decoded = Encrypt("D", input);
  Check(Encrypt("D", Encrypt("E", decoded)) == decoded, "D(E(D(x))) != D(x)");
  std::string head = "old";
  std::string tail = "an old text longer than a short string holds";
  velmar::UnscrambleSplit(input, head, tail);
  Check(head == decoded.substr(0, 1) && tail == (decoded.empty() ? "" : decoded.substr(1)),
        "the split decoding is not D(x) cut after one character");

  const std::string encoded = Encrypt("E", input);
  Check(encoded.size() == 4 * input.size(), "E gives four digits a byte");
  Check(Encrypt("D", encoded) == input, "D(E(x)) != x");
  return 0;
}
