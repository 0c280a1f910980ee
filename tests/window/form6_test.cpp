// The posting-options dialog driven through its procedures.

#include <gtest/gtest.h>

#include <string>

#include "velmar/reports/posting_options_answer.h"
#include "velmar/window/posting_options/form6.h"

namespace velmar {
namespace {

// A freshly constructed form, before Form_Load runs, already has its fixed, centred frame and both
// boxes unchecked. OK is a lone Command1, so Find for index 1 gives null and there is no Cancel
// button.
TEST(Form6Test, ShowsBothBoxesUncheckedUnderItsFrame) {
  Form6 f;
  EXPECT_EQ(f.caption, "Velmar System");
  EXPECT_TRUE(f.fixedSize);
  EXPECT_TRUE(f.closeBox);
  EXPECT_TRUE(f.centreOnOwner);
  EXPECT_EQ(f.Ctl("Frame1").caption, "Grade Posting and E-Mail Options");
  EXPECT_EQ(f.Ctl("Check1", 0).caption, "Substitute \"F\" when grade is less than 50%");
  EXPECT_EQ(f.Ctl("Check1", 1).caption, "Omit grade column summary statistics");
  EXPECT_EQ(f.Ctl("Check1", 0).value, 0);
  EXPECT_EQ(f.Ctl("Check1", 1).value, 0);
  EXPECT_EQ(f.Ctl("Command1").caption, "OK");
  EXPECT_EQ(f.Find("Command1", 1), nullptr);  // no Cancel
}

TEST(Form6Test, OkAnswersTheBoxesAndCloses) {
  struct Case {
    int substitute;
    int omit;
    const char* answer;
  };
  // Each box answers 6 when checked and 7 when not, substitute first and omit second, each with a
  // leading space. For example {1, 0} gives " 6, 7".
  const Case cases[] = {{1, 1, " 6, 6"}, {1, 0, " 6, 7"}, {0, 1, " 7, 6"}, {0, 0, " 7, 7"}};
  for (const Case& c : cases) {
    Form6 f;
    // The tag is cleared first, so the answer checked below must have been written by the OK
    // click.
    f.tag = "";
    f.Form_Load();
    if (c.substitute)
      f.SetValue(f.Ctl("Check1", 0), 1);
    if (c.omit)
      f.SetValue(f.Ctl("Check1", 1), 1);
    // kNoIndex because Command1 is a single control, not an array element.
    f.Click("Command1", kNoIndex);
    EXPECT_EQ(f.tag, c.answer);
    // TakeRequests hands over the pending host requests; the click must have asked the host to
    // unload the dialog.
    EXPECT_TRUE(f.TakeRequests().unloadRequested);
  }
}

TEST(Form6Test, TheCloseBoxAnswersLikeOk) {
  Form6 f;
  f.tag = "";
  f.SetValue(f.Ctl("Check1", 0), 1);
  int cancel = 0;
  // kControlMenu is the close box. cancel stays 0, so the close goes ahead and the tag is written
  // from the boxes as they stand: box 0 checked gives " 6, 7".
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(f.tag, " 6, 7");
  // A box changed after OK is still what the closing answer says.
  f.Click("Command1", kNoIndex);
  f.SetValue(f.Ctl("Check1", 0), 0);
  // An unload from code rewrites the tag again, so the box cleared after OK turns " 6, 7" into "
  // 7, 7".
  f.Form_QueryUnload(cancel, UnloadMode::kCode);
  EXPECT_EQ(f.tag, " 7, 7");
}

}  // namespace
}  // namespace velmar
