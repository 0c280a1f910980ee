// The column headers on the clipboard and their three-digit character codes.

#include "velmar/model/headers_clipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "common/text.h"

namespace velmar {
namespace {

// Encoding with "E" writes each byte as three decimal digits of its unsigned value, e.g. "A1"
// becomes "065" then "049", and a byte above 127 gives its 128 to 255 code. "D" reverses this, and
// an unknown mode gives an empty string.
TEST(StringToAsciiTest, EncodeAndDecode) {
  const struct {
    const char* text;
    const char* codes;
  } cases[] = {
      {"A1", "065049"},
      {"AB", "065066"},
      {"", ""},
      {"\xE9", "233"},  // é
      {"\x80", "128"},  // €
      {"a,\" b", "097044034032098"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToASCII("E", c.text), c.codes) << c.text;
    EXPECT_EQ(StringToASCII("D", c.codes), c.text) << c.codes;
  }
  EXPECT_EQ(StringToASCII("X", "A1"), "");
  // Decoding throws invalid_argument for a group above 255 or for a group with a non-digit.
  EXPECT_THROW(StringToASCII("D", "256"), std::invalid_argument);
  EXPECT_THROW(StringToASCII("D", "06x"), std::invalid_argument);
}

// The headers test the encoding's edge cases: spaces at both ends, a comma and quotes in column 1,
// an empty weight in column 3, and high bytes in column 52.
std::unique_ptr<Gradebook> Headed() {
  auto book = std::make_unique<Gradebook>();
  for (int k = 1; k <= kNumColumns; ++k) {
    book->ColHeaders[HeaderRow::Title][k] = "Title " + std::to_string(k);
    book->ColHeaders[HeaderRow::Perfect][k] = "perfect";
    book->ColHeaders[HeaderRow::Weight][k] = "weight";
    book->ColHeaders[HeaderRow::Formula][k] = "formula";
  }
  book->ColHeaders[HeaderRow::Title][1] = " Quiz, \"one\" ";
  book->ColHeaders[HeaderRow::Perfect][1] = "20";
  book->ColHeaders[HeaderRow::Weight][3] = "";
  book->ColHeaders[HeaderRow::Formula][5] = "(A+B)/2";
  book->ColHeaders[HeaderRow::Title][52] = "caf\xE9 \x80";
  return book;
}

// There are 263 pieces: the begin line, then five lines per column (title, perfect, weight,
// formula, and the two-digit column number), then the end line, then an empty piece after the
// final CR LF. Column k starts at piece 1 + 5(k - 1), so column 3's weight is piece 13 and column
// 52's number is piece 260.
TEST(HeadersClipboardTest, TheTextLineByLine) {
  const std::string text = ColumnHeadersClipboardText(*Headed());
  const auto pieces = Split(text, "\r\n");
  ASSERT_EQ(pieces.size(), 263u);
  EXPECT_EQ(pieces[0], StringToASCII("E", "begin colheaders"));
  EXPECT_EQ(pieces[1], StringToASCII("E", " Quiz, \"one\" "));
  EXPECT_EQ(pieces[2], "050048");    // "20"
  EXPECT_EQ(pieces[5], "048049");    // "01"
  EXPECT_EQ(pieces[13], "");         // the empty weight of column 3
  EXPECT_EQ(pieces[260], "053050");  // "52"
  EXPECT_EQ(pieces[261], StringToASCII("E", "end colheaders"));
  EXPECT_EQ(pieces[262], "");
}

TEST(HeadersClipboardTest, ARoundTripRestoresEveryHeader) {
  const auto book = Headed();
  const auto pasted = ReadColumnHeadersClipboard(ColumnHeadersClipboardText(*book));
  ASSERT_TRUE(pasted);
  for (int k = 1; k <= kNumColumns; ++k) {
    for (int row = HeaderRow::Title; row <= HeaderRow::Formula; ++row) {
      EXPECT_EQ((*pasted)[row][k], book->ColHeaders[row][k]) << row << "," << k;
    }
  }
}

// A paste is refused when the piece count is not 263, a column number does not match its place,
// the begin line differs, or a code group is over 255 or holds a letter.
TEST(HeadersClipboardTest, DamagedTextsAreRefused) {
  const std::string good = ColumnHeadersClipboardText(*Headed());
  auto pieces = Split(good, "\r\n");
  auto joined = [](std::vector<std::string> p) { return Join(p, "\r\n"); };

  auto fewer = pieces;
  // Piece 7 is column 2's perfect score.
  fewer.erase(fewer.begin() + 7);  // 262 pieces
  auto more = pieces;
  more.push_back("");  // 264 pieces
  auto renumbered = pieces;
  renumbered[10] = StringToASCII("E", "03");  // the number of column 2
  auto noBegin = pieces;
  noBegin[0] = StringToASCII("E", "begin colheader");
  auto badCode = pieces;
  badCode[6] = "256065";  // a title group above 255
  auto letters = pieces;
  letters[6] = "06a";

  for (const auto& damaged : {fewer, more, renumbered, noBegin, badCode, letters}) {
    EXPECT_FALSE(ReadColumnHeadersClipboard(joined(damaged)));
  }
  // An edited title that keeps every check is taken as decoded.
  auto edited = pieces;
  edited[6] = StringToASCII("E", "Lab");
  const auto pasted = ReadColumnHeadersClipboard(joined(edited));
  ASSERT_TRUE(pasted);
  EXPECT_EQ((*pasted)[HeaderRow::Title][2], "Lab");
}

}  // namespace
}  // namespace velmar
