/*
 * Tests CareerCodesProfile, which turns the career codes of a Gradebook into a tab-separated text
 * table. Each row holds a code, its count and its percentage of all students, and the rows are
 * preceded by kHead. BookWithCodes puts one code per student row. Each case checks the table text
 * and that the exceeded flag stays clear, and a separate test checks what happens past one hundred
 * distinct codes.
 */
#include "velmar/calc/statistics/career_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

// The header that every non-empty table starts with; when no student has a code, the expected
// table is the empty string with no header.
const std::string kHead = "Career Codes\tCount\tPercentage\r\n\r\n";

// Student rows are filled from index 1, so code r lands in StudentInfo row r + 1 and NumStudents
// equals the number of codes.
Gradebook BookWithCodes(const std::vector<std::string>& codes) {
  Gradebook book;
  book.NumStudents = static_cast<int>(codes.size());
  for (std::size_t r = 0; r < codes.size(); ++r) {
    book.StudentInfo[r + 1][Slot::CareerCodes] = codes[r];
  }
  return book;
}

std::vector<std::string> Times(int n, const std::string& code) {
  return std::vector<std::string>(static_cast<std::size_t>(n), code);
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST(CareerProfileTest, Tables) {
  struct Case {
    const char* what;
    std::vector<std::string> codes;
    std::string table;
  };
  // Percentages are of all students and rounded, with halves rounding up: 5 of 12 is 41.67 and
  // gives 42%, 1 of 12 is 8.33 and gives 8%, 1 of 8 is 12.5 and gives 13%; " ba " stays a separate
  // code from "BA".
  const std::vector<Case> cases = {
      {"equal counts: descending text order", Join({Times(20, "BA"), Times(20, "BSC")}),
       kHead + "BSC\t20\t50%\r\nBA\t20\t50%\r\n"},
      {"shares of all students, also those without a code", Join({Times(10, ""), Times(30, "BA")}),
       kHead + "BA\t30\t75%\r\n"},
      {"higher counts first; codes exact and untrimmed",
       Join({Times(3, "BSC"), Times(3, ""), Times(5, "BA"), {" ba "}}),
       kHead + "BA\t5\t42%\r\nBSC\t3\t25%\r\n ba \t1\t8%\r\n"},
      {"a half percent rounds up", Join({{"X"}, Times(7, "Y")}),
       kHead + "Y\t7\t88%\r\nX\t1\t13%\r\n"},
      {"no codes", Join({Times(5, "")}), ""},
      {"no students", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CareerProfile profile = CareerCodesProfile(BookWithCodes(c.codes));
    EXPECT_FALSE(profile.exceeded);
    EXPECT_EQ(profile.table, c.table);
  }
}

// 101 distinct codes C1001 to C1101 set exceeded, and only the first 100 are counted; each of the
// 102 students gives 1 of 102, about 0.98, listed as 1% in descending text order.
TEST(CareerProfileTest, TheHundredAndFirstCodeStopsTheCount) {
  std::vector<std::string> codes;
  for (int k = 1; k <= 101; ++k) {
    codes.push_back("C" + std::to_string(1000 + k));
  }
  codes.push_back("C1001");  // after the 101st: not counted
  const CareerProfile profile = CareerCodesProfile(BookWithCodes(codes));
  EXPECT_TRUE(profile.exceeded);
  std::string table = kHead;
  for (int k = 100; k >= 1; --k) {
    table += "C" + std::to_string(1000 + k) + "\t1\t1%\r\n";
  }
  EXPECT_EQ(profile.table, table);
}

}  // namespace
}  // namespace velmar
