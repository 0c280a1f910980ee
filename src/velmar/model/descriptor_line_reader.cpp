/*
 * Splits a held file into CR-ended lines from one reused block buffer, reading each block with
 * pread at its own offset. ReadLine copies a line into the caller's string and follows it across
 * block ends. ReadLineView hands out a view into the block when the line and the byte after its CR
 * both lie there, and otherwise falls back to ReadLine into joined_. AtEnd and both readers refill
 * the buffer only when begin_ has reached end_.
 */
#include "velmar/model/descriptor_line_reader.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/input_limits.h"

namespace velmar {

DescriptorLineReader::DescriptorLineReader(int fd, std::size_t blockSize)
    : fd_(fd), blockSize_(blockSize), buffer_(std::make_unique_for_overwrite<char[]>(blockSize)) {}

bool DescriptorLineReader::Fill() {
  begin_ = 0;
  end_ = 0;
  while (!ended_) {
    ssize_t n = ::pread(fd_, buffer_.get(), blockSize_, static_cast<off_t>(offset_));
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::system_error(errno, std::generic_category(), "read");
    }
    if (n == 0) {
      // ended_ stays set, so later calls make no further read.
      ended_ = true;
      break;
    }
    offset_ += n;
    // offset_ counts every byte read, so the file limit holds whatever the lengths of the lines.
    if (offset_ > kMaxInputFileBytes) {
      throw InputTooLarge::File();
    }
    end_ = static_cast<std::size_t>(n);
    return true;
  }
  return false;
}

bool DescriptorLineReader::AtEnd() {
  return begin_ >= end_ && !Fill();
}

void DescriptorLineReader::Append(std::string& line, const char* from, std::size_t count) {
  const auto* lf = static_cast<const char*>(::memrchr(from, '\n', count));
  // Only the bytes after the last LF in this piece count toward the line limit: for "ab\ncd", run_
  // becomes 2. A piece without an LF adds its length to the earlier run.
  run_ = lf != nullptr ? static_cast<std::size_t>(from + count - lf - 1) : run_ + count;
  if (run_ > kMaxInputLineBytes) {
    throw InputTooLarge::Line();
  }
  line.append(from, count);
}

bool DescriptorLineReader::ReadLine(std::string& line) {
  if (AtEnd()) {
    return false;
  }
  line.clear();
  // The run restarts with each line.
  run_ = 0;
  for (;;) {
    const char* from = buffer_.get() + begin_;
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', end_ - begin_));
    if (cr != nullptr) {
      Append(line, from, static_cast<std::size_t>(cr - from));
      begin_ += static_cast<std::size_t>(cr - from) + 1;
      // The CR may be the last byte of the block. The next block is then read, which always starts
      // at index 0, so an LF that opens it is still skipped at buffer_[0].
      if (begin_ < end_ || Fill()) {
        if (buffer_[begin_] == '\n') {
          ++begin_;
        }
      }
      return true;
    }
    Append(line, from, end_ - begin_);
    begin_ = end_;
    if (!Fill()) {
      return true;  // the last line, without a CR
    }
  }
}

bool DescriptorLineReader::ReadLineView(std::string_view& line) {
  if (AtEnd()) {
    return false;
  }
  const char* from = buffer_.get() + begin_;
  const auto* cr = static_cast<const char*>(std::memchr(from, '\r', end_ - begin_));
  // This length check stands in for Append's, which this path skips. A longer line goes through
  // ReadLine, which applies the LF-based count instead.
  if (cr != nullptr && cr + 1 < buffer_.get() + end_ &&
      static_cast<std::size_t>(cr - from) <= kMaxInputLineBytes) {
    // The line and the byte after its CR are in the block.
    const auto length = static_cast<std::size_t>(cr - from);
    line = std::string_view(from, length);
    begin_ += length + 1;
    if (buffer_[begin_] == '\n') {
      ++begin_;
    }
    return true;
  }
  // Nothing has been consumed yet, so ReadLine reads the same line again from begin_. The view
  // then points into joined_ and stays good until the next call.
  ReadLine(joined_);
  line = joined_;
  return true;
}

}  // namespace velmar
