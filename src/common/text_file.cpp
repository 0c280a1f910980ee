/*
 * Reads a file's bytes whole and splits them into lines, and writes lines back with CR LF endings.
 * ReadLines chains ReadFileBytes and SplitLines, and SplitLines drives a LineReader one line at a
 * time. A line read back therefore equals the text AppendLine was given, as long as that text
 * holds no CR.
 */
#include "common/text_file.h"

#include <fstream>
#include <iterator>

#include "common/conversions.h"

namespace velmar {

bool LineReader::ReadLine(std::string& line) {
  if (AtEnd()) {
    return false;
  }
  // Only CR ends a line. A lone LF stays inside the line, and an LF right after a CR is swallowed
  // as part of CR LF.
  size_t cr = bytes_.find('\r', pos_);
  if (cr == std::string_view::npos) {
    line.assign(bytes_.substr(pos_));
    pos_ = bytes_.size();
    return true;
  }
  line.assign(bytes_.substr(pos_, cr - pos_));
  pos_ = cr + 1;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
    ++pos_;
  }
  return true;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  LineReader reader(bytes);
  std::string line;
  while (reader.ReadLine(line)) {
    lines.push_back(line);
  }
  return lines;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  // A folder is refused before ifstream tries to open it. Binary mode keeps the CR bytes that
  // ReadLine splits on.
  if (std::filesystem::is_directory(path, ec)) {
    throw TextFileError("cannot read a folder: " + path.string());
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw TextFileError("cannot open " + path.string());
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    throw TextFileError("cannot read " + path.string());
  }
  return bytes;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  return SplitLines(ReadFileBytes(path));
}

void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

std::string NumberItem(double value) {
  return Str(value) + " ";
}
std::string NumberItem(float value) {
  return Str(value) + " ";
}

}  // namespace velmar
