/*
 * Translates between Qt key and mouse input and the integer codes the form works with. A key event
 * yields a key code, a modifier mask (shift 1, ctrl 2, alt 4) and a character code. Queued key
 * codes are turned back into Qt keys for posting, and mouse buttons become bits 1, 2 and 4. Input
 * with no mapping yields 0. The reverse mapping covers fewer keys than the forward one, so codes
 * such as those for the modifiers or keypad do not round-trip.
 */
#include "qt/key_codes.h"

#include "qt/qt_text.h"

namespace velmar {

int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Keypad keys are checked first, so keypad 5 gives 101 while the digit 5 gives 53. Keypad keys
  // not listed here, such as Enter or the arrows, fall through to the ordinary mapping.
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
      return 96 + (key - Qt::Key_0);
    }
    switch (key) {
      case Qt::Key_Asterisk:
        return 106;
      case Qt::Key_Plus:
        return 107;
      case Qt::Key_Minus:
        return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma:
        return 110;
      case Qt::Key_Slash:
        return 111;
      default:
        break;
    }
  }
  // Qt reports one key for both cases, so 'q' and 'Q' both give 81.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return 65 + (key - Qt::Key_A);
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return 48 + (key - Qt::Key_0);
  }
  // F1 gives 112 and F24 gives 135.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return 112 + (key - Qt::Key_F1);
  }
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and still gives 9; ShiftOf adds the shift bit.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    // A key and its shifted symbol share a code, so '=' and '+' both give 187. Keypad plus was
    // already caught above.
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      break;
  }
  // Shifted digits arrive as their symbols on a US layout.
  switch (key) {
    // Shift+1 arrives as '!' and gives 49, the same code as 1. An asterisk reaches this point only
    // when it is not on the keypad, so it gives 56.
    case Qt::Key_Exclam:
      return 49;
    case Qt::Key_At:
      return 50;
    case Qt::Key_NumberSign:
      return 51;
    case Qt::Key_Dollar:
      return 52;
    case Qt::Key_Percent:
      return 53;
    case Qt::Key_AsciiCircum:
      return 54;
    case Qt::Key_Ampersand:
      return 55;
    case Qt::Key_Asterisk:
      return 56;
    case Qt::Key_ParenLeft:
      return 57;
    case Qt::Key_ParenRight:
      return 48;
    default:
      return 0;
  }
}

// A backtab forces the shift bit, since Qt reports Shift+Tab as Backtab. For example, Ctrl+Shift
// gives 3.
int ShiftOf(Qt::KeyboardModifiers modifiers, bool backtab) {
  int shift = 0;
  if ((modifiers & Qt::ShiftModifier) || backtab) {
    shift |= 1;
  }
  if (modifiers & Qt::ControlModifier) {
    shift |= 2;
  }
  if (modifiers & Qt::AltModifier) {
    shift |= 4;
  }
  return shift;
}

// Enter, Backspace, Tab and Escape give their codes whatever the modifiers, so Alt+Enter is still
// 13.
int KeyAsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  // Any other key with Alt held gives no character.
  if (event.modifiers() & Qt::AltModifier) {
    return 0;
  }
  // Ctrl with a letter gives 1 to 26 with or without Shift; for example, Ctrl+C gives 3.
  if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
      event.key() <= Qt::Key_Z) {
    return 1 + (event.key() - Qt::Key_A);
  }
  QString text = event.text();
  // Only a single character that is neither below 32 nor 127 is accepted.
  if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) {
    return 0;
  }
  std::string byte = FromQString(text);
  // If the converted text is not exactly one byte, the result is 0. Otherwise the byte is returned
  // unsigned, in the range 0 to 255.
  return byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : 0;
}

// A code with no Qt key gives 0, and AfterEvent then drops that queued key.
int QtKeyOf(int keyCode) {
  if (keyCode >= 65 && keyCode <= 90) {
    return Qt::Key_A + (keyCode - 65);
  }
  if (keyCode >= 48 && keyCode <= 57) {
    return Qt::Key_0 + (keyCode - 48);
  }
  // 112 to 135 map back to F1 to F24.
  if (keyCode >= 112 && keyCode <= 135) {
    return Qt::Key_F1 + (keyCode - 112);
  }
  switch (keyCode) {
    case 8:
      return Qt::Key_Backspace;
    case 9:
      return Qt::Key_Tab;
    case 13:
      return Qt::Key_Return;
    case 27:
      return Qt::Key_Escape;
    case 32:
      return Qt::Key_Space;
    case 33:
      return Qt::Key_PageUp;
    case 34:
      return Qt::Key_PageDown;
    case 35:
      return Qt::Key_End;
    case 36:
      return Qt::Key_Home;
    case 37:
      return Qt::Key_Left;
    case 38:
      return Qt::Key_Up;
    case 39:
      return Qt::Key_Right;
    case 40:
      return Qt::Key_Down;
    case 45:
      return Qt::Key_Insert;
    case 46:
      return Qt::Key_Delete;
    default:
      return 0;
  }
}

// Any other button gives 0.
int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// The buttons are combined into one mask: left and right held together give 3.
int ButtonsOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) {
    mask |= 1;
  }
  if (buttons & Qt::RightButton) {
    mask |= 2;
  }
  if (buttons & Qt::MiddleButton) {
    mask |= 4;
  }
  return mask;
}

}  // namespace velmar
