/*
 * Checks the grade code table against its descriptions, how NGRboolean sorts cell text into
 * non-grades and grades, which characters Noblanks removes, and how NumberToLetter names columns.
 * Each test walks a table of cases and tags any failure with the input that caused it.
 */
#include "velmar/model/grade_codes.h"

#include <gtest/gtest.h>

#include "velmar/model/column_letters.h"
#include "velmar/model/noblanks.h"

namespace velmar {
namespace {

TEST(GradeCodes, TableMatchesDescriptions) {
  // Fifteen expected entries with the empty code at index 0, so NumCodes is the highest index and
  // not a count; the loop below runs from 0 to 14 inclusive.
  const char* codes[] = {"",    "NGR", "INC", "IPR", "SPC",  "AUD",  "FAIL", "PASS",
                         "SAT", "COM", "HON", "SPR", "XTRA", "EXCU", "NGZ"};
  ASSERT_EQ(NumCodes, 14);
  for (int k = 0; k <= NumCodes; ++k) {
    EXPECT_EQ(GradeCodes[k], codes[k]) << k;
    // Each description must begin with its own code; for index 0 the code is empty, so only the
    // table entry itself is compared.
    EXPECT_EQ(CodeDescriptions[k].substr(0, GradeCodes[k].size()), GradeCodes[k]) << k;
  }
  EXPECT_EQ(CodeDescriptions[14], "NGZ (No Grade Zero-VLM code)");
  EXPECT_EQ(GradeCodes[14], CodeNGZ);
  EXPECT_EQ(GradeCodes[1], CodeNGR);
  EXPECT_EQ(GradeCodes[13], CodeEXCU);
}

// The cases show that only space characters around a code are ignored, and only exact upper-case
// codes from the table count. NGZ counts as a grade even though it is in the table, and tabs,
// inner spaces, lower case and numbers all count as grades too.
TEST(GradeCodes, NGRboolean) {
  const struct {
    const char* text;
    bool nonGrade;
  } cases[] = {
      {"", true},         {"   ", true},  {" NGR ", true},  {"NGR", true},    {"INC", true},
      {"IPR", true},      {"SPC", true},  {"AUD", true},    {"FAIL", true},   {"PASS", true},
      {"SAT", true},      {"COM", true},  {"HON", true},    {"SPR", true},    {"XTRA", true},
      {"EXCU", true},     {"NGZ", false}, {"ngr", false},   {"Ngr", false},   {"Fail", false},
      {"A+", false},      {"F", false},   {"85", false},    {" 0", false},    {"9NGR", false},
      {"-5", false},      {".5", false},  {"\tNGR", false}, {"NGR\t", false}, {"N GR", false},
      {"NGR NGR", false}, {"\t", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NGRboolean(c.text), c.nonGrade) << "\"" << c.text << "\"";
  }
}

TEST(GradeCodes, Noblanks) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""}, {"   ", ""}, {" a b  c ", "abc"}, {"a\tb\r\nc", "a\tb\r\nc"}, {"\xa0x", "\xa0x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Noblanks(c.in), c.out) << c.in;
  }
}

TEST(ColumnLetters, NumberToLetter) {
  const struct {
    int column;
    const char* letters;
  } cases[] = {{1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {51, "AY"}, {52, "AZ"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToLetter(c.column), c.letters) << c.column;
  }
}

}  // namespace
}  // namespace velmar
