/*
 * Drives a started Form1 through resizes, view menu clicks, the photo sheet question, the help
 * entries and the recently used file list, then checks layout in twips, pane rows, visibility,
 * queued requests and shown messages. Form_Resize does the layout: loading alone leaves one
 * visible grid row, so most tests call it before checking positions. Messages are scripted on ui
 * before the call that raises them, and launcher records each viewer start together with a
 * callback that reports a later failure. A subclass at the end calls Form_Resize from inside
 * LoadPhoto to check that a resize arriving during a layout is run again.
 */
#include <gtest/gtest.h>

#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

const char* const kTitle = "Velmar System";
const char* const kPhotoQuestion =
    "Class Photo Display Options\r\n\r\nYes...All Students\r\nNo....Flagged Students Only";

// Gathers a control's place and size into one TwipRect so that a whole rectangle can be compared
// at once.
TwipRect BoundsOf(const Control& c) {
  return {c.left, c.top, c.width, c.height};
}

TEST_F(Form1Test, NoLayoutWhileLoading) {
  Form1& f = Start();
  // GridReset at the end of the load asked for a layout that did not happen.
  EXPECT_EQ(BoundsOf(f.Ctl("Picture1", 2)).Top, 0);
  // One visible row is the state before any layout; a laid-out grid view shows more.
  EXPECT_EQ(f.Panes.PaneVisRows[0], 1);
}

TEST_F(Form1Test, FirstResizeLaysTheWindowOut) {
  Form1& f = Start();
  f.Form_Resize();
  EXPECT_FALSE(f.Resizing);
  // Picture1(0) holds 19 rows of 300 twips: its height 5700 is 19 * 300, and its top 1755 lies
  // just under the 300-twip strip Picture1(6) at 1455.
  EXPECT_EQ(f.Panes.PaneVisRows[0], 19);
  // Picture1(2) sits to the right of the grid: 255 + 7400 = 7655.
  EXPECT_EQ(BoundsOf(f.Ctl("Picture1", 2)), (TwipRect{7655, 255, 1000, 1500}));
  EXPECT_EQ(BoundsOf(f.Ctl("Picture1", 0)), (TwipRect{255, 1755, 7400, 5700}));
  EXPECT_EQ(BoundsOf(f.Ctl("Picture1", 6)), (TwipRect{255, 1455, 7400, 300}));
  EXPECT_EQ(BoundsOf(f.Ctl("Label1", 4)), (TwipRect{5125, 0, 2490, 255}));
  EXPECT_EQ(f.Ctl("Command1").width, 640);
  EXPECT_EQ(f.Ctl("Command1").height, 1140);
  EXPECT_EQ(f.Ctl("VScroll1").max, 1);
  // The scroll bar pages by the 19 visible rows.
  EXPECT_EQ(f.Ctl("VScroll1").largeChange, 19);
  EXPECT_EQ(f.Ctl("HScroll1").max, 52);
  const Control& line2 = f.Ctl("Line2");
  EXPECT_EQ(line2.x1, 255);
  EXPECT_EQ(line2.y2, 1455);
  // Grid Only hides the statistics panes and both frames.
  for (int k : {3, 4, 5, 7})
    EXPECT_FALSE(f.Ctl("Picture1", k).visible) << k;
  EXPECT_FALSE(f.Ctl("Frame1").visible);
  EXPECT_FALSE(f.Ctl("Frame2").visible);
}

TEST_F(Form1Test, TooSmallWindowIsEnlarged) {
  Form1& f = Start();
  f.width = 4000;
  f.height = 3000;
  f.Form_Resize();
  // A window smaller than the minimum is grown to 9600 by 7100, which leaves room for 15 grid
  // rows.
  EXPECT_EQ(f.width, 9600);
  EXPECT_EQ(f.height, 7100);
  EXPECT_EQ(f.Panes.PaneVisRows[0], 15);
}

TEST_F(Form1Test, MinimisedWindowIsNotLaidOut) {
  Form1& f = Start();
  f.windowState = WindowState::kMinimized;
  f.Form_Resize();
  // Still one row: a minimised window is left as it was.
  EXPECT_EQ(f.Panes.PaneVisRows[0], 1);
}

TEST_F(Form1Test, MaximisedOnTheSmallScreenIsRestoredInstead) {
  Form1& f = Start();
  f.screen = ScreenInfo{15, 15, 9600, 7200};
  f.windowState = WindowState::kMaximized;
  f.Form_Resize();
  // On a 9600 by 7200 screen a maximised window is switched back to normal, and this call itself
  // does no layout.
  EXPECT_EQ(f.windowState, WindowState::kNormal);
  EXPECT_EQ(f.Panes.PaneVisRows[0], 1);  // the resize that follows does the layout
}

TEST_F(Form1Test, ViewsChangeTheLayout) {
  Form1& f = Start();
  f.Form_Resize();

  // View 1 shows the statistics panes and frames, shrinks the grid to 5 rows and widens column 1
  // to 1800 twips.
  f.ViewDisplay_Click(1);
  EXPECT_EQ(f.CurrentView(), 1);
  EXPECT_EQ(f.Panes.PaneVisRows[0], 5);
  EXPECT_EQ(f.Panes.PaneColWidth[1], 1800);
  for (int k : {3, 4, 5, 7})
    EXPECT_TRUE(f.Ctl("Picture1", k).visible) << k;
  EXPECT_TRUE(f.Ctl("Frame1").visible);
  EXPECT_TRUE(f.Ctl("Text2").visible);
  EXPECT_FALSE(f.Ctl("Picture7", 0).visible);
  EXPECT_TRUE(f.Ctl("Frame2").visible);
  EXPECT_EQ(f.Ctl("Frame1").caption, "Student Summary");

  // View 2 clears SheetFlaggedOnly even when it was set.
  f.SheetFlaggedOnly = true;
  f.ViewDisplay_Click(2);
  EXPECT_EQ(f.CurrentView(), 2);
  EXPECT_FALSE(f.SheetFlaggedOnly);
  EXPECT_TRUE(f.Ctl("Picture7", 0).visible);
  EXPECT_FALSE(f.Ctl("Text2").visible);
  EXPECT_FALSE(f.Ctl("Frame2").visible);
  EXPECT_EQ(f.Ctl("Frame1").height, 4200);

  // Back in view 0, the 19 rows and the 1000-twip column return.
  f.ViewDisplay_Click(0);
  EXPECT_EQ(f.CurrentView(), 0);
  EXPECT_EQ(f.Panes.PaneVisRows[0], 19);
  EXPECT_EQ(f.Panes.PaneColWidth[1], 1000);
}

TEST_F(Form1Test, PhotoSheetQuestion) {
  Form1& f = Start();
  f.Form_Resize();
  f.ViewDisplay_Click(1);

  // Cancel leaves the view at 1 and the photo sheet hidden.
  ui.ExpectMessage(kPhotoQuestion, 3, kTitle, MsgAnswer::kCancel);
  f.ViewDisplay_Click(3);
  EXPECT_EQ(f.CurrentView(), 1);
  EXPECT_FALSE(f.Ctl("Picture7", 2).visible);

  // No means flagged students only, and the sheet restarts at entry 1 whatever SheetFirst held.
  ui.ExpectMessage(kPhotoQuestion, 3, kTitle, MsgAnswer::kNo);
  f.SheetFirst = 7;
  f.ViewDisplay_Click(3);
  EXPECT_EQ(f.CurrentView(), 3);
  EXPECT_TRUE(f.SheetFlaggedOnly);
  EXPECT_EQ(f.SheetFirst, 1);
  const Control& sheet = f.Ctl("Picture7", 2);
  EXPECT_TRUE(sheet.visible);
  // The sheet covers the whole 9600 by 7600 area from the corner.
  EXPECT_EQ(BoundsOf(sheet), (TwipRect{0, 0, 9600, 7600}));
  // It lies above every other control and has the focus.
  for (const auto& c : f.Controls()) {
    if (c.get() != &sheet) {
      EXPECT_LT(c->zOrder, sheet.zOrder) << c->DisplayName();
    }
  }
  EXPECT_EQ(f.TakeRequests().focusRequest, &sheet);

  // Yes means all students and clears the flag.
  ui.ExpectMessage(kPhotoQuestion, 3, kTitle, MsgAnswer::kYes);
  f.ViewDisplay_Click(3);
  EXPECT_FALSE(f.SheetFlaggedOnly);
}

TEST_F(Form1Test, ViewMenuReachedThroughClick) {
  Form1& f = Start();
  // Click routes a menu name and index to the same handler as ViewDisplay_Click.
  f.Click("ViewDisplay", 1);
  EXPECT_EQ(f.CurrentView(), 1);
}

TEST_F(Form1Test, ExitRequestsTheClose) {
  Form1& f = Start();
  f.Click("Exit", kNoIndex);
  // Exit only queues an unload request, which TakeRequests hands over.
  EXPECT_TRUE(f.TakeRequests().unloadRequested);
}

TEST_F(Form1Test, HelpEntriesOpenTheShippedPagesWithTheViewer) {
  Form1& f = Start();
  f.Click("Help", kNoIndex);
  f.Click("VisitWebSite", kNoIndex);
  ASSERT_EQ(launcher.starts.size(), 2u);
  EXPECT_EQ(launcher.starts[0].program, "xdg-open");
  EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{"/opt/velmar/bin/vlmhelp.html"});
  EXPECT_EQ(launcher.starts[1].arguments,
            std::vector<std::string>{"/opt/velmar/bin/UpdatesURL.html"});
  // One that starts and then ends in failure says so when it ends.
  ui.ExpectMessage("No viewer could be started to open\r\n/opt/velmar/bin/vlmhelp.html", 48, kTitle,
                   MsgAnswer::kOk);
  // failed is the callback the launcher recorded with the first start; calling it now makes the
  // form report a viewer that ended in failure after starting.
  launcher.starts[0].failed();
  ui.VerifyAndClear();
  // A viewer that cannot be started is named with the file, for both entries.
  launcher.succeed = false;
  ui.ExpectMessage("Unable to start the viewer xdg-open to open\r\n/opt/velmar/bin/vlmhelp.html",
                   48, kTitle, MsgAnswer::kOk);
  f.Click("Help", kNoIndex);
  ui.ExpectMessage("Unable to start the viewer xdg-open to open\r\n/opt/velmar/bin/UpdatesURL.html",
                   48, kTitle, MsgAnswer::kOk);
  f.Click("VisitWebSite", kNoIndex);
  ui.VerifyAndClear();
}

TEST_F(Form1Test, SiteNamesTheViewer) {
  // Parsed before Start, so the form is built with /usr/bin/firefox in place of xdg-open for both
  // the start and its failure message.
  site = SiteConfig::Parse("[site]\nHelpViewer=/usr/bin/firefox\n");
  Form1& f = Start();
  f.Help_Click();
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, "/usr/bin/firefox");
  launcher.succeed = false;
  ui.ExpectMessage(
      "Unable to start the viewer /usr/bin/firefox to open\r\n/opt/velmar/bin/vlmhelp.html", 48,
      kTitle, MsgAnswer::kOk);
  f.Help_Click();
  ui.VerifyAndClear();
}

TEST_F(Form1Test, UpdateMenuKeepsTheLastThree) {
  Form1& f = Start();
  f.Commands().files.UpdateMenu("/a.vlm");
  f.Commands().files.UpdateMenu("/b.vlm");
  f.Commands().files.UpdateMenu("/c.vlm");
  // Three distinct files fill all three slots.
  EXPECT_EQ(f.NumLastUsed, 3);
  // [C, B, A]: opening A swaps it with the first.
  f.Commands().files.UpdateMenu("/a.vlm");
  // Reopening /a.vlm leaves the order A, B, C.
  EXPECT_EQ(f.Menu("LastUsed", 1).caption, "/a.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 2).caption, "/b.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 3).caption, "/c.vlm");
  // A new file enters at slot 1, pushes the others down and drops the oldest, /c.vlm.
  f.Commands().files.UpdateMenu("/d.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 1).caption, "/d.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 2).caption, "/a.vlm");
  EXPECT_EQ(f.Menu("LastUsed", 3).caption, "/b.vlm");
  // LastUsed(0) is visible and the newest entry, slot 1, is checked.
  EXPECT_TRUE(f.Menu("LastUsed", 0).visible);
  EXPECT_TRUE(f.Menu("LastUsed", 1).checked);
}

}  // namespace
}  // namespace velmar

namespace velmar {
namespace {

// A window whose photo view lets the window grow while it is being laid out, as a photo
// that lets pending events run would.
class GrowingForm1 : public Form1 {
 public:
  using Form1::Form1;
  // Counts each load; on the first load after grow is set it raises the height to 12000 and calls
  // Form_Resize inside the running layout, clearing grow first so the nested call cannot start
  // another one.
  void LoadPhoto() override {
    ++photoLoads;
    if (grow) {
      grow = false;
      height = 12000;
      Form_Resize();  // arrives while the layout runs
    }
  }
  bool grow = false;
  int photoLoads = 0;
};

TEST_F(Form1Test, ResizeDuringALayoutIsRunAgainAtItsEnd) {
  // Built by hand rather than through Start so that this subclass's LoadPhoto is the one called.
  GrowingForm1 f(Services(dialogs), "");
  f.Form_Initialize();
  f.Form_Load();
  // Unchecking view 0 and checking view 2 selects the photo view before the first layout, so
  // LoadPhoto runs during it.
  f.Menu("ViewDisplay", 0).checked = false;
  f.Menu("ViewDisplay", 2).checked = true;
  f.grow = true;
  f.Form_Resize();
  // Two loads: the first layout and the rerun that the nested resize asked for.
  EXPECT_EQ(f.photoLoads, 2);
  EXPECT_FALSE(f.Resizing);
  // The second layout used the new height: (12000 - 6655) / 300 rows.
  EXPECT_EQ(f.Panes.PaneVisRows[0], 17);
  // The grid height follows the row count at 300 twips a row.
  EXPECT_EQ(f.Ctl("Picture1", 0).height, 17 * 300);
}

}  // namespace
}  // namespace velmar
