// The main window maximised on large screens: panes far wider and taller than 32,767 twips
// must paint, and a grade typed there must be kept.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform_qt/form1_host_fixture.h"

namespace velmar {
namespace {

class LargeScreenHostTest : public Form1HostTest {
 protected:
  // Pixels of the exact grid-line grey along one row or one column of a pane's picture.
  static int GreyAlongRow(const QImage& image, int y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
      n += image.pixelColor(x, y) == QColor(192, 192, 192) ? 1 : 0;
    return n;
  }
  static int GreyAlongColumn(const QImage& image, int x) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      n += image.pixelColor(x, y) == QColor(192, 192, 192) ? 1 : 0;
    return n;
  }
};

TEST_F(LargeScreenHostTest, AGradeTypedInAMaximisedWindowIsKeptAndTheGridIsPainted) {
  struct Case {
    int width;
    int height;
    int view;
  };
  const Case cases[] = {
      {3840, 2160, View::GridOnly},
      {3840, 2160, View::GridWithStatistics},
      {7680, 4320, View::GridOnly},
      {7680, 4320, View::GridWithStatistics},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " view " +
                 std::to_string(c.view));
    host_.reset();
    Form1& f = MakeForm();
    ShowOnHost(f);
    host_->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_->window()));
    for (int r = 1; r <= 4; ++r) {
      f.book.StudentInfo[r][Slot::LastName] = "L" + std::to_string(r);
      f.book.Grades[r][1] = std::to_string(60 + r);
    }
    f.book.NumStudents = 4;
    f.SetVscrollMax();
    host_->actionOf("ViewDisplay", c.view)->trigger();
    host_->window()->resize(c.width, c.height);
    const double tpp = host_->twipsPerPixel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.width >= (c.width - 10) * tpp; }, 10000))
        << "the window did not grow: " << f.width;
    QApplication::processEvents();
    const int cols = f.Panes.PaneVisCols[1];
    const int rows = f.Panes.PaneVisRows[1];
    ASSERT_GT(f.Ctl("Picture1", 1).width, 32767);
    ASSERT_GT(f.Ctl("Picture1", 1).height, c.height > 4000 ? 32767 : 0);

    // 7 in the last shown grade column of student 2, then Enter.
    ClickCell(f, 1, 2, cols);
    auto* edit = qobject_cast<QLineEdit*>(host_->widgetOf("Text1"));
    ASSERT_TRUE(edit->isVisible());
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f.book.Grades[2][cols], "7");
    EXPECT_TRUE(f.book.Modified);
    EXPECT_TRUE(f.Ctl("Label1", 4).visible);  // "** Calculate Recommended **"

    // Every row and column line is there, to the far edges: scanned along the last shown row,
    // which is empty, and through the last column, with the editor and its row frames gone.
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    const QImage grades = host_->widgetOf("Picture1", 1)->grab().toImage();
    const double rowPixels = f.Panes.PaneRowHeight[1] / tpp;
    const double colPixels = f.Panes.PaneColWidth[1] / tpp;
    EXPECT_EQ(GreyAlongRow(grades, static_cast<int>((rows - 0.5) * rowPixels)), cols);
    EXPECT_EQ(GreyAlongColumn(grades, static_cast<int>((cols - 0.5) * colPixels)), rows);
    // Just below the last header row's line, above its text.
    const QImage headers = host_->widgetOf("Picture1", 2)->grab().toImage();
    EXPECT_EQ(GreyAlongRow(headers, static_cast<int>(4 * rowPixels) + 1), cols);
    // Through the empty given names.
    const QImage students = host_->widgetOf("Picture1", 0)->grab().toImage();
    EXPECT_EQ(GreyAlongColumn(students, static_cast<int>(3200 / tpp)), rows);
    ui.VerifyAndClear();
  }
}

}  // namespace
}  // namespace velmar
