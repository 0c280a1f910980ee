// The formula each operation builds from the clicks, lists, options and boxes.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/fake/scripted_ui.h"
#include "velmar/window/formula_builder/form2.h"
#include "window/form2_driver.h"

namespace velmar {
namespace {

// Final's options live in Frame3; chosen columns are listed in column order however they were
// clicked, with any option suffix after the closing parenthesis.
TEST(Form2BuildersTest, FinalKeepsItsOptionSuffix) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|Final");
  EXPECT_TRUE(s.form.Ctl("Frame3").visible);
  EXPECT_EQ(s.Formula(), "Final()");
  s.Input("C,A,B");
  EXPECT_EQ(s.Formula(), "Final(A,B,C)");
  s.Option("Option1", 1);
  EXPECT_EQ(s.Formula(), "Final(A,B,C)Any<50%Result=NGZ");
  // A second click on a chosen column unchooses it, and the suffix stays.
  s.Input("B");
  EXPECT_EQ(s.Formula(), "Final(A,C)Any<50%Result=NGZ");
  s.Option("Option1", 0);
  EXPECT_EQ(s.Formula(), "Final(A,C)");
  // Unchoosing the rest leaves empty parentheses.
  s.Input("A,C");
  EXPECT_EQ(s.Formula(), "Final()");
}

// Each typed answer to the rules prompt, asked when Option1(2) is chosen with A, B and C, is
// either upper-cased with its blanks dropped into the EXCU suffix or refused: D and ZZ are not
// chosen, C>A runs backwards, and the rest are malformed or empty.
TEST(Form2BuildersTest, WeightShiftRules) {
  struct Case {
    const char* typed;
    const char* formula;  // nullptr: refused
  } cases[] = {
      {"a > c, b>c", "Final(A,B,C)EXCU=A>C,B>C"},
      {"A>C,", "Final(A,B,C)EXCU=A>C,"},
      {"C>A", nullptr},
      {"A>D", nullptr},
      {"A>ZZ", nullptr},
      {"A>>C", nullptr},
      {"A-C", nullptr},
      {"A>C;B>C", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedUi ui;
    // A fresh ui per case, scripted with the prompt answer and, for a refusal, the illegal syntax
    // message, so VerifyAndClear checks each case alone.
    ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", c.typed);
    if (!c.formula) {
      ui.ExpectMessage(kIllegalSyntax, 32, kApplicationTitle, MsgAnswer::kOk);
    }
    Form2Session s(ui, "-1|Final");
    s.Input("A,B,C");
    s.Option("Option1", 2);
    EXPECT_EQ(s.Formula(), c.formula ? c.formula : "Final(A,B,C)");
    // A refusal falls back to Option1(0) and a formula without suffix.
    EXPECT_EQ(s.form.Ctl("Option1", c.formula ? 2 : 0).value, 1);
    ui.VerifyAndClear();
  }
}

// A click on the already chosen Option1(2) asks again and replaces the suffix; Option1(3) shows a
// caution with style 64 before the Drop suffix.
TEST(Form2BuildersTest, OptionsActOnEveryClick) {
  ScriptedUi ui;
  ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", "A>B");
  ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", "A>C");
  ui.ExpectMessage(kDropCaution, 64, kApplicationTitle, MsgAnswer::kOk);
  Form2Session s(ui, "-1|Term");
  s.Input("A,B,C");
  s.Option("Option1", 2);
  EXPECT_EQ(s.Formula(), "Term(A,B,C)EXCU=A>B");
  s.Option("Option1", 2);
  EXPECT_EQ(s.Formula(), "Term(A,B,C)EXCU=A>C");
  s.Option("Option1", 3);
  EXPECT_EQ(s.Formula(), "Term(A,B,C)EXCU=Drop");
}

// ShiftList leaves a valid rule string as it is and replaces an invalid one with error: both sides
// must be among A, C and AB, the left column must come first, and at most one trailing comma may
// follow.
TEST(Form2BuildersTest, ShiftListNeedsBothColumnsChosen) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|Final");
  s.Input("A,C,AB");
  struct Case {
    const char* rules;
    bool valid;
  } cases[] = {{"A>C", true},   {"A>AB,C>AB", true}, {"A>C,", true},  {"A>B", false},
               {"AB>A", false}, {"A>C,,", false},    {",A>C", false}, {"A", false}};
  for (const Case& c : cases) {
    std::string rules = c.rules;
    s.form.ShiftList(rules);
    EXPECT_EQ(rules, c.valid ? c.rules : "error") << c.rules;
  }
}

TEST(Form2BuildersTest, BestOfCountsAndColumns) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|BestAve");
  // BestAve starts with a count of 1 and no columns, and hides Text4.
  EXPECT_EQ(s.Formula(), "BestAve(1,)");
  EXPECT_EQ(s.form.Ctl("Label5").caption, "BestAve");
  EXPECT_FALSE(s.form.Ctl("Text4").visible);
  // Emptied first because Type appends to what the box holds.
  s.Clear("Text3");
  s.Type("Text3", "3");
  EXPECT_EQ(s.Formula(), "BestAve(3,)");
  s.Input("D,A,B");
  EXPECT_EQ(s.Formula(), "BestAve(3,A,B,D)");
  s.Clear("Text3");
  s.Type("Text3", "2");
  EXPECT_EQ(s.Formula(), "BestAve(2,A,B,D)");
  // Unchoosing every column keeps the count.
  s.Input("A,B,D");
  EXPECT_EQ(s.Formula(), "BestAve(2,)");
}

// Stan begins with a placeholder column and the defaults 65.0 and 10.0.
TEST(Form2BuildersTest, StandardizeBoxesTakeOnlyNumbers) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|TransSpecify");
  EXPECT_EQ(s.Formula(), "Stan(?,u=65.0,sd=10.0)");
  s.Input("C");
  EXPECT_EQ(s.Formula(), "Stan(C,u=65.0,sd=10.0)");
  s.Clear("Text3");
  // Typed 7x-0 ends as 70: the letter and the minus are swallowed.
  s.Type("Text3", "7x-0");
  EXPECT_EQ(s.form.Ctl("Text3").text, "70");
  EXPECT_EQ(s.Formula(), "Stan(C,u=70,sd=10.0)");
  // A paste raises only Change, yet the box is still stripped to 12.5, losing the minus and the
  // letter.
  s.Paste("Text4", "-1e2.5");
  EXPECT_EQ(s.form.Ctl("Text4").text, "12.5");
  EXPECT_EQ(s.Formula(), "Stan(C,u=70,sd=12.5)");
  // Stan takes one column, so A replaces C.
  s.Input("A");
  EXPECT_EQ(s.Formula(), "Stan(A,u=70,sd=12.5)");
}

// Pass/Fail takes one column, a new click replacing the old, and its three List1 choices set the
// label, pass mark and honours mark.
TEST(Form2BuildersTest, PassFailLists) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|Pass/Fail");
  EXPECT_TRUE(s.form.Ctl("Frame2").visible);
  s.Input("AB");
  EXPECT_EQ(s.Formula(), "Pass/Fail(AB,PASS=50%,HONOURS=NotUsed)");
  s.Input("C");
  EXPECT_EQ(s.Formula(), "Pass/Fail(C,PASS=50%,HONOURS=NotUsed)");
  s.Choose("List1", 0, "SAT");
  s.Choose("List1", 1, "60%");
  s.Choose("List1", 2, "85%");
  EXPECT_EQ(s.Formula(), "Pass/Fail(C,SAT=60%,HONOURS=85%)");
  s.Input("D");
  EXPECT_EQ(s.Formula(), "Pass/Fail(D,SAT=60%,HONOURS=85%)");
}

// Option2(1) and Option2(2) add 50 and 60 after the column; Option2(0) adds nothing.
TEST(Form2BuildersTest, LetterSchemes) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|Letters");
  EXPECT_TRUE(s.form.Ctl("Frame5").visible);
  s.Option("Option2", 1);
  s.Input("F");
  EXPECT_EQ(s.Formula(), "Letters(F,50)");
  // A second session on the same ui starts from the defaults, with its ? placeholder.
  Form2Session none(ui, "-1|Letters");
  none.Option("Option2", 2);
  EXPECT_EQ(none.Formula(), "Letters(?,60)");
  none.Input("B");
  EXPECT_EQ(none.Formula(), "Letters(B,60)");
  none.Option("Option2", 0);
  EXPECT_EQ(none.Formula(), "Letters(B)");
}

// Some operations show a ? until a column is chosen, others start empty, and Best also carries its
// count of 1.
TEST(Form2BuildersTest, SingleColumnStarters) {
  struct Case {
    const char* op;
    const char* atLoad;
    const char* afterC;
  } cases[] = {
      {"Rank", "Rank(?)", "Rank(C)"},       {"Round", "Round(?)", "Round(C)"},
      {"Bump", "Bump(?)", "Bump(C)"},       {"Percentile", "Perc(?)", "Perc(C)"},
      {"Percentage", "Pera(?)", "Pera(C)"}, {"EAver", "EAver()", "EAver(C)"},
      {"Term", "Term()", "Term(C)"},        {"Best", "Best(1,)", "Best(1,C)"},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    Form2Session s(ui, std::string("-1|") + c.op);
    EXPECT_EQ(s.Formula(), c.atLoad) << c.op;
    s.Input("C");
    EXPECT_EQ(s.Formula(), c.afterC) << c.op;
  }
}

// The IF builder starts from kIfTemplate in Frame4; each List2 fills the Text1 box at its index,
// and choosing a column or comparator locks that box.
TEST(Form2BuildersTest, IfBuilderFromTheTemplate) {
  ScriptedUi ui;
  Form2Session s(ui, "-1|IfThenElse");
  EXPECT_TRUE(s.form.Ctl("Frame4").visible);
  EXPECT_EQ(s.Formula(), kIfTemplate);
  s.Choose("List2", 0, "A");
  EXPECT_TRUE(s.form.Ctl("Text1", 0).locked);
  s.Choose("List2", 1, ">=");
  EXPECT_TRUE(s.form.Ctl("Text1", 1).locked);
  // Clicking a box unlocks it for a typed constant.
  s.form.Click("Text1", 2);
  EXPECT_FALSE(s.form.Ctl("Text1", 2).locked);
  s.Clear("Text1", 2);
  // 5x0 reaches the box as 50.
  s.Type("Text1", 2, "5x0");
  s.Choose("List2", 3, "B");
  s.Choose("List2", 4, "C");
  EXPECT_EQ(s.Formula(), "IF (A >= 50 then B else C)");
  // A minus only as the first character.
  s.Type("Text1", 2, "-");
  EXPECT_EQ(s.form.Ctl("Text1", 2).text, "50");
  s.Clear("Text1", 2);
  // -7- reaches the box as -7.
  s.Type("Text1", 2, "-7-");
  EXPECT_EQ(s.Formula(), "IF (A >= -7 then B else C)");
  // Choosing "0.0" again unlocks the box for a constant.
  s.Choose("List2", 3, "0.0");
  EXPECT_FALSE(s.form.Ctl("Text1", 3).locked);
  // Pasted 1-2a.5 reaches the box as 12.5.
  s.Paste("Text1", 3, "1-2a.5");
  EXPECT_EQ(s.Formula(), "IF (A >= -7 then 12.5 else C)");
  // Scrolling a list hides its box so that the list shows.
  s.form.Scroll("List2", 4);
  EXPECT_FALSE(s.form.Ctl("Text1", 4).visible);
  s.Choose("List2", 4, "D");
  EXPECT_TRUE(s.form.Ctl("Text1", 4).visible);
  EXPECT_EQ(s.Formula(), "IF (A >= -7 then 12.5 else D)");
}

TEST(Form2BuildersTest, EachComparatorInTurn) {
  ScriptedUi ui;
  // The leading number presets the output column and the text after the operation name is the
  // formula to edit; each comparator choice rewrites only the operator.
  Form2Session s(ui, " 9|IfThenElseIF (AB <= -5 then 0.0 else C)");
  struct Case {
    const char* op;
    const char* formula;
  } cases[] = {
      {"=", "IF (AB = -5 then 0.0 else C)"},   {">", "IF (AB > -5 then 0.0 else C)"},
      {"<", "IF (AB < -5 then 0.0 else C)"},   {">=", "IF (AB >= -5 then 0.0 else C)"},
      {"<=", "IF (AB <= -5 then 0.0 else C)"}, {"=", "IF (AB = -5 then 0.0 else C)"},
  };
  for (const Case& c : cases) {
    s.Choose("List2", 1, c.op);
    EXPECT_EQ(s.Formula(), c.formula) << c.op;
  }
  s.Choose("List2", 0, "B");
  s.Choose("List2", 4, "AZ");
  EXPECT_EQ(s.Formula(), "IF (B = -5 then 0.0 else AZ)");
}

TEST(Form2BuildersTest, LoadingAnIfFormulaFillsTheBoxes) {
  ScriptedUi ui;
  Form2Session s(ui, " 30|IfThenElseIF (AB <= -5 then 0.0 else C)");
  EXPECT_EQ(s.Formula(), "IF (AB <= -5 then 0.0 else C)");
  // The preset 30 is column AD.
  EXPECT_EQ(s.Outputs(), "AD");
  const std::array<const char*, 5> texts = {"AB", "<=", "-5", "0.0", "C"};
  // List indexes match the loaded texts: AB is column 28, C column 3, and <= is entry 4 in the
  // comparator order the previous test walks; the two number boxes point at entry 0.
  const std::array<int, 5> entries = {28, 4, 0, 0, 3};
  const std::array<bool, 5> locked = {true, true, false, false, true};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s.form.Ctl("Text1", k).text, texts[k]) << k;
    EXPECT_EQ(s.form.Ctl("List2", k).listIndex, entries[k]) << k;
    EXPECT_EQ(s.form.Ctl("Text1", k).locked, locked[k]) << k;
  }
  // Formulas that do not load as an IF, including one without blanks around its comparator, give
  // the template instead.
  for (const char* passed : {"Pera(C)", "(A+B)/2", "IF (A<50 then B else C)"}) {
    Form2Session other(ui, std::string(" 6|IfThenElse") + passed);
    EXPECT_EQ(other.Formula(), kIfTemplate) << passed;
    EXPECT_EQ(other.form.Ctl("Text1", 0).text, "0.0") << passed;
  }
}

TEST(Form2BuildersTest, ColumnChoiceLayout) {
  ScriptedUi ui;
  // A request with no number and | is a column choice: the form shrinks to 2900, the option row
  // hides, and the formula row moves up to 1420.
  Form2Session s(ui, "SSelect");
  EXPECT_EQ(s.form.height, 2900);
  EXPECT_EQ(s.form.Ctl("Frame1").height, 2400);
  EXPECT_EQ(s.form.Ctl("Label3").caption, "Select Column(s)");
  EXPECT_EQ(s.form.Ctl("Label7").caption, "Columns");
  EXPECT_EQ(s.form.Ctl("Label7").top, 1420);
  EXPECT_EQ(s.form.FormulaBox().top, 1420);
  EXPECT_EQ(s.form.Ctl("Command2", 0).top, 1920);
  EXPECT_FALSE(s.form.Ctl("Label9", 0).visible);
  EXPECT_FALSE(s.form.Ctl("Text3").visible);
  EXPECT_EQ(s.form.FormulaOp.use, FormulaDialogUse::ColumnChoice);
  EXPECT_EQ(s.Formula(), "Select()");
  // A column choice keeps one column: B then A leaves A.
  s.Input("B,A");
  EXPECT_EQ(s.Formula(), "Select(A)");
}

TEST(Form2BuildersTest, ColumnLabels) {
  ScriptedUi ui;
  // A bare Form2 has input labels Label8 in one row from A, 240 twips apart, and output labels
  // Label9 in two rows of 26.
  Form2 form(ui);
  EXPECT_EQ(form.caption, "Velmar System");
  EXPECT_EQ(form.width, 6780);
  EXPECT_EQ(form.height, 4215);
  const Control& a = form.Ctl("Label8", 0);
  const Control& z = form.Ctl("Label8", 25);
  const Control& az = form.Ctl("Label9", 51);
  EXPECT_EQ(a.caption, "A");
  EXPECT_EQ(a.left, 120);
  EXPECT_EQ(a.top, 480);
  EXPECT_EQ(a.width, 255);
  EXPECT_EQ(z.left, 120 + 240 * 25);
  EXPECT_EQ(az.caption, "AZ");
  EXPECT_EQ(az.top, 1560);
  EXPECT_EQ(form.Ctl("Label9", 26).left, 120);
  Form2Session s(ui, " 2|Rank");
  // The preset column B is marked with 0x80FFFF; choosing D turns it back to 0xFFFFFF and makes D
  // the output.
  EXPECT_EQ(s.form.Ctl("Label9", 1).backColor, 0x80FFFF);
  s.Output("D");
  EXPECT_EQ(s.form.Ctl("Label9", 1).backColor, 0xFFFFFF);
  EXPECT_EQ(s.Outputs(), "D");
  // Clicking the chosen output again leaves none.
  s.Output("D");
  EXPECT_EQ(s.Outputs(), "");
}

TEST(Form2BuildersTest, DialogLetterToNumber) {
  struct Case {
    const char* letters;
    int number;
  } cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 99}, {"ABC", 99}, {"", 99}};
  // Letters past AZ and the empty string all give 99.
  for (const Case& c : cases) {
    EXPECT_EQ(Form2::LetterToNumber(c.letters), c.number) << c.letters;
  }
  EXPECT_EQ(Form2::NumberToLetter(1), "A");
  EXPECT_EQ(Form2::NumberToLetter(28), "AB");
}

}  // namespace
}  // namespace velmar
