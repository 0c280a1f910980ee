// The CSV reader of the imports: records by the byte budget, fields by the separators and quotes.

#include "velmar/exchange/csv/csv_import.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmar {
namespace {

// The fields of one record, or "BAD" for a bad record.
std::vector<std::string> Split(const std::string& record) {
  std::vector<std::string> fields;
  int n = 0;
  if (!MySplit(record, fields, n)) {
    return {"BAD"};
  }
  EXPECT_EQ(static_cast<int>(fields.size()), n + 1) << record;
  return {fields.begin() + 1, fields.end()};
}

using Fields = std::vector<std::string>;

TEST(CsvSplitTest, SeparatorsQuotesAndBlanks) {
  const struct {
    const char* record;
    Fields fields;
  } cases[] = {
      {"a,b\tc", {"a", "b", "c"}},                      // TAB and comma mix
      {"\"a\" ,b", {"a", "b"}},                         // blanks after a closing quote
      {"\"a\"x,b", {"BAD"}},                            // text after a closing quote
      {"a\"b,c", {"BAD"}},                              // a quote inside a bare field
      {"\"\",x", {"", "x"}},                            // an empty quoted field
      {"\"a\"\"b\",c", {"a\"b", "c"}},                  // a doubled quote is one quote
      {"\"\"\"\"", {"\""}},                             //
      {"a,b,", {"a", "b", ""}},                         // a trailing separator
      {"", {""}},                                       // an empty record
      {"  a  ,  \" b, c \"  ,d ", {"a", "b, c", "d"}},  // commas survive inside quotes
      {",,", {"", "", ""}},
      {"\"open,b", {"BAD"}},  // no closing quote
      {"\"a\"\t\"b\"", {"a", "b"}},
      {"a\t\tb", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Split(c.record), c.fields) << "[" << c.record << "]";
  }
}

TEST(CsvSplitTest, FiveHundredFieldsAndNoMore) {
  std::string record = "f";
  for (int i = 2; i <= 500; ++i) {
    record += ",f";
  }
  EXPECT_EQ(Split(record).size(), 500u);
  EXPECT_THROW(Split(record + ",f"), CsvTooManyFields);
}

TEST(CsvSplitTest, GetFieldReportsItsSeparator) {
  std::string_view rest = " \"x, y\" \tnext";
  std::string delimiter;
  std::string field;
  ASSERT_TRUE(GetField(rest, delimiter, field));
  EXPECT_EQ(field, "x, y");
  EXPECT_EQ(delimiter, ",");
  EXPECT_EQ(rest, "next");
  ASSERT_TRUE(GetField(rest, delimiter, field));
  EXPECT_EQ(field, "next");
  EXPECT_EQ(delimiter, "");
  rest = "\"a\"b";
  EXPECT_FALSE(GetField(rest, delimiter, field));
  EXPECT_EQ(rest, "\"a\"b");
}

// Every record of bytes with the file's whole length as the budget.
std::vector<std::string> Records(const std::string& bytes, std::int64_t budget = -1) {
  std::istringstream in(bytes);
  CsvImport csv(in, budget < 0 ? static_cast<std::int64_t>(bytes.size()) : budget);
  std::vector<std::string> records;
  std::string record;
  while (csv.ReadRecord(record)) {
    records.push_back(record);
  }
  EXPECT_FALSE(csv.ReadRecord(record));
  return records;
}

TEST(CsvImportTest, RecordsEndAtLineFeedsAndTheLastNeedsNone) {
  using R = std::vector<std::string>;
  EXPECT_EQ(Records("h1,h2\r\n1,2\r\n"), (R{"h1,h2", "1,2"}));
  EXPECT_EQ(Records("h1,h2\r\n1,2"), (R{"h1,h2", "1,2"}));  // no LF after the last line
  EXPECT_EQ(Records("a\r\r\nb\rc\n\n"), (R{"a", "bc", ""}));
  EXPECT_EQ(Records("a\nEOF\nb\n"), (R{"a", "EOF", "b"}));  // "EOF" is a record like any
  EXPECT_EQ(Records("a\n\r"), (R{"a"}));
  EXPECT_EQ(Records(""), (R{}));
  // The byte-order mark of a spreadsheet's file goes; one later on stays.
  EXPECT_EQ(Records("\xEF\xBB\xBFStudent Number,A\n\xEF\xBB\xBFx\n"),
            (R{"Student Number,A", "\xEF\xBB\xBFx"}));
}

TEST(CsvImportTest, TheBudgetSpansRecords) {
  using R = std::vector<std::string>;
  // Bytes written after the length was taken are not read.
  EXPECT_EQ(Records("a,b\nc,d\ne,f\n", 6), (R{"a,b", "c,"}));
  // A budget longer than the file ends at its end.
  EXPECT_EQ(Records("a\nb", 100), (R{"a", "b"}));
  // Records far longer than one read block.
  const std::string longField(200000, 'x');
  EXPECT_EQ(Records(longField + "\n" + longField), (R{longField, longField}));
}

}  // namespace
}  // namespace velmar
