// Encrypts and decrypts a 50 MB file and prints the times. Not run by the tests.

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "hushtool/hushtool.h"

namespace {

// Elapsed seconds on the monotonic clock since start, so a change to the wall clock during a run
// cannot skew the encrypt or decrypt time.
double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  // mkdtemp rewrites the trailing six X characters in place, which is why the path lives in a
  // mutable std::string and is passed through data().
  std::string folder = (std::filesystem::temp_directory_path() / "hushtool-bench-XXXXXX");
  if (mkdtemp(folder.data()) == nullptr) {
    return 1;
  }
  const std::string plain = folder + "/plain";
  {
    std::ofstream out(plain, std::ios::binary);
    // One block of 1 << 20 = 1,048,576 bytes with a varying byte pattern (i = 7 gives (217 + 1) &
    // 0xFF = 218); written 50 times it makes the 50 MB input.
    std::string block(1 << 20, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) {
      block[i] = static_cast<char>((i * 31 + i / 7) & 0xFF);
    }
    // The enclosing scope closes the stream, so the whole file is flushed before HushtoolMain
    // reads it.
    for (int i = 0; i < 50; ++i) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
  }
  const std::string shared = "Bench123";
  // Builds the comma-separated command for HushtoolMain; shared is captured by reference and
  // appears both as the first field and as the second argument.
  const auto line = [&](const char* verb, const std::string& in, const std::string& out) {
    return shared + "," + verb + ",password," + in + "," + out + ",11112222,,11112222";
  };

  auto start = std::chrono::steady_clock::now();
  const auto encrypted = hushtool::HushtoolMain(line("Encrypt", plain, folder + "/enc"), shared,
                                                hushtool::SecureKeyDigits);
  std::printf("encrypt 50 MB: %.2f s\n", Seconds(start));
  start = std::chrono::steady_clock::now();
  const auto decrypted = hushtool::HushtoolMain(line("Decrypt", folder + "/enc", folder + "/back"),
                                                shared, hushtool::SecureKeyDigits);
  std::printf("decrypt 50 MB: %.2f s\n", Seconds(start));

  // The folder is removed before the outcomes are judged, so it is cleaned up even when a step
  // failed.
  std::filesystem::remove_all(folder);
  // Exit 0 only when both steps report their expected outcome.
  return encrypted == hushtool::Outcome::kEncrypted && decrypted == hushtool::Outcome::kDecrypted
             ? 0
             : 1;
}
