#include "common/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar {
namespace {

TEST(CodePage, EveryByteRoundTrips) {
  std::string all;
  for (int c = 0; c < 256; ++c) {
    all += static_cast<char>(c);
  }
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(c))), c) << c;
  }
}

TEST(CodePage, KnownCharacters) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  };
  const Case cases[] = {
      {"A", "A"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x92", "\xE2\x80\x99"},  // right single quotation mark
      {"\x96", "\xE2\x80\x93"},  // en dash
      {"\x9F", "\xC5\xB8"},      // Y diaeresis
      {"\xA0", "\xC2\xA0"},      // no-break space
      {"\xE9", "\xC3\xA9"},      // e acute
      {"\xFF", "\xC3\xBF"},      // y diaeresis
      {"\x81", "\xC2\x81"},      // undefined in 1252: its C1 control
      {"caf\xE9\r\n", "caf\xC3\xA9\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
  }
}

TEST(CodePage, WhatCannotBeHeldBecomesAQuestionMark) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"\xE2\x82\xAC\xE4\xB8\xAD", "\x80?"},  // euro, then a CJK character
      {"\xF0\x9F\x98\x80!", "?!"},            // an emoji
      {"\xC2\x80", "?"},                      // U+0080 has no byte in 1252
      {"a\xC3", "a?"},                        // cut-off sequence
      {"\x80x", "?x"},                        // stray continuation byte
      {"\xC0\xAF", "??"},                     // overlong form of "/"
      {"\xED\xA0\x80", "???"},                // surrogate
      {"\xC3(", "?("},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
  EXPECT_EQ(UnicodeToCp1252(0x4E2D), -1);
}

}  // namespace
}  // namespace velmar
