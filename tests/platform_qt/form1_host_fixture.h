#pragma once

// Form1Test's main window on the real Qt host: the host goes before the window does.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "qt/form_host.h"
#include "qt_test_app.h"
#include "window/form1_test_support.h"

namespace velmar {

class Form1HostTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    TestApp();
  }
  void TearDown() override {
    host_.reset();
    Form1Test::TearDown();
  }

  // Loads `f` on the host and shows it, as the program does; a failure that reaches the host
  // comes to `ui` as a message no test expects.
  void ShowOnHost(Form1& f) {
    host_ = std::make_unique<FormHost>(f, nullptr, &ui);
    host_->Load();
    host_->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(host_->window()));
  }

  // A click on shown row `row`, shown column `col` of pane `pane`, in pixels of its widget.
  void ClickCell(Form1& f, int pane, int row, int col) {
    const double tpp = host_->twipsPerPixel();
    const double x =
        pane == 0 ? f.Panes.InfoColLeft[col] + 60 : (col - 1) * f.Panes.PaneColWidth[pane] + 60;
    const double y = (row - 1) * f.Panes.PaneRowHeight[pane] + 60;
    QTest::mouseClick(host_->widgetOf("Picture1", pane), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(x / tpp), static_cast<int>(y / tpp)));
  }

  std::unique_ptr<FormHost> host_;
};

}  // namespace velmar
