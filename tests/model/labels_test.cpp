/*
 * Checks the fixed label and message texts, by index and by exact content.
 */
#include "velmar/model/labels.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

// StatLabels is indexed from 1. Each of its 20 entries is its start text padded with spaces to ten
// characters, e.g. "Mean:" followed by five spaces.
TEST(Labels, StatLabelsAreTenCharactersInOrder) {
  const char* starts[] = {
      "Title:",  "Perfect:", "Weight:",  "Formula:", "Column:",   "Mean:",    "St. Dev:",
      "Median:", "Mode:",    "Minimum:", "Maximum:", "Skewness:", "Missing:", "N used:",
      "A+:",     "A:",       "B:",       "C:",       "D:",        "F:"};
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(StatLabels[k].size(), 10u) << k;
    std::string start = starts[k - 1];
    EXPECT_EQ(StatLabels[k], start + std::string(10 - start.size(), ' ')) << k;
  }
}

// StatNames, StudentHeadings and GraphNames are checked at single indexes; GradeFormat is compared
// as a C string.
TEST(Labels, FixedTexts) {
  EXPECT_EQ(StatNames[2], "Standard Deviation");
  EXPECT_EQ(StatNames[8], "Missing(NGR)");
  EXPECT_EQ(StatNames[9], "N of Statistics");
  EXPECT_EQ(StudentHeadings[4], "Career Codes");
  EXPECT_EQ(StudentHeadings[7], "E-mail");
  EXPECT_EQ(GraphNames[3], "Frequency Chart");
  EXPECT_STREQ(GradeFormat, "###0.00");
  EXPECT_EQ(FormulaColumnWarning,
            "Warning .. This column is created by a formula\r\n"
            "and manual edits are not permitted. Use the\r\n"
            "Clear Formula command found in the Edit\r\n"
            "Menu if you wish to edit this column");
}

}  // namespace
}  // namespace velmar
