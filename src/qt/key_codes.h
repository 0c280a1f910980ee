#pragma once

// Qt keys and mouse buttons in the program's codes: key codes as the original run time numbered
// them (A = 65, F1 = 112, Return and keypad Enter 13, Shift+Tab is Tab with Shift), shift masks
// Shift 1, Ctrl 2, Alt 4, buttons left 1, right 2, middle 4.

#include <QKeyEvent>
#include <QMouseEvent>

namespace velmar {

// 0 when the key has no code.
int KeyCodeOf(const QKeyEvent& event);
int ShiftOf(Qt::KeyboardModifiers modifiers, bool backtab = false);
// The character a key press types (its 1252 byte, or the control code of Ctrl+letter,
// Return 13, Backspace 8, Tab 9, Esc 27); 0 when it types none.
int KeyAsciiOf(const QKeyEvent& event);
// The Qt key of a key code (the reverse of KeyCodeOf for the keys a program sends); 0 for none.
int QtKeyOf(int keyCode);
int ButtonOf(Qt::MouseButton button);
int ButtonsOf(Qt::MouseButtons buttons);

}  // namespace velmar
