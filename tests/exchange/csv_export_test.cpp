// The CSV and WebCT export texts.

#include "velmar/exchange/csv_export.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmar {
namespace {

TEST(CsvExportTest, WebctUserIds) {
  const struct {
    const char* email;
    const char* id;
  } cases[] = {
      {"jdoe@x.ca", "jdoe"}, {"@x.ca", "Missing_UserId_123"},  {"", "Missing_UserId_123"},
      {"a@b@c", "a"},        {"nobody", "Missing_UserId_123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebctUserId(c.email, "123"), c.id) << c.email;
  }
}

TEST(CsvExportTest, QuotesAreDoubledInTheCsvFile) {
  EXPECT_EQ(CsvQuoted("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(CsvQuoted(""), "\"\"");
  EXPECT_EQ(CsvQuoted("x, y"), "\"x, y\"");
}

std::unique_ptr<Gradebook> TwoStudents() {
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = 2;
  const char* info[3][8] = {{},
                            {"", "Doe", "Jane", "111", "BSC", "*A1", "", "jdoe@x.ca"},
                            {"", "O\"Neil", "Sam", "222", "", "B2", "WDN", ""}};
  for (int r = 1; r <= 2; ++r) {
    for (int s = 1; s <= kNumInfoSlots; ++s) {
      book->StudentInfo[r][s] = info[r][s];
    }
  }
  for (int c = 1; c <= kNumColumns; ++c) {
    book->ColHeaders[HeaderRow::Title][c] = "T" + std::to_string(c);
  }
  book->ColHeaders[HeaderRow::Title][2] = "Quiz \"2\"";
  book->Grades[1][1] = "78.50";
  book->Grades[2][2] = "NGR";
  return book;
}

TEST(CsvExportTest, EveryStudentAndAllFiftyTwoColumns) {
  const auto book = TwoStudents();
  std::string header =
      "\"Last Name\",\"Given Name\",\"Student Number\",\"Career Codes\",\"Sec\",\"Status\","
      "\"E-mail\",\"T1\",\"Quiz \"\"2\"\"\"";
  for (int c = 3; c <= 52; ++c) {
    header += ",\"T" + std::to_string(c) + "\"";
  }
  std::string empties;
  for (int c = 3; c <= 52; ++c) {
    empties += ",\"\"";
  }
  const std::string expected = header + "\r\n" +
                               "\"Doe\",\"Jane\",\"111\",\"BSC\",\"*A1\",\"\",\"jdoe@x.ca\","
                               "\"78.50\",\"\"" +
                               empties + "\r\n" +
                               "\"O\"\"Neil\",\"Sam\",\"222\",\"\",\"B2\",\"WDN\",\"\",\"\","
                               "\"NGR\"" +
                               empties + "\r\n";
  EXPECT_EQ(CsvExportText(*book), expected);
}

TEST(CsvExportTest, TheWebctFileHasTheChosenColumnsAsTheyAre) {
  const auto book = TwoStudents();
  EXPECT_EQ(WebctExportText(*book, {1, 2}),
            "\"User Id\",\"T1\",\"Quiz \"2\"\"\r\n"
            "\"jdoe\",\"78.50\",\"\"\r\n"
            "\"Missing_UserId_222\",\"\",\"NGR\"\r\n");
}

}  // namespace
}  // namespace velmar
