/*
 * Checks that QtClipboard hands text to the system clipboard as UTF-8, reads it back in the
 * program's single-byte form with every line break made CRLF, and puts a picture's pixels there as
 * an image.
 */
#include "qt/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>

#include "platform_qt/qt_test_app.h"

namespace velmar {
namespace {

TEST(QtClipboard, TextGoesOutAsItIsAndComesBackWithCrLf) {
  TestApp();
  QClipboard& system = *QGuiApplication::clipboard();
  QtClipboard clipboard;

  clipboard.SetText("Career Codes\tCount\r\nBA\t3\r\ncaf\xE9");
  EXPECT_EQ(system.text(), QString::fromUtf8("Career Codes\tCount\r\nBA\t3\r\ncaf\xC3\xA9"));
  EXPECT_EQ(clipboard.GetText(), "Career Codes\tCount\r\nBA\t3\r\ncaf\xE9");

  // What another program put there with bare line feeds or bare carriage returns.
  system.setText("\nA\t1\nB\t2\r\nC\rD\r\r\nE\r");
  // Each bare LF or bare CR becomes CRLF and an existing CRLF stays as it is: "C\rD" gives
  // "C\r\nD", and "\r\r\n" gives two breaks, "\r\n\r\n".
  EXPECT_EQ(clipboard.GetText(), "\r\nA\t1\r\nB\t2\r\nC\r\nD\r\n\r\nE\r\n");

  clipboard.Clear();
  EXPECT_EQ(clipboard.GetText(), "");
}

TEST(QtClipboard, APicture) {
  TestApp();
  QtClipboard clipboard;
  Picture picture;
  picture.width = 3;
  picture.height = 2;
  picture.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF808080u};
  clipboard.SetPicture(picture);
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.width(), 3);
  ASSERT_EQ(image.height(), 2);
  EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
  // Pixels run row by row, so (2, 1) is index 1 * 3 + 2 = 5, the last entry.
  EXPECT_EQ(image.pixel(2, 1), 0xFF808080u);
}

}  // namespace
}  // namespace velmar
