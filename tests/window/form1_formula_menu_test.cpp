// The Formula menu's preset output column and the entries that reach the formula builder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmar/model/gradebook.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Two students; column C holds the formula "(A+B)/2". The window is widened so that column 3's
// header cells are on screen.
class Form1FormulaMenuTest : public Form1Test {
 protected:
  Form1& Open() {
    Form1& f = Start();
    f.width = 7655 + 5 * 1000;  // five grade columns shown
    f.Form_Resize();
    f.book.NumStudents = 2;
    f.book.ColHeaders[HeaderRow::Formula][3] = "(A+B)/2";
    f.SetVscrollMax();
    return f;
  }

  // Opens the in-cell editor on header row `row` of shown grade column `column`.
  static void EditHeader(Form1& f, int row, int column) {
    // Pane 2 holds the header rows. Adding 20 puts the click just inside the cell: row 4, column 3
    // gives x = 2 * width + 20 and y = 3 * height + 20.
    const double x = (column - 1) * f.Panes.PaneColWidth[2] + 20;
    const double y = (row - 1) * f.Panes.PaneRowHeight[2] + 20;
    f.MouseUp("Picture1", 2, MouseButton::kLeft, 0, x, y);
    f.Click("Picture1", 2);
    ASSERT_TRUE(f.Ctl("Text1").visible);
  }
};

// With the editor open on row 4, opening the menu reads the cell rather than closing it, and
// presets column 3. EnterFormula then sends that column together with its current formula, closes
// the editor and resets the preset to 0.
TEST_F(Form1FormulaMenuTest, TheFormulaRowBeingEditedIsTheOutputColumn) {
  Form1& f = Open();
  EditHeader(f, 4, 3);
  f.Click("FormulaMenu", kNoIndex);
  EXPECT_TRUE(f.Ctl("Text1").visible);  // read, not closed
  EXPECT_EQ(f.PresetPutCol(), 3);
  f.Click("EnterFormula", kNoIndex);
  EXPECT_EQ(dialogs.requests, (std::vector<std::string>{" 3|Equation(A+B)/2"}));
  EXPECT_FALSE(f.Ctl("Text1").visible);
  EXPECT_EQ(f.PresetPutCol(), 0);
}

// The title row presets nothing, so the builder request carries "-1" and no formula.
TEST_F(Form1FormulaMenuTest, AnyOtherCellClosesTheEditorsWhenTheMenuOpens) {
  Form1& f = Open();
  EditHeader(f, 1, 3);  // the title row
  f.Click("FormulaMenu", kNoIndex);
  EXPECT_FALSE(f.Ctl("Text1").visible);
  EXPECT_EQ(f.PresetPutCol(), 0);
  f.Click("EnterFormula", kNoIndex);
  EXPECT_EQ(dialogs.requests, (std::vector<std::string>{"-1|Equation"}));
}

// Every entry except EnterFormula first asks for a column with "SSelect".
TEST_F(Form1FormulaMenuTest, TheEntriesThatChooseAColumnAreOffered) {
  Form1& f = Open();
  struct Entry {
    const char* name;
    int index;
    const char* caption;
    const char* request;
  } entries[] = {
      {"EnterFormula", kNoIndex, "Specific Equations eg. (A+B+C)/3", "-1|Equation"},
      {"ClearColumn", 0, "Clear Grade Column...", "SSelect"},
      {"ClearColumn", 1, "Clear Formula in Grade Column...", "SSelect"},
      {"ConvertCodes", 2, "all NGR/empty to NGZ...", "SSelect"},
      {"ConvertCodes", 3, "all NGR/empty to EXCU...", "SSelect"},
      {"ConvertCodes", 4, "all numeric 0 to NGZ...", "SSelect"},
      {"SortNameNumberSection", 6, "by a Grade Column Alphabetic...", "SSelect"},
      {"ColSort", 0, "ascending...", "SSelect"},
      {"ColSort", 1, "descending...", "SSelect"},
  };
  // Cleared on each pass so that each click must send exactly one request.
  for (const Entry& e : entries) {
    dialogs.requests.clear();
    EXPECT_EQ(f.Menu(e.name, e.index).caption, e.caption) << e.name;
    f.Click(e.name, e.index);
    EXPECT_EQ(dialogs.requests, (std::vector<std::string>{e.request})) << e.name;
  }
  // Captions of the parent submenus that hold the ConvertCodes and ColSort entries.
  EXPECT_EQ(f.Menu("mnuConvertCodes").caption, "Convert Codes in Grade Column");
  EXPECT_EQ(f.Menu("mnuColSort").caption, "by a Grade Column Numeric");
}

}  // namespace
}  // namespace velmar
