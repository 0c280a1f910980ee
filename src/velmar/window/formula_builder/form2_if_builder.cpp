// The IF builder: five lists with a box laid over each, which rewrite the parts of
// "IF (a op b then c else d)" in the formula box.

#include <initializer_list>
#include <string_view>

#include "common/conversions.h"
#include "velmar/model/noblanks.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

constexpr auto npos = std::string::npos;

// Returns the hit of the first needle in list order that occurs anywhere, not the leftmost hit of
// all needles. With "IF(A >= 50 then B else C)", "> " is absent (the '>' is followed by '='), so
// ">=" matches at the '>' before "= " could match at the '='.
std::size_t FindFirstOf(const std::string& text, std::initializer_list<std::string_view> needles) {
  for (std::string_view needle : needles) {
    if (const std::size_t at = text.find(needle); at != npos) {
      return at;
    }
  }
  return npos;
}

// A start of npos or past the end gives npos, so chained searches need no check of their own
// between steps.
std::size_t FindFrom(const std::string& text, std::string_view needle, std::size_t from) {
  return from == npos || from > text.size() ? npos : text.find(needle, from);
}

// Digits, '.', backspace (8), and '-' only while the box is still empty, so a minus sign can only
// come first.
bool KeyAllowed(int key, bool boxEmpty) {
  return (key >= '0' && key <= '9') || key == '.' || key == 8 || (key == '-' && boxEmpty);
}

// Part `which` of the formula replaced by `part`; the formula unchanged when it lacks the
// delimiters around that part.
std::string ReplaceIfPart(const std::string& f, int which, const std::string& part) {
  // Parts follow "IF (a op b then c else d)": 0 is a, 1 is op, 2 is b, 3 is c, 4 is d. Traced on
  // "IF(A > 50 then B else C)": case 0 keeps "IF(" and resumes at "> ", case 2 keeps "IF(A > " and
  // resumes at "then", case 3 keeps "IF(A > 50 then " and resumes at "else", and case 4 keeps
  // "IF(A > 50 then B else " and resumes at ")".
  switch (which) {
    case 0: {
      const std::size_t open = f.find('(');
      const std::size_t comparison = FindFirstOf(f, {"< ", "> ", "<=", ">=", "= "});
      if (open == npos || comparison == npos || comparison <= open) {
        return f;
      }
      return f.substr(0, open + 1) + part + " " + f.substr(comparison);
    }
    case 1: {
      const std::size_t start = FindFirstOf(f, {"<", ">", "="});
      const std::size_t blank = FindFrom(f, " ", start);
      if (blank == npos) {
        return f;
      }
      return f.substr(0, start) + part + f.substr(blank);
    }
    case 2: {
      // "=" is searched first so that for ">=" or "<=" the position lands on the last operator
      // character, and end + 2 then skips it and its blank.
      const std::size_t end = FindFirstOf(f, {"=", ">", "<"});
      const std::size_t then = FindFrom(f, "then", end == npos ? npos : end + 1);
      if (then == npos || end + 2 > then) {
        return f;
      }
      return f.substr(0, end + 2) + part + " " + f.substr(then);
    }
    case 3: {
      // The first 'n' is taken as the end of "then", and n + 2 steps past it and the blank that
      // follows.
      const std::size_t n = f.find('n');
      const std::size_t el = FindFrom(f, "el", n == npos ? npos : n + 1);
      if (el == npos || n + 2 > el) {
        return f;
      }
      return f.substr(0, n + 2) + part + " " + f.substr(el);
    }
    case 4: {
      const std::size_t se = f.find("se");
      const std::size_t close = FindFrom(f, ")", se == npos ? npos : se + 2);
      if (close == npos || se + 3 > close) {
        return f;
      }
      return f.substr(0, se + 3) + part + f.substr(close);
    }
    default:
      return f;
  }
}

}  // namespace

// The comparison box (1) is always locked, and every other box takes typing only while its list
// sits on row 0.
void Form2::LockIfBox(int Index) {
  IfBox(Index).locked = Index == 1 || IfList(Index).listIndex != 0;
}

void Form2::List2_Click(int Index) {
  Control& list = IfList(Index);
  if (list.listIndex < 0 || list.listIndex >= list.ListCount()) {
    return;
  }
  Control& box = IfBox(Index);
  // The lock is set before the text, so the lock state already matches the listed row when the
  // box's change handling runs.
  LockIfBox(Index);
  SetText(box, list.list[static_cast<std::size_t>(list.listIndex)]);
  box.visible = true;
}

void Form2::List2_Scroll(int Index) {
  // The box is hidden so it does not stay over rows that have scrolled away beneath it.
  IfBox(Index).visible = false;
}

void Form2::Text1_Click(int Index) {
  LockIfBox(Index);
}

void Form2::Text1_KeyPress(int Index, int& KeyAscii) {
  if (!ButtonKey(KeyAscii) && !KeyAllowed(KeyAscii, IfBox(Index).text.empty())) {
    // Setting KeyAscii to 0 swallows the key, while keys that ButtonKey accepts always pass.
    KeyAscii = 0;
  }
}

void Form2::Text1_Change(int Index) {
  // During Form_Load the boxes are filled from their lists before the formula exists, so rewriting
  // it then would edit the wrong text.
  if (DialogLoading) {
    return;
  }
  Control& box = IfBox(Index);
  // Pasted text passes by the key filter: keep what the keys would have let through. A locked
  // box holds what its list chose.
  if (!box.locked) {
    std::string kept;
    for (char c : box.text) {
      // Because kept.empty() is tested, '-' is kept only as the first kept character, and a
      // backspace character in the text is dropped. For example, "-1a.5-" becomes "-1.5".
      if (KeyAllowed(static_cast<unsigned char>(c), kept.empty()) && c != 8) {
        kept += c;
      }
    }
    if (kept != box.text) {
      box.text = kept;
      box.selStart = static_cast<int>(kept.size());
      box.selLength = 0;
    }
  }
  // The formula is rewritten from the box after every change, whether the box is locked or not.
  FormulaBox().text = ReplaceIfPart(FormulaBox().text, Index, Noblanks(box.text));
}

void Form2::SetIfPart(const std::string& part, int which) {
  Control& list = IfList(which);
  Control& box = IfBox(which);
  // A number for an operand part goes into the box as typed text with the list on row 0, while the
  // comparison never takes this path. Otherwise the first matching row, from 0 to 4 for the
  // comparison or from 1 to kColumns for the others, is chosen. When no row matches, nothing
  // changes.
  if (IsNumeric(part) && which != 1) {
    box.text = part;
    list.listIndex = 0;
    LockIfBox(which);
    return;
  }
  const int first = which == 1 ? 0 : 1;
  const int last = which == 1 ? 4 : kColumns;
  for (int i = first; i <= last && i < list.ListCount(); ++i) {
    if (list.list[static_cast<std::size_t>(i)] == part) {
      box.text = part;
      list.listIndex = i;
      LockIfBox(which);
      return;
    }
  }
}

}  // namespace velmar
