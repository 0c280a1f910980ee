// The posting-options answer: what the dialog writes and what its callers read back.

#include <gtest/gtest.h>

#include <string>

#include "velmar/reports/posting_options_answer.h"

namespace velmar {
namespace {

// A true flag writes 6 and a false flag writes 7, and each number keeps a leading blank, as in "
// 6, 7". Reading the answer back gives the same two values.
TEST(PostingOptionsAnswerTest, TheFourAnswersKeepStrBlanksAndReadBack) {
  struct Case {
    bool substitute;
    bool omit;
    const char* answer;
    int substituteF;
    int omitStats;
  };
  const Case cases[] = {
      {true, true, " 6, 6", 6, 6},
      {true, false, " 6, 7", 6, 7},
      {false, true, " 7, 6", 7, 6},
      {false, false, " 7, 7", 7, 7},
  };
  for (const Case& c : cases) {
    const std::string answer = PostingOptionsAnswer(c.substitute, c.omit);
    EXPECT_EQ(answer, c.answer);
    const PostingOptionsChoice choice = ReadPostingOptionsAnswer(answer);
    EXPECT_EQ(choice.SubstituteF, c.substituteF) << c.answer;
    EXPECT_EQ(choice.OmitStats, c.omitStats) << c.answer;
  }
}

// A missing part falls back to 7 (no). Parsing does not need the leading blanks ("6,6"), ignores a
// third part, and treats any first value other than 6, such as 99999999, as 7.
TEST(PostingOptionsAnswerTest, AnAnswerWithoutItsTwoPartsMeansNo) {
  struct Case {
    const char* tag;
    int substituteF;
    int omitStats;
  };
  const Case cases[] = {
      {"", 7, 7}, {" 6", 7, 7}, {"6,6", 6, 6}, {" 6, 6, 7", 6, 6}, {"99999999, 6", 7, 6},
  };
  for (const Case& c : cases) {
    const PostingOptionsChoice choice = ReadPostingOptionsAnswer(c.tag);
    EXPECT_EQ(choice.SubstituteF, c.substituteF) << c.tag;
    EXPECT_EQ(choice.OmitStats, c.omitStats) << c.tag;
  }
}

}  // namespace
}  // namespace velmar
