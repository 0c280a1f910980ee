#include "velmar/model/descriptor_line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/input_limits.h"
#include "support/sparse_file.h"

namespace velmar {
namespace {

class DescriptorLineReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/linereaderXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A file holding `bytes`, open read-only and positioned at its end (the reader reads from
  // the start whatever the position).
  int OpenFile(const std::string& bytes) {
    const std::string path = dir_ + "/f";
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    ::lseek(fd, 0, SEEK_END);
    return fd;
  }

  // Every line, read with ReadLine (Line = std::string) or ReadLineView (std::string_view,
  // each copied before the next read).
  template <typename Line = std::string>
  std::vector<std::string> ReadAll(const std::string& bytes, std::size_t blockSize) {
    int fd = OpenFile(bytes);
    DescriptorLineReader reader(fd, blockSize);
    std::vector<std::string> lines;
    Line line = "untouched";
    while (Read(reader, line)) {
      lines.emplace_back(line);
    }
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(line, lines.empty() ? "untouched" : lines.back());
    ::close(fd);
    return lines;
  }
  static bool Read(DescriptorLineReader& reader, std::string& line) {
    return reader.ReadLine(line);
  }
  static bool Read(DescriptorLineReader& reader, std::string_view& line) {
    return reader.ReadLineView(line);
  }

  std::string dir_;
};

struct Case {
  std::string bytes;
  std::vector<std::string> lines;
};

// Every block size from one byte up puts a CR, and the LF after it, at each block edge.
TEST_F(DescriptorLineReaderTest, LinesEndAtCrWithTheLfAfterItSkippedAtEveryBlockEdge) {
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"ab\r", {"ab"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\nb\r\n", {"a\n\nb"}},
      {"\n", {"\n"}},
      {"x\r\n\n", {"x", "\n"}},
      {"long line\r\nshort\r\n\r\nend", {"long line", "short", "", "end"}},
  };
  for (std::size_t block : {1u, 2u, 3u, 4u, 5u, 64u}) {
    for (const Case& c : cases) {
      EXPECT_EQ(ReadAll(c.bytes, block), c.lines)
          << "block " << block << ", bytes \"" << c.bytes << "\"";
      EXPECT_EQ(ReadAll<std::string_view>(c.bytes, block), c.lines)
          << "views, block " << block << ", bytes \"" << c.bytes << "\"";
    }
  }
}

TEST_F(DescriptorLineReaderTest, AFileOfManyBlocksIsReadWhole) {
  std::string bytes;
  for (int i = 1; i <= 20000; ++i) {
    bytes += "line " + std::to_string(i) + "\r\n";
  }
  for (const auto& lines : {ReadAll(bytes, DescriptorLineReader::kBlockSize),
                            ReadAll<std::string_view>(bytes, DescriptorLineReader::kBlockSize)}) {
    ASSERT_EQ(lines.size(), 20000u);
    EXPECT_EQ(lines[0], "line 1");
    EXPECT_EQ(lines[7281], "line 7282");
    EXPECT_EQ(lines[19999], "line 20000");
  }
}

TEST_F(DescriptorLineReaderTest, AReadThatFailsThrows) {
  int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  DescriptorLineReader reader(fd);
  std::string line;
  EXPECT_THROW(reader.ReadLine(line), std::system_error);
  ::close(fd);
}

// A file from outside is bounded: past 64 MiB, or with more than 1 MiB between two line ends,
// the reader stops with InputTooLarge, having held no more. A file of line feeds alone is one
// line as long as the file, which its repair reads.
TEST_F(DescriptorLineReaderTest, ALineOrAFilePastItsLimitStopsTheReading) {
  constexpr off_t kMiB = 1 << 20;
  const struct {
    const char* name;
    off_t size;
    off_t every;  // a line end after every so many bytes, 0 for none
    char end;
    int lines;  // -1: line too long, -2: file too large
  } cases[] = {
      {"a gigabyte without a line end", 1024 * kMiB, 0, '\r', -1},
      {"a line of 1 MiB", kMiB + 1, kMiB + 1, '\r', 1},
      {"a line of 1 MiB and one byte", kMiB + 2, kMiB + 2, '\r', -1},
      {"64 MiB of short lines", 64 * kMiB, kMiB / 2, '\r', 128},
      {"64 MiB and one byte of short lines", 64 * kMiB + 1, kMiB / 2, '\r', -2},
      {"8 MiB of line feeds alone", 8 * kMiB, kMiB / 2, '\n', 1},
      {"2 MiB after the last line feed", 10 * kMiB + 2 * kMiB, 10 * kMiB, '\n', -1},
  };
  for (const auto& c : cases) {
    const std::string path = dir_ + "/sparse";
    ASSERT_TRUE(testing::MakeSparseFile(path, c.size, c.every, c.end)) << c.name;
    for (const bool view : {false, true}) {
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      DescriptorLineReader reader(fd);
      int lines = 0;
      try {
        std::string line;
        std::string_view shown;
        while (view ? reader.ReadLineView(shown) : reader.ReadLine(line)) {
          ++lines;
        }
      } catch (const InputTooLarge& e) {
        const std::string what = e.what();
        lines = what == "Error..Line length limit exceeded (1 MB)"  ? -1
                : what == "Error..File size limit exceeded (64 MB)" ? -2
                                                                    : -3;
      }
      EXPECT_EQ(lines, c.lines) << c.name << (view ? " (view)" : "");
      ::close(fd);
    }
  }
}

}  // namespace
}  // namespace velmar
