#pragma once

// Form1Test's main window on the real Qt host: the host goes before the window does.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "platform/qt/form_host.h"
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

  // Loads `f` on the host and shows it, as the program does.
  void ShowOnHost(Form1& f) {
    host_ = std::make_unique<FormHost>(f);
    host_->Load();
    host_->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(host_->window()));
  }

  std::unique_ptr<FormHost> host_;
};

}  // namespace velmar
