#pragma once

// Text files of the program: code page 1252 bytes, lines written with CR LF. A line read ends
// at CR or CR LF; a lone LF stays inside the line; a last line without an end is a line.

#include <concepts>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmar {

class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one line at a time from bytes held in memory.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
  // False at the end of the bytes (line untouched).
  bool ReadLine(std::string& line);
  bool AtEnd() const { return pos_ >= bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

std::vector<std::string> SplitLines(std::string_view bytes);

// Throws TextFileError when the file cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// Appends line and CR LF.
void AppendLine(std::string& out, std::string_view line = {});
// A number item as written to a text file or printed: its Str followed by one blank.
std::string NumberItem(double value);
std::string NumberItem(float value);
template <std::integral T>
std::string NumberItem(T value) {
  return NumberItem(static_cast<double>(value));
}

}  // namespace velmar
