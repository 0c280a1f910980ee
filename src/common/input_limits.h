#pragma once

// How large a file of outside origin (a gradebook, a class list, a pair file, a CSV file) and
// one line of it may be. A full class of 2,500 students with 52 columns is a gradebook of about
// 5 MB, 19 MB with every field full, and one line of any of these files holds one record of
// one student; the limits stand far above that. They stop a read that would otherwise take
// all memory (a file of a gigabyte without a line end) before anything changes.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace velmar {

inline constexpr std::int64_t kMaxInputFileBytes = std::int64_t{64} << 20;  // 64 MiB
inline constexpr std::size_t kMaxInputLineBytes = std::size_t{1} << 20;     // 1 MiB

// A file or a line past its limit; what() is the message for the user.
class InputTooLarge : public std::runtime_error {
 public:
  static InputTooLarge File();
  static InputTooLarge Line();

 private:
  using std::runtime_error::runtime_error;
};

// Throws InputTooLarge::Line when `bytes` hold more than kMaxInputLineBytes without a CR or LF.
void CheckLineLengths(std::string_view bytes);

}  // namespace velmar
