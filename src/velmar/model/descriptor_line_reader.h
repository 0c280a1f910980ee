#pragma once

// The lines of a file we hold open, read a block at a time from its start into one reused
// buffer: a large gradebook is never held whole in memory, nor copied into fresh zero-filled
// storage. Lines as LineReader gives them: each ends at a CR, an LF right after it is skipped,
// and what follows the last CR is the last line. The file is of outside origin: past
// kMaxInputFileBytes, or with more than kMaxInputLineBytes between two line ends (CR or LF, so
// that a file of line feeds alone still reads for its repair), the reader throws InputTooLarge.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmar {

class DescriptorLineReader {
 public:
  static constexpr std::size_t kBlockSize = 65536;

  explicit DescriptorLineReader(int fd, std::size_t blockSize = kBlockSize);

  // False at the end of the file (line untouched). Throws std::system_error when a read fails,
  // InputTooLarge past a limit.
  bool ReadLine(std::string& line);
  // The same line without a copy where it lies within the block read: line stays good until
  // the next read.
  bool ReadLineView(std::string_view& line);
  bool AtEnd();

 private:
  // The next block into the buffer; false at the end of the file.
  bool Fill();
  // Appends part of the line being read, counting the bytes since its last line feed.
  void Append(std::string& line, const char* from, std::size_t count);

  int fd_;
  std::size_t blockSize_;
  std::unique_ptr<char[]> buffer_;
  long long offset_ = 0;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  std::size_t run_ = 0;  // bytes of the line being read since its last line feed
  std::string joined_;   // a line that ran over the end of a block
};

}  // namespace velmar
