/*
 * Tests line splitting, reading files and building CRLF output. The SplitLines table fixes the
 * rule that CR or CRLF ends a line while a lone LF stays in the text. LineReader must give the
 * same lines one call at a time. AppendLine and NumberItem build text that SplitLines reads back
 * unchanged. The disk fixture writes bytes in binary mode and expects ReadFileBytes and ReadLines
 * to return them without decoding, and to throw TextFileError for a missing file or a folder.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmar {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, EndsAtCrOrCrLf) {
  struct Case {
    std::string bytes;
    Lines expected;
  };
  // A final line end adds no empty line: "a\r\nb\r\n" gives two lines. "\r\r\n" gives two empty
  // lines, because the first CR ends one line and the CRLF ends the next.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // a last line without an end
      {"a\rb\r", {"a", "b"}},
      {"a\nb\r\nc", {"a\nb", "c"}},  // a lone LF stays in the line
      {"\n", {"\n"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"\r\r\n", {"", ""}},
      {"a\r\n\nb", {"a", "\nb"}},
      {"x\r\n\r", {"x", ""}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLines(c.bytes), c.expected);
  }
}

TEST(LineReader, ReadsOneLineAtATime) {
  LineReader reader("one\r\ntwo\rthree");
  std::string line = "untouched";
  EXPECT_FALSE(reader.AtEnd());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "two");
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "three");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_EQ(line, "three");
}

TEST(Writing, LinesEndInCrLfAndNumberItemsInABlank) {
  std::string out;
  AppendLine(out, "Career Codes");
  AppendLine(out);
  // NumberItem(4) must give " 4 ". A non-negative number gets a leading blank and every number
  // gets a trailing one, as the -2.5 and 0.5f cases below also show.
  AppendLine(out, "cols=" + NumberItem(4) + "width=100%>");
  EXPECT_EQ(out, "Career Codes\r\n\r\ncols= 4 width=100%>\r\n");
  EXPECT_EQ(NumberItem(-2.5), "-2.5 ");
  EXPECT_EQ(NumberItem(0.5f), " .5 ");
  EXPECT_EQ(SplitLines(out), (Lines{"Career Codes", "", "cols= 4 width=100%>"}));
}

class TextFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test runs in separate processes from sharing a folder.
    dir_ =
        std::filesystem::temp_directory_path() / ("velmar_text_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(TextFileOnDisk, ReadsBytesAndLinesUnchanged) {
  // Bytes above 127, a lone LF inside a line and a last line without an end check that nothing is
  // decoded or translated.
  const std::string bytes = "caf\xE9\r\nB+\nx\r\n\x80";
  const auto path = dir_ / "lines.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(ReadLines(path), (Lines{"caf\xE9", "B+\nx", "\x80"}));
}

TEST_F(TextFileOnDisk, MissingFileOrFolderIsAnError) {
  EXPECT_THROW(ReadLines(dir_ / "missing.txt"), TextFileError);
  EXPECT_THROW(ReadFileBytes(dir_), TextFileError);
}

}  // namespace
}  // namespace velmar
