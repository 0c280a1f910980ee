/*
 * Tests the string helpers from common/text.h: trimming, cutting by positions that count from 1,
 * searching, replacing, splitting and joining, case mapping over single bytes, character codes and
 * blanking of control characters. Most tests are tables of inputs and expected results. Negative
 * counts and lengths, and zero start positions, are expected to throw ConversionError.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmar {
namespace {

TEST(Trim, BlanksOnly) {
  struct Case {
    const char* text;
    const char* trim;
    const char* ltrim;
    const char* rtrim;
  };
  // Only the space counts as a blank. Trimming stops at a tab, so " \tx " trims to "\tx".
  const Case cases[] = {
      {"  ab c  ", "ab c", "ab c  ", "  ab c"},
      {"\tx\t", "\tx\t", "\tx\t", "\tx\t"},
      {" \tx ", "\tx", "\tx ", " \tx"},
      {"   ", "", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.text), c.trim) << '"' << c.text << '"';
    EXPECT_EQ(LTrim(c.text), c.ltrim) << '"' << c.text << '"';
    EXPECT_EQ(RTrim(c.text), c.rtrim) << '"' << c.text << '"';
  }
}

TEST(Cuts, LeftRightMid) {
  EXPECT_EQ(Left("abcdef", 3), "abc");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Right("abcdef", 2), "ef");
  EXPECT_EQ(Right("abc", 10), "abc");
  EXPECT_EQ(Right("abc", 0), "");
  // Mid counts from 1: start 2, length 3 of "abcdef" gives "bcd". A start or length past the end
  // cuts the result short, and a start past the end gives "" rather than an error.
  EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Mid("abcdef", 1, 1), "a");
  EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
  EXPECT_EQ(Mid("abcdef", 3), "cdef");
  EXPECT_EQ(Mid("abc", 4), "");
  EXPECT_EQ(Mid("abc", 9, 2), "");
  EXPECT_EQ(Mid("abc", 2, 0), "");
}

TEST(Cuts, InvalidArgumentsAreErrors) {
  EXPECT_THROW(Left("abc", -1), ConversionError);
  EXPECT_THROW(Right("abc", -1), ConversionError);
  // A start of 0 and negative lengths throw, unlike the overlong values above, which are cut.
  EXPECT_THROW(Mid("abc", 0), ConversionError);
  EXPECT_THROW(Mid("abc", 1, -1), ConversionError);
  EXPECT_THROW(Space(-1), ConversionError);
}

TEST(InStr, PositionsCountFromOne) {
  struct Case {
    long start;
    const char* text;
    const char* find;
    long expected;
  };
  // With an empty search text the result is start while start is within the text, and 0 once it is
  // past the end. An empty text gives 0 even for an empty search.
  const Case cases[] = {
      {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {6, "abcabc", "bc", 0}, {1, "abc", "x", 0},
      {1, "abc", "", 1},      {3, "abc", "", 3},      {4, "abc", "", 0},      {1, "", "", 0},
      {1, "", "a", 0},        {1, "aB", "b", 0},  // by character code
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InStr(c.start, c.text, c.find), c.expected)
        << c.start << " \"" << c.text << "\" \"" << c.find << '"';
  }
  // The two-argument form searches from position 1: the blank in "A+ B" is at 3.
  EXPECT_EQ(InStr("A+ B", " "), 3);
  EXPECT_THROW(InStr(0, "abc", "a"), ConversionError);
}

TEST(InStrRev, LastOccurrence) {
  EXPECT_EQ(InStrRev("a/b/c.csv", "/"), 4);
  EXPECT_EQ(InStrRev("abcabc", "bc"), 5);
  // With start 5, the later "bc" at 5 ends at 6 and is skipped, leaving the one at 2.
  EXPECT_EQ(InStrRev("abcabc", "bc", 5), 2);  // the match must end by start
  EXPECT_EQ(InStrRev("abcabc", "bc", 6), 5);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_EQ(InStrRev("", "x"), 0);
  EXPECT_EQ(InStrRev("abc", "", 2), 2);
  // A start past the end of the text gives 0 instead of searching from the end.
  EXPECT_EQ(InStrRev("abc", "a", 9), 0);
  EXPECT_THROW(InStrRev("abc", "a", 0), ConversionError);
}

TEST(Replace, EveryOccurrenceOrACount) {
  struct Case {
    const char* text;
    const char* find;
    const char* with;
    long count;
    const char* expected;
  };
  // A count of -1 replaces every match; a positive count replaces only that many from the left,
  // and 0 replaces none.
  const Case cases[] = {
      {"a,b,,c", ",", ";", -1, "a;b;;c"},
      {"a,b,,c", ",", "", -1, "abc"},
      {"a,b,,c", ",", ";", 2, "a;b;,c"},
      {"a,b", ",", ";", 0, "a,b"},
      {"aaa", "aa", "b", -1, "ba"},  // left to right, no overlaps
      {"abc", "", "x", -1, "abc"},
      {"\r\n\r\n", "\r\n", "\n", -1, "\n\n"},
      {"", "a", "b", -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Replace(c.text, c.find, c.with, c.count), c.expected) << c.text;
  }
}

TEST(Split, KeepsEmptyFields) {
  struct Case {
    const char* text;
    const char* delimiter;
    std::vector<std::string> expected;
  };
  // An empty text gives no fields, while a lone delimiter gives two empty ones. An empty delimiter
  // returns the whole text as one field.
  const Case cases[] = {
      {"", ",", {}},
      {"a", ",", {"a"}},
      {",", ",", {"", ""}},
      {"a,,b,", ",", {"a", "", "b", ""}},
      {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
      {"a b", "", {"a b"}},
      {"09 A x", " ", {"09", "A", "x"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Split(c.text, c.delimiter), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(Split("x y"), (std::vector<std::string>{"x", "y"}));
}

TEST(Join, IsTheInverseOfSplit) {
  for (const char* text : {"a,,b,", ",", "abc", "a,b"}) {
    EXPECT_EQ(Join(Split(text, ","), ","), text);
  }
  EXPECT_EQ(Join({"a", "b"}), "a b");
  EXPECT_EQ(Join({}, ","), "");
}

TEST(Case, CodePage1252Letters) {
  EXPECT_EQ(UCase("abc xyz 09+"), "ABC XYZ 09+");
  EXPECT_EQ(LCase("ABC XYZ 09+"), "abc xyz 09+");
  // é/É, ü/Ü, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ; ß, µ and ÷/× have no other case.
  const std::string lower = "\xE9\xFC\x9A\x9C\x9E\xFF";
  const std::string upper = "\xC9\xDC\x8A\x8C\x8E\x9F";
  EXPECT_EQ(UCase(lower), upper);
  EXPECT_EQ(LCase(upper), lower);
  const std::string caseless = "\xDF\xB5\xF7\xD7";
  EXPECT_EQ(UCase(caseless), caseless);
  EXPECT_EQ(LCase(caseless), caseless);
}

TEST(Case, RoundTripsEveryLetter) {
  // For each byte, any change one mapping makes must be undone by the other. Bytes with no other
  // case are left out because both mappings give them back unchanged.
  for (int c = 0; c < 256; ++c) {
    std::string s = Chr(c);
    std::string u = UCase(s);
    std::string l = LCase(s);
    if (u != s) {
      EXPECT_EQ(LCase(u), s) << c;
    }
    if (l != s) {
      EXPECT_EQ(UCase(l), s) << c;
    }
  }
}

TEST(Codes, ChrAscAndSpace) {
  // Chr and Asc must be inverse for every byte value 0 to 255, and Chr must always give one byte.
  for (int c = 0; c < 256; ++c) {
    ASSERT_EQ(Chr(c).size(), 1u);
    EXPECT_EQ(Asc(Chr(c)), c);
  }
  // Asc reads only the first byte and returns it unsigned, so 0xE9 stays 233.
  EXPECT_EQ(Asc("AB"), 65);
  EXPECT_EQ(Asc("\xE9"), 0xE9);
  EXPECT_THROW(Asc(""), ConversionError);
  EXPECT_THROW(Chr(256), ConversionError);
  EXPECT_THROW(Chr(-1), ConversionError);
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
}

TEST(ControlCharacters, EachRunBecomesOneBlank) {
  struct Case {
    std::string text;
    bool has;
    std::string blanked;
  } cases[] = {
      {"Math 101", false, "Math 101"},
      {"\xE9l\xE8ve \xA0x", false, "\xE9l\xE8ve \xA0x"},  // letters and the no-break blank
      {"09 A\r\nMATH", true, "09 A MATH"},
      {"a|\x01|b", true, "a| |b"},  // no "||" forms
      {"\tx\x7F", true, " x "},
      {"x\x81\x8D\x8F\x90\x9Dy", true, "x y"},
      {std::string("a\0b", 3), true, "a b"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasControlCharacter(c.text), c.has) << c.text;
    EXPECT_EQ(BlankControlCharacters(c.text), c.blanked) << c.text;
  }
}

}  // namespace
}  // namespace velmar
