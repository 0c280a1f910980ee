/*
 * Tests RecordingSurface, which logs each drawing operation as a line of text and tracks CurrentX,
 * CurrentY, font, colours, pages and paper. Print takes a list of items and an end mode. The table
 * below traces how text, Tab stops, numbers and line breaks move the position. Later tests cover
 * text metrics and pixel scaling, lines, boxes, arcs and slices, page and document counting, and
 * Cls with a picture.
 */
#include "platform/recording_surface.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace velmar {
namespace {

// Courier New 10 on the recorder: 120 twips a column, 199 a line.
struct PrintCase {
  const char* what;
  std::vector<PrintItem> items;
  PrintEnd end;
  // CurrentX before printing; CurrentY starts at 0 on each fresh surface.
  double startX;
  // Expected log, one entry per text run drawn.
  std::vector<std::string> log;
  double endX;
  double endY;
};

// Each character advances 120: 'Mean' from 0 ends at 480. Tab(n) goes to (n-1)*120, so Tab(5) is
// 480 and 'c' ends at 600. After 'abcde' at 600, Tab(3) at 240 lies behind the position, so
// printing drops 199 to the next line. Numbers get a leading blank when not negative and always a
// trailing blank: ' 72.5 ' spans 720, and '-3 ' then ends at 1080.
TEST(RecordingSurface, PrintItemLists) {
  const std::vector<PrintCase> cases = {
      {"a text ends the line",
       {"Mean"},
       PrintEnd::NewLine,
       0,
       {"text 0,0 \"Mean\" Courier New 10 &H000000"},
       0,
       199},
      {"a trailing ; keeps the position",
       {"Mean"},
       PrintEnd::Keep,
       0,
       {"text 0,0 \"Mean\" Courier New 10 &H000000"},
       480,
       0},
      {"Tab(n) goes to column n",
       {"ab", Tab(5), "c"},
       PrintEnd::Keep,
       0,
       {"text 0,0 \"ab\" Courier New 10 &H000000", "text 480,0 \"c\" Courier New 10 &H000000"},
       600,
       0},
      {"Tab(1) is the left edge",
       {Tab(1), "c"},
       PrintEnd::Keep,
       0,
       {"text 0,0 \"c\" Courier New 10 &H000000"},
       120,
       0},
      {"a tab behind the position goes to the next line",
       {"abcde", Tab(3), "x"},
       PrintEnd::Keep,
       0,
       {"text 0,0 \"abcde\" Courier New 10 &H000000", "text 240,199 \"x\" Courier New 10 &H000000"},
       360,
       199},
      {"a tab at the position stays on the line",
       {"ab", Tab(3), "x"},
       PrintEnd::Keep,
       0,
       {"text 0,0 \"ab\" Courier New 10 &H000000", "text 240,0 \"x\" Courier New 10 &H000000"},
       360,
       0},
      {"numbers have a leading and a trailing blank",
       {72.5, -3},
       PrintEnd::Keep,
       0,
       {"text 0,0 \" 72.5 \" Courier New 10 &H000000",
        "text 720,0 \"-3 \" Courier New 10 &H000000"},
       1080,
       0},
      {"CR LF inside a text breaks the line",
       {"ab\r\ncd"},
       PrintEnd::Keep,
       0,
       {"text 0,0 \"ab\" Courier New 10 &H000000", "text 0,199 \"cd\" Courier New 10 &H000000"},
       240,
       199},
      {"an empty list is an empty line", {}, PrintEnd::NewLine, 600, {}, 0, 199},
      {"printing starts at CurrentX",
       {"x"},
       PrintEnd::Keep,
       1200,
       {"text 1200,0 \"x\" Courier New 10 &H000000"},
       1320,
       0},
  };
  // A fresh surface per case keeps positions from carrying over between rows.
  for (const PrintCase& c : cases) {
    RecordingSurface s;
    s.CurrentX = c.startX;
    s.Print(c.items, c.end);
    EXPECT_EQ(s.Log(), c.log) << c.what;
    EXPECT_DOUBLE_EQ(s.CurrentX, c.endX) << c.what;
    EXPECT_DOUBLE_EQ(s.CurrentY, c.endY) << c.what;
  }
}

// TextWidth takes the widest of the CR LF separated lines, and TextHeight counts lines at 199
// each.
TEST(RecordingSurface, TextMetricsFollowTheFont) {
  RecordingSurface s;
  EXPECT_EQ(s.TextWidth("abc"), 360);
  EXPECT_EQ(s.TextWidth("abcd\r\nx"), 480);  // the widest line
  EXPECT_EQ(s.TextHeight("a"), 199);
  EXPECT_EQ(s.TextHeight("a\r\nb"), 398);
  s.SetFontBold(true);
  s.Print({"B"});
  EXPECT_EQ(s.Log().back(), "text 0,0 \"B\" Courier New 10 bold &H000000");
  // In pixels, positions scale by 15 twips a pixel.
  s.ScaleMode = kScalePixels;
  s.CurrentX = 10;
  s.CurrentY = 2;
  // CurrentX 10 px becomes 150 twips. 'p' adds 120 twips, which is 8 px, so CurrentX ends at 18.
  s.Print({"p"}, PrintEnd::Keep);
  EXPECT_EQ(s.Log().back(), "text 150,30 \"p\" Courier New 10 bold &H000000");
  EXPECT_DOUBLE_EQ(s.CurrentX, 18);
}

// Line logs its end points, colour, width and style and leaves the position at the end point.
// LineTo starts from that position, and Filled logs a rect in the given colour for both stroke and
// fill. Box orders the corners, so (100,100)-(50,20) becomes 50,20 50x80.
TEST(RecordingSurface, LinesBoxesAndCircles) {
  RecordingSurface s;
  s.ForeColor = 0x800000;
  s.Line(0, 0, 1440, 100);
  EXPECT_EQ(s.Log().back(), "line 0,0-1440,100 &H800000 w15 s0");
  EXPECT_EQ(s.CurrentX, 1440);
  EXPECT_EQ(s.CurrentY, 100);
  s.LineTo(0, 0, 0xFF, LineBox::Filled);
  EXPECT_EQ(s.Log().back(), "rect 0,0 1440x100 stroke &H0000FF fill &H0000FF");
  s.Line(100, 100, 50, 20, {}, LineBox::Box);
  EXPECT_EQ(s.Log().back(), "rect 50,20 50x80 stroke &H800000 fill none");
  s.DrawStyle = 5;  // transparent: nothing drawn, the position still moves
  s.Line(0, 0, 10, 10);
  EXPECT_EQ(s.Log().size(), 3u);
  EXPECT_EQ(s.CurrentX, 10);
  s.DrawStyle = 0;

  // FillStyle 0 with a FillColor makes slices and ellipses filled.
  s.FillStyle = 0;
  s.FillColor = 0x00FF00;
  // The start and span come from the absolute angles: start 0.5 and span 1.5 - 0.5 = 1. The
  // position moves to the centre.
  s.Circle(2000, 1000, 500, {}, -0.5, -1.5);  // two negative angles: a filled slice
  EXPECT_EQ(s.Log().back(), "pie 2000,1000 500x500 from 0.5 span 1 stroke &H800000 fill &H00FF00");
  EXPECT_EQ(s.CurrentX, 2000);
  // The end angle is below the start, so the span is 2π - (1.5 - 0.5) = 2π - 1.
  s.Circle(2000, 1000, 500, 0, 1.5, 0.5);  // wraps past 3 o'clock
  EXPECT_NEAR(std::stod(s.Log().back().substr(s.Log().back().find("span") + 5)),
              2 * std::numbers::pi - 1, 1e-5);
  s.ClearLog();
  // With only the start angle negative, an arc is drawn plus one radius, to the point at π/2. Its
  // x is cos(π/2)*100, a rounding residue, and its y is -100 because y grows downward.
  s.Circle(0, 0, 100, {}, -std::numbers::pi / 2, std::numbers::pi);  // one radius drawn
  ASSERT_EQ(s.Log().size(), 2u);
  EXPECT_EQ(s.Log()[0].substr(0, 4), "arc ");
  EXPECT_EQ(s.Log()[1], "line 0,0-6.12323e-15,-100 &H800000 w15 s0");
  // Aspect 0.5 halves the vertical radius, giving 100x50.
  s.Circle(0, 0, 100, {}, {}, {}, 0.5);  // aspect below 1 flattens it
  EXPECT_EQ(s.Log().back(), "ellipse 0,0 100x50 stroke &H800000 fill &H00FF00");
}

// EndDoc before anything is drawn logs 'enddoc empty' and counts no document; changing the
// position or the font does not start one. After a real EndDoc the page count returns to 1 and
// CurrentY returns to 0.
TEST(RecordingSurface, DocumentsBeginAtTheFirstDrawing) {
  RecordingSurface s;
  s.CurrentX = 500;
  s.SetFontName("Courier");
  s.EndDoc();
  EXPECT_EQ(s.DocumentsPrinted(), 0);
  EXPECT_EQ(s.Log().back(), "enddoc empty");

  s.Print({"page 1"});
  EXPECT_EQ(s.Page(), 1);
  s.NewPage();
  EXPECT_EQ(s.Page(), 2);
  s.EndDoc();
  EXPECT_EQ(s.DocumentsPrinted(), 1);
  EXPECT_EQ(s.Log().back(), "enddoc 2 pages");
  EXPECT_EQ(s.Page(), 1);
  EXPECT_EQ(s.CurrentY, 0);

  // SetPaperSize throws for 9 and accepts 5. With orientation 2, that paper's ScaleWidth is 20160
  // - 576.
  EXPECT_THROW(s.SetPaperSize(9), std::runtime_error);
  s.SetPaperSize(5);
  s.SetOrientation(2);
  EXPECT_EQ(s.ScaleWidth(), 20160 - 576);
}

// Cls logs a clear in BackColor, redraws the set picture at 0,0 at 15 twips per pixel (so 4x2 px
// becomes 60x30), and returns CurrentX to 0. LoadPicture throws for a missing file.
TEST(RecordingSurface, ClsClearsAndKeepsThePicture) {
  RecordingSurface s;
  s.BackColor = 0xFFFFC0;
  Picture photo;
  photo.width = 4;
  photo.height = 2;
  photo.pixels.assign(8, 0xFF000000u);
  s.SetPicture(photo);
  s.CurrentX = 300;
  s.ClearLog();
  s.Cls();
  EXPECT_EQ(s.Log(), (std::vector<std::string>{"cls &HFFFFC0", "picture 0,0 60x30 (4x2 px)"}));
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_THROW(s.LoadPicture("/nonexistent/photo.jpg"), std::runtime_error);
}

}  // namespace
}  // namespace velmar
