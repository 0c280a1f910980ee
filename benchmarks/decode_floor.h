#pragma once

// The yardstick of the benchmarks: reading a gradebook file and unscrambling every record once
// into strings allocated beforehand, with nothing else done. Timed in the same run as the job
// it is measured against, since these machines are shared and their speed drifts.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scrambler.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/random_digit.h"

namespace velmar::bench {

class FixedDigits : public RandomDigitSource {
 public:
  void Seed() override { next_ = 0; }
  std::string RandomDigit() override {
    return std::string(1, static_cast<char>('0' + next_++ % 10));
  }

 private:
  int next_ = 0;
};

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmarbench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline void WriteWhole(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::fclose(f);
}

class DecodeFloor {
 public:
  explicit DecodeFloor(const std::string& path) : path_(path) {
    // Sized once from a first read: one string per line, each big enough for its record.
    Run();
    for (auto& r : records_) {
      r.reserve(longest_ / 4 + 1);
    }
  }

  // Milliseconds of one read and decode of the whole file.
  double Time() {
    const auto start = std::chrono::steady_clock::now();
    Run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  // Milliseconds of one decode of the whole file from its bytes already in memory: the floor
  // without the read.
  double TimeInMemory() {
    const auto start = std::chrono::steady_clock::now();
    DecodeAll();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  std::size_t Bytes() const { return bytes_.size(); }
  std::size_t Checksum() const { return checksum_; }

 private:
  void Run() {
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::perror(path_.c_str());
      std::exit(1);
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    bytes_.resize(static_cast<std::size_t>(size));
    if (::pread(fd, bytes_.data(), bytes_.size(), 0) != size) {
      std::perror("pread");
      std::exit(1);
    }
    ::close(fd);
    DecodeAll();
  }

  void DecodeAll() {
    std::size_t line = 0;
    std::size_t pos = 0;
    checksum_ = 0;
    while (pos < bytes_.size()) {
      std::size_t end = bytes_.find('\r', pos);
      if (end == std::string::npos) {
        end = bytes_.size();
      }
      Decode(pos, end, line++);
      pos = end + 2;
    }
  }

  void Decode(std::size_t begin, std::size_t end, std::size_t line) {
    const std::size_t groups = (end - begin) / 4;
    if (end - begin > longest_) {
      longest_ = end - begin;
    }
    if (line >= records_.size()) {
      records_.resize(line + 1);  // the first, sizing run only
    }
    std::string& out = records_[line];
    out.clear();
    int f = static_cast<int>(40 - groups);
    if (f > 39 || f < 1) {
      f = 39;
    }
    const char* p = bytes_.data() + begin;
    for (std::size_t i = 0; i < groups; ++i, p += 4) {
      int v = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
      int c = v / f;
      if (i % 2 == 0) {
        c = c / 16 + 16 * (c % 16);
      }
      out.push_back(static_cast<char>(c));
      f = f == 1 ? 39 : f - 1;
    }
    checksum_ += out.size();
  }

  std::string path_;
  std::string bytes_;
  std::vector<std::string> records_;
  std::size_t longest_ = 0;
  std::size_t checksum_ = 0;
};

// The class saved by the project's writer to `path`.
inline void SaveFullClass(const Gradebook& book, const std::string& path) {
  FixedDigits digits;
  WriteWhole(path, GradebookFileText(book, SavedStudents::kAll, digits));
}

}  // namespace velmar::bench
