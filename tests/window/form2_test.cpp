/*
 * Runs the real Form2 through Form2Session for layout checks and for the answer that OK or Cancel
 * leaves in the form's tag. The overlap test places each control on the form by adding the offsets
 * of its containers and compares every pair that shows. The answer test scripts a fresh ScriptedUi
 * per case, with the rules prompt first and then each expected message in order, loads the
 * request, runs the case's clicks, then checks the tag and that every scripted exchange happened.
 * An answer is the first input column's number, p, the output column's number (52 for a column
 * choice), any m and s values, then | and the formula.
 */
#include "velmar/window/formula_builder/form2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/fake/scripted_ui.h"
#include "window/form2_driver.h"

namespace velmar {
namespace {

// One message a case expects, matched on text, style and title.
struct Expected {
  const char* text;
  int style;
  const char* title;
};

constexpr const char* kVlmTools = "VLM Tools";

// What OK (or Cancel) answers after the clicks and typing; a refused OK keeps the dialog open
// with "CANCEL" in Tag.
struct AnswerCase {
  const char* name;
  const char* request;
  // The clicks and typing; it may assert along the way and press OK or Cancel more than once.
  std::function<void(Form2Session&)> act;
  const char* answer;
  // Whether the last press asked for the unload.
  bool unloaded;
  // Messages in the order they must appear, each answered OK.
  std::vector<Expected> messages;
  // The answer to the weight-shift rules prompt, asked before any message.
  const char* rules = nullptr;
};

TEST(Form2Test, EveryOptionFrameLiesAboveTheFormulaRow) {
  // No close box; the formula row stays at 2640 under whichever frame shows.
  for (const char* request : {"-1|Letters", "-1|Pass/Fail", "-1|Final", "-1|Rank"}) {
    ScriptedUi ui;
    Form2Session s(ui, request);
    EXPECT_FALSE(s.form.closeBox) << request;
    const Control& formula = s.form.Ctl("Text5");
    for (const char* name : {"Frame2", "Frame3", "Frame5"}) {
      const Control& frame = s.form.Ctl(name);
      EXPECT_EQ(frame.top, 2040) << name;
      // Each frame, shown or not, ends no lower than Label7's top.
      EXPECT_LE(frame.top + frame.height, s.form.Ctl("Label7").top) << request << " " << name;
    }
    if (std::string(request) != "-1|Final") {
      EXPECT_EQ(formula.top, 2640) << request;
    }
    // At least 120 twips separate the formula box from the OK button.
    EXPECT_LE(formula.top + formula.height, s.form.Ctl("Command2", 0).top - 120) << request;
  }
}

struct Box {
  double left, top, right, bottom;
};

// Where a control lies on the form, in twips.
Box Place(const Control& c) {
  // Adds the left and top of each enclosing container to the control's own rectangle, so nested
  // frames add up.
  Box box{c.left, c.top, c.left + c.width, c.top + c.height};
  for (const Control* in = c.container; in != nullptr; in = in->container) {
    box.left += in->left;
    box.right += in->left;
    box.top += in->top;
    box.bottom += in->top;
  }
  return box;
}

bool Shown(const Control& c) {
  // A control counts as shown only when it and each container up its chain are visible.
  for (const Control* in = &c; in != nullptr; in = in->container) {
    if (!in->visible) {
      return false;
    }
  }
  return true;
}

bool Inside(const Control& inner, const Control& outer) {
  // Starts from the parent, so a control is not inside itself.
  for (const Control* in = inner.container; in != nullptr; in = in->container) {
    if (in == &outer) {
      return true;
    }
  }
  return false;
}

// Nothing shown may cover anything else shown, in any layout: the IF boxes alone lie over their
// lists, on purpose, and the bordered column labels share their one-pixel borders (255 twips
// square, 240 apart).
TEST(Form2Test, NoControlCoversAnotherInAnyLayout) {
  for (const char* request : {"Select",        "SSelect",         "PMCorr",
                              "tTest",         "-1|TransSpecify", "-1|NormalizeSpecify",
                              "-1|BestAve",    "-1|Best",         "-1|Final",
                              "-1|Term",       "-1|EAver",        "-1|Rank",
                              "-1|Percentile", "-1|Percentage",   "-1|Letters",
                              "-1|Pass/Fail",  "-1|Round",        "-1|Bump",
                              "-1|IfThenElse", "-1|Equation"}) {
    ScriptedUi ui;
    Form2Session s(ui, request);
    std::vector<const Control*> shown;
    for (const auto& c : s.form.Controls()) {
      if (Shown(*c)) {
        shown.push_back(c.get());
      }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Control& a = *shown[i];
        const Control& b = *shown[j];
        // A control always overlaps its container, and each IF box lies over its own list, so
        // these pairs are skipped.
        if (Inside(a, b) || Inside(b, a) ||
            (a.name == "Text1" && b.name == "List2" && a.index == b.index) ||
            (a.name == "List2" && b.name == "Text1" && a.index == b.index)) {
          continue;
        }
        const Box p = Place(a);
        const Box q = Place(b);
        // Labels 255 wide placed 240 apart overlap by 255 - 240 = 15 twips, which this allowance
        // lets pass; anything wider counts as covering.
        constexpr double kSharedBorder = 15;
        const bool overlap =
            std::min(p.right, q.right) - std::max(p.left, q.left) > kSharedBorder &&
            std::min(p.bottom, q.bottom) - std::max(p.top, q.top) > kSharedBorder;
        EXPECT_FALSE(overlap) << request << ": " << a.name << "(" << a.index << ") and " << b.name
                              << "(" << b.index << ")";
      }
    }
  }
}

TEST(Form2Test, AnswersAndRefusals) {
  const Expected forward{kForwardReferences, 48, kVlmTools};
  const Expected specify{kSpecifyWorkingColumns, 32, kVlmTools};
  const Expected badName{kBadVariableName, 48, kVlmTools};
  const Expected meanSd{kMeanSdRequired, 32, kVlmTools};
  const std::vector<AnswerCase> cases = {
      {"cancel with a preset output",
       " 5|Final",
       [](Form2Session& s) {
         // The preset 5 already chose E; Cancel answers CANCEL and unloads.
         EXPECT_EQ(s.Outputs(), "E");
         EXPECT_TRUE(s.Cancel());
       },
       "CANCEL",
       true,
       {}},
      {"rank",
       "-1|Rank",
       [](Form2Session& s) {
         s.Input("C");
         s.Output("E");
         // C is 3 and E is 5, giving 3p5.
         EXPECT_TRUE(s.Ok());
       },
       "3p5|Rank(C)",
       true,
       {}},
      {"rank after a forward reference",
       "-1|Rank",
       [](Form2Session& s) {
         s.Input("E");
         s.Output("C");
         // An output before its input is refused, leaving CANCEL in the tag and the dialog open.
         EXPECT_FALSE(s.Ok());
         EXPECT_EQ(s.form.tag, "CANCEL");
         // Rank keeps one input, so B replaces E; B=2 before C=3 is then accepted.
         s.Input("B");
         EXPECT_EQ(s.Inputs(), "B");
         EXPECT_TRUE(s.Ok());
       },
       "2p3|Rank(B)",
       true,
       {forward}},
      {"one column",
       "SSelect",
       [](Form2Session& s) {
         s.Input("A,C");
         // A column choice keeps only the last column clicked.
         EXPECT_EQ(s.Inputs(), "C");
         EXPECT_TRUE(s.Ok());
       },
       "3p52|Select(C)",
       true,
       {}},
      {"AZ stays choosable in a column choice",
       "SSelect",
       [](Form2Session& s) {
         // AZ, the 52nd and last column, is still accepted.
         s.Input("AZ");
         EXPECT_TRUE(s.Ok());
       },
       "52p52|Select(AZ)",
       true,
       {}},
      {"several columns in column order",
       "Select",
       [](Form2Session& s) {
         s.Input("C,AB,A");
         // The answer starts with the first column in column order, A=1.
         EXPECT_TRUE(s.Ok());
       },
       "1p52|Select(A,C,AB)",
       true,
       {}},
      {"no column chosen",
       "Select",
       [](Form2Session& s) { EXPECT_FALSE(s.Ok()); },
       "CANCEL",
       false,
       {specify}},
      {"no output column",
       "-1|Rank",
       [](Form2Session& s) {
         s.Input("C");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {specify}},
      {"a preset beyond AZ is ignored",
       " 53|Rank",
       [](Form2Session& s) {
         // Preset 53 lies past AZ and chooses no output.
         EXPECT_EQ(s.Outputs(), "");
         s.Input("A");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {specify}},
      {"unchoosing the only input",
       "-1|Round",
       [](Form2Session& s) {
         // Clicking C twice unchooses it; the formula still reads Round(C), but OK finds no input.
         s.Input("C,C");
         s.Output("E");
         EXPECT_EQ(s.Formula(), "Round(C)");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {specify}},
      {"equation",
       "-1|Equation",
       [](Form2Session& s) {
         s.Output("D");
         // Typed letters are upper-cased as they arrive; the answer drops the blanks the formula
         // box shows, while an IF answer below keeps them.
         s.Type("Text5", "(a + b)/2");
         EXPECT_EQ(s.Formula(), "(A + B)/2");
         EXPECT_TRUE(s.Ok());
       },
       "2p4|(A+B)/2",
       true,
       {}},
      {"equation naming its own column",
       "-1|Equation",
       [](Form2Session& s) {
         s.Output("B");
         s.Type("Text5", "(A + B)/2");
         // An equation may not name its own output column.
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName}},
      {"pasted lower case is upper-cased too",
       "-1|Equation",
       [](Form2Session& s) {
         s.Output("B");
         s.Paste("Text5", "b*2");
         EXPECT_EQ(s.Formula(), "B*2");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName}},
      {"an equation naming no column",
       "-1|Equation",
       [](Form2Session& s) {
         s.Output("B");
         // BA lies past AZ, so the equation names no usable column.
         s.Type("Text5", "BA+1");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName}},
      {"an empty equation",
       "-1|Equation",
       [](Form2Session& s) {
         s.Output("D");
         // An empty or blank equation unloads with CANCEL and no message.
         EXPECT_TRUE(s.Ok());
       },
       "CANCEL",
       true,
       {}},
      {"an equation of blanks only",
       "-1|Equation",
       [](Form2Session& s) {
         s.Output("D");
         s.Type("Text5", "   ");
         EXPECT_TRUE(s.Ok());
       },
       "CANCEL",
       true,
       {}},
      {"an equation passed in for editing",
       " 4|Equation(A+B)/2",
       [](Form2Session& s) {
         // The text after Equation fills the formula box, which stays unlocked for editing; preset
         // 4 is D.
         EXPECT_EQ(s.Formula(), "(A+B)/2");
         EXPECT_FALSE(s.form.FormulaBox().locked);
         EXPECT_TRUE(s.Ok());
       },
       "2p4|(A+B)/2",
       true,
       {}},
      {"an IF formula keeps its blanks",
       " 6|IfThenElseIF (A > 50 then B else C)",
       [](Form2Session& s) { EXPECT_TRUE(s.Ok()); },
       "2p6|IF (A > 50 then B else C)",
       true,
       {}},
      {"an IF formula naming a later column",
       " 6|IfThenElseIF (A > 50 then G else C)",
       [](Form2Session& s) { EXPECT_FALSE(s.Ok()); },
       "CANCEL",
       false,
       {badName}},
      {"an IF box holding a lone minus",
       "-1|IfThenElse",
       [](Form2Session& s) {
         s.Output("F");
         s.Clear("Text1", 0);
         s.Type("Text1", 0, "-");
         EXPECT_EQ(s.Formula(), "IF (- = 0.0 then 0.0 else 0.0)");
         // A lone minus is not a number, so the IF formula is refused with the bad name message.
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName}},
      {"an IF box holding 1.2.3",
       "-1|IfThenElse",
       [](Form2Session& s) {
         s.Output("F");
         s.Clear("Text1", 2);
         s.Type("Text1", 2, "1.2.3");
         // Two points make no number either.
         EXPECT_EQ(s.Formula(), "IF (0.0 = 1.2.3 then 0.0 else 0.0)");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName}},
      {"IF boxes holding a point or a minus and a point",
       "-1|IfThenElse",
       [](Form2Session& s) {
         s.Output("F");
         s.Clear("Text1", 3);
         s.Type("Text1", 3, ".");
         // A point alone and a minus before a point are each refused, one message per OK.
         EXPECT_FALSE(s.Ok());
         s.Clear("Text1", 3);
         s.Type("Text1", 3, "-.");
         EXPECT_EQ(s.Formula(), "IF (0.0 = 0.0 then -. else 0.0)");
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName, badName}},
      {"an empty IF box",
       "-1|IfThenElse",
       [](Form2Session& s) {
         s.Output("F");
         s.Clear("Text1", 3);
         // An emptied box is refused too.
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {badName}},
      {"the IF template",
       "-1|IfThenElse",
       [](Form2Session& s) {
         s.Output("F");
         // The template of 0.0 values passes as it is.
         EXPECT_TRUE(s.Ok());
       },
       "2p6|IF (0.0 = 0.0 then 0.0 else 0.0)",
       true,
       {}},
      {"standardize with a zero mean",
       "-1|TransSpecify",
       [](Form2Session& s) {
         s.Input("C");
         s.Output("H");
         s.Clear("Text3");
         s.Type("Text3", "0");
         // A zero mean is refused.
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {meanSd}},
      {"a mean or deviation beyond single precision",
       "-1|TransSpecify",
       [](Form2Session& s) {
         s.Input("C");
         s.Output("H");
         s.Clear("Text3");
         // 1 followed by 40 zeros is 1e40, past the largest single-precision value of about
         // 3.4e38, and is refused; 1e39 in Text4 is refused the same way.
         s.Type("Text3", "1" + std::string(40, '0'));
         EXPECT_FALSE(s.Ok());
         s.Clear("Text3");
         s.Type("Text3", "70");
         s.Clear("Text4");
         s.Type("Text4", "1" + std::string(39, '0'));
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {meanSd, meanSd}},
      {"standardize",
       "-1|TransSpecify",
       [](Form2Session& s) {
         s.Input("C");
         s.Output("H");
         s.Clear("Text3");
         s.Type("Text3", "70");
         s.Clear("Text4");
         s.Type("Text4", "12.5");
         // m and s carry the mean and deviation exactly as typed.
         EXPECT_TRUE(s.Ok());
       },
       "3p8m70s12.5|Stan(C,u=70,sd=12.5)",
       true,
       {}},
      {"normalize",
       "-1|NormalizeSpecify",
       [](Form2Session& s) {
         // Normalize keeps the default mean and deviation in the answer.
         s.Input("B");
         s.Output("C");
         EXPECT_TRUE(s.Ok());
       },
       "2p3m65.0s10.0|Norm(B,u=65.0,sd=10.0)",
       true,
       {}},
      {"correlation",
       "-1|PMCorr",
       [](Form2Session& s) {
         // Correlation hides the formula box and answers with a Bump formula.
         EXPECT_FALSE(s.form.FormulaBox().visible);
         s.Input("A");
         s.Output("C");
         EXPECT_TRUE(s.Ok());
       },
       "1p3|Bump(A)",
       true,
       {}},
      {"t-test backwards",
       "-1|tTest",
       [](Form2Session& s) {
         s.Input("C");
         s.Output("A");
         // The output must come after the input.
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {forward}},
      {"t-test with both columns the same",
       "-1|tTest",
       [](Form2Session& s) {
         s.Input("C");
         s.Output("C");
         // The same column in both rows counts as a forward reference too.
         EXPECT_FALSE(s.Ok());
       },
       "CANCEL",
       false,
       {forward}},
      {"an unknown operation",
       "-1|Frobnicate",
       [](Form2Session& s) {
         s.Input("A");
         s.Output("C");
         // An unknown operation refuses OK without any message, while Cancel still closes.
         EXPECT_FALSE(s.Ok());
         EXPECT_TRUE(s.Cancel());
       },
       "CANCEL",
       true,
       {}},
      {"a rule on a column unchosen afterwards",
       "-1|Final",
       [](Form2Session& s) {
         s.Input("A,B,C");
         s.Output("E");
         s.Option("Option1", 2);
         EXPECT_EQ(s.Formula(), "Final(A,B,C)EXCU=A>C");
         s.Input("C");
         EXPECT_EQ(s.Formula(), "Final(A,B)EXCU=A>C");
         // The rule names C, no longer chosen, so OK shows the illegal syntax message, falls back
         // to Option1(0) and drops the suffix while keeping the columns; the next OK succeeds.
         EXPECT_FALSE(s.Ok());
         EXPECT_EQ(s.form.Ctl("Option1", 0).value, 1);
         EXPECT_EQ(s.Formula(), "Final(A,B)");
         EXPECT_EQ(s.Inputs(), "A,B");
         EXPECT_EQ(s.Outputs(), "E");
         EXPECT_TRUE(s.Ok());
       },
       "1p5|Final(A,B)",
       true,
       {{kIllegalSyntax, 32, kApplicationTitle}},
       "A>C"},
      {"term with a shift rule",
       "-1|Term",
       [](Form2Session& s) {
         s.Input("A,B,C");
         s.Output("E");
         s.Option("Option1", 2);
         // The scripted answer a > c reaches the answer upper-cased with its blanks dropped.
         EXPECT_TRUE(s.Ok());
       },
       "1p5|Term(A,B,C)EXCU=A>C",
       true,
       {},
       "a > c"},
      {"excused average",
       "-1|EAver",
       [](Form2Session& s) {
         s.Input("D,B");
         s.Output("E");
         // Columns appear in column order, and the first, B, gives 2.
         EXPECT_TRUE(s.Ok());
       },
       "2p5|EAver(B,D)",
       true,
       {}},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    // The rules prompt comes before any message, so it is scripted first.
    if (c.rules) {
      ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", c.rules);
    }
    for (const Expected& m : c.messages) {
      ui.ExpectMessage(m.text, m.style, m.title, MsgAnswer::kOk);
    }
    Form2Session session(ui, c.request);
    c.act(session);
    // The tag holds the answer whether or not the dialog closed.
    EXPECT_EQ(session.form.tag, c.answer);
    ui.VerifyAndClear();
  }
}

}  // namespace
}  // namespace velmar
