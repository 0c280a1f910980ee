// The grid panes keep their pixels and draw only the rows a step changes: after every scroll
// step, edit and flag the real window must show exactly what it shows when every pane is
// painted afresh. The editor's text cursor does not blink here: a capture that caught it on and
// another that caught it off would differ by its pixels alone, whatever the grid drew.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_qt/form1_host_fixture.h"
#include "qt/form_host.h"
#include "velmar/model/grade_codes.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

constexpr int kStudents = 90;

class GridPixelsTest : public Form1HostTest {
 protected:
  void SetUp() override {
    Form1HostTest::SetUp();
    flashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    Form1HostTest::TearDown();
    QApplication::setCursorFlashTime(flashTime_);
  }

  // A class with every kind of cell: marks, every grade code, blanks, names and headers too
  // long for their cells, accented letters, flagged students.
  Form1& Show() {
    Form1& f = MakeForm();
    ShowOnHost(f);
    host_->window()->resize(1100, 640);
    QApplication::processEvents();
    Gradebook& book = f.book;
    for (int r = 1; r <= kStudents; ++r) {
      auto& info = book.StudentInfo[r];
      info[Slot::LastName] =
          r % 7 == 0 ? "Vandenberghe-Sch\xf6nfeld-Ortiz" : "Last" + std::to_string(r);
      info[Slot::GivenName] = r % 5 == 0 ? "\xc9lise Fran\xe7oise" : "G" + std::to_string(r);
      info[Slot::StudentNumber] = std::to_string(100000000 + r * 7919);
      info[Slot::CareerCodes] = r % 4 == 0 ? "UGRD-ENGINEERING" : "";
      info[Slot::Section] = r % 3 == 0 ? "*A01" : "A0" + std::to_string(r % 3);
      info[Slot::Status] = r % 11 == 0 ? "INC" : "";
      for (int c = 1; c <= kNumColumns; ++c) {
        const int k = (r * 31 + c * 17) % 23;
        std::string& cell = book.Grades[r][c];
        if (k == 0) {
          cell = "";
        } else if (k <= NumCodes) {
          cell = GradeCodes[k];
        } else if (k == 20) {
          cell = "123456789012.5";  // wider than its cell
        } else {
          cell = std::to_string((r * c) % 101) + (k % 2 ? ".5" : "");
        }
      }
    }
    for (int c = 1; c <= kNumColumns; ++c) {
      book.ColHeaders[HeaderRow::Title][c] =
          c % 4 == 0 ? "A very long column title" : "T" + std::to_string(c);
      book.ColHeaders[HeaderRow::Perfect][c] = c % 3 == 0 ? "100" : "";
      book.ColHeaders[HeaderRow::Weight][c] = c % 5 == 0 ? "0.25" : "";
    }
    book.NumStudents = kStudents;
    f.SetVscrollMax();
    f.GridRefresh(3);
    host_->Sync();
    QApplication::processEvents();
    return f;
  }

  QScrollBar* Bar(const char* name) { return qobject_cast<QScrollBar*>(host_->widgetOf(name)); }

  int flashTime_ = 0;

  QImage Grab() {
    QApplication::processEvents();
    return host_->window()->grab().toImage();
  }

  // What the window shows now, against what it shows once every pane is painted afresh.
  void ExpectAsPaintedAfresh(Form1& f, const std::string& what) {
    const QImage kept = Grab();
    for (int k = 0; k <= 2; ++k) {
      f.Ctl("Picture1", k).Canvas().Cls();  // nothing of what was kept can be used again
    }
    f.GridRefresh(1);
    host_->Sync();
    const QImage afresh = Grab();
    ASSERT_EQ(kept.size(), afresh.size()) << what;
    int differing = 0;
    QRect where;
    for (int y = 0; y < kept.height(); ++y) {
      for (int x = 0; x < kept.width(); ++x) {
        if (kept.pixel(x, y) != afresh.pixel(x, y)) {
          ++differing;
          where |= QRect(x, y, 1, 1);
        }
      }
    }
    QWidget* editor = host_->widgetOf("Text1");
    const QRect editorRect =
        editor && editor->isVisible()
            ? QRect(editor->mapTo(host_->window(), QPoint(0, 0)), editor->size())
            : QRect();
    EXPECT_EQ(differing, 0) << what << ": differing pixels within x " << where.left() << ".."
                            << where.right() << ", y " << where.top() << ".." << where.bottom()
                            << (editorRect.contains(where) ? ", inside the cell editor" : "");
  }

  // Steps every way the bars move, comparing after each.
  void ScrollEveryWay(Form1& f) {
    QScrollBar* v = Bar("VScroll1");
    QScrollBar* h = Bar("HScroll1");
    ASSERT_NE(v, nullptr);
    ASSERT_NE(h, nullptr);
    ASSERT_GT(v->maximum(), 40);
    ASSERT_GT(f.Panes.PaneVisRows[1], 10);
    auto wheel = [&](QWidget* target, int notches) {
      const QPointF at(target->width() / 2.0, target->height() / 2.0);
      QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &event);
    };
    struct Step {
      const char* what;
      std::function<void()> step;
    };
    const std::vector<Step> steps = {
        {"one row down", [&] { v->setValue(v->value() + 1); }},
        {"another row down", [&] { v->setValue(v->value() + 1); }},
        {"a third row down", [&] { v->setValue(v->value() + 1); }},
        {"one row up", [&] { v->setValue(v->value() - 1); }},
        {"a page down", [&] { v->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"a page up", [&] { v->triggerAction(QAbstractSlider::SliderPageStepSub); }},
        {"two rows down", [&] { v->setValue(v->value() + 2); }},
        {"half a page up", [&] { v->setValue(v->value() - f.Panes.PaneVisRows[1] / 2); }},
        {"a jump", [&] { v->setValue(41); }},
        {"the wheel down", [&] { wheel(v, 1); }},
        {"the wheel up", [&] { wheel(v, -1); }},
        {"to the end", [&] { v->setValue(v->maximum()); }},
        {"up from the end", [&] { v->setValue(v->maximum() - 1); }},
        {"one column right", [&] { h->setValue(h->value() + 1); }},
        {"a row down once moved right", [&] { v->setValue(v->value() + 1); }},
        {"a page right", [&] { h->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"back to the first column", [&] { h->setValue(1); }},
        {"to the top", [&] { v->setValue(1); }},
        {"one row down from the top", [&] { v->setValue(2); }},
    };
    for (const Step& s : steps) {
      s.step();
      host_->Sync();
      ExpectAsPaintedAfresh(f, s.what);
    }
  }
};

TEST_F(GridPixelsTest, EveryScrollStepShowsWhatAFreshPaintShows) {
  Form1& f = Show();
  ScrollEveryWay(f);
}

// Letters taller than a row reach into the rows next to them, which must then be drawn again
// with the row that changed.
TEST_F(GridPixelsTest, LettersReachingIntoTheNextRowsAreDrawnAgainToo) {
  Form1& f = Show();
  for (int k = 0; k <= 2; ++k) {
    FontSpec font = f.Ctl("Picture1", k).Canvas().Font();
    font.size = 15;
    f.Ctl("Picture1", k).Canvas().SetFont(font);
  }
  f.GridRefresh(3);
  host_->Sync();
  ScrollEveryWay(f);
}

TEST_F(GridPixelsTest, EditorKeysFlagsAndEditsShowWhatAFreshPaintShows) {
  Form1& f = Show();
  QScrollBar* v = Bar("VScroll1");
  v->setValue(5);
  host_->Sync();
  // The current cell's editor and the row frames are on; arrows past the last shown row
  // scroll a row at a time.
  ClickCell(f, 1, f.Panes.PaneVisRows[1] - 1, 2);
  auto* edit = qobject_cast<QLineEdit*>(host_->widgetOf("Text1"));
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->isVisible());
  ExpectAsPaintedAfresh(f, "a cell chosen");
  for (int k = 0; k < 4; ++k) {
    QTest::keyClick(edit, Qt::Key_Down);
    host_->Sync();
    ExpectAsPaintedAfresh(f, "down arrow " + std::to_string(k + 1));
  }
  EXPECT_EQ(v->value(), 8);
  QTest::keyClicks(edit, "77.25");
  QTest::keyClick(edit, Qt::Key_Return);
  host_->Sync();
  ExpectAsPaintedAfresh(f, "a mark typed");

  // Up past the first shown row scrolls the other way.
  ClickCell(f, 0, 1, 1);
  ASSERT_TRUE(edit->isVisible());
  for (int k = 0; k < 3; ++k) {
    QTest::keyClick(edit, Qt::Key_Up);
    host_->Sync();
    ExpectAsPaintedAfresh(f, "up arrow " + std::to_string(k + 1));
  }
  EXPECT_LT(v->value(), 8);

  // A flag and a changed name repaint their own rows.
  f.book.StudentInfo[7][Slot::Section] = "*B02";
  f.book.StudentInfo[9][Slot::LastName] = "Renamed";
  f.GridRefresh(1);
  host_->Sync();
  ExpectAsPaintedAfresh(f, "a flag and a name");
  v->setValue(6);
  host_->Sync();
  ExpectAsPaintedAfresh(f, "a row down after the flag");

  // The other views show the grid in other sizes.
  f.ViewDisplay_Click(1);
  host_->Sync();
  ExpectAsPaintedAfresh(f, "grid with statistics and notes");
  v->setValue(v->value() + 1);
  host_->Sync();
  ExpectAsPaintedAfresh(f, "a row down with statistics");
  host_->window()->resize(1300, 800);
  host_->Sync();
  QApplication::processEvents();
  ExpectAsPaintedAfresh(f, "a larger window");
  v->setValue(v->value() + 1);
  host_->Sync();
  ExpectAsPaintedAfresh(f, "a row down in the larger window");
}

}  // namespace
}  // namespace velmar
