/*
 * Decides, for each cell of the student, grade and header panes, which typed keys and pasted
 * characters get in, whether a commit is refused, and what text a commit stores. CellKindOf maps a
 * pane, row and column to a CellKind, and every other function switches on that kind. Typed keys
 * and pasted text pass the same per-kind character test, so a paste can never bring in what typing
 * could not. CellRefusal is the check that leaves the editor open, while CommittedCellText
 * replaces unusable numbers and blank titles with placeholder text.
 */
#include "velmar/window/form1/cell_rules.h"

#include <optional>

#include "common/conversion_error.h"
#include "common/conversions.h"
#include "common/text.h"
#include "forms/key_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

// Digits and '.' make up the numeric kinds, so "87.5" passes for a Grade, while a letter passes
// only in a Name or Title cell and nothing passes in a ReadOnly one.
bool AcceptsCharacter(CellKind kind, int c) {
  switch (kind) {
    case CellKind::Name:
    case CellKind::Title:
      return true;
    case CellKind::StudentNumber:
      return IsDigit(c);
    case CellKind::Grade:
    case CellKind::Perfect:
    case CellKind::Weight:
      return IsDigit(c) || c == '.';
    case CellKind::ReadOnly:
      return false;
  }
  return false;
}

// ASCII codes below the space, plus DEL (127).
bool IsControl(int c) {
  return c < 32 || c == 127;
}

// Val of the text, or nothing when the number is too large to read.
std::optional<double> ReadableValue(const std::string& text) {
  try {
    return Val(text);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

CellKind CellKindOf(int pane, int row, int column) {
  switch (pane) {
    case 0:
      if (column == Slot::LastName || column == Slot::GivenName) {
        return CellKind::Name;
      }
      // Any other student-pane column, such as section or status, is read-only.
      return column == Slot::StudentNumber ? CellKind::StudentNumber : CellKind::ReadOnly;
    case 1:
      // Row and column are ignored here: every grade-pane cell is a Grade.
      return CellKind::Grade;
    case 2:
      // In the header pane the kind depends on the row alone.
      switch (row) {
        case HeaderRow::Title:
          return CellKind::Title;
        case HeaderRow::Perfect:
          return CellKind::Perfect;
        case HeaderRow::Weight:
          return CellKind::Weight;
        default:
          return CellKind::ReadOnly;
      }
    default:
      return CellKind::ReadOnly;
  }
}

bool AcceptsKey(CellKind kind, int keyAscii) {
  if (keyAscii == Key::kBackspace) {
    return true;
  }
  // Enter and Tab are themselves control codes, so they must be refused before the control-code
  // test below would let them into the text.
  if (keyAscii == Key::kEnter || keyAscii == Key::kTab) {
    return false;
  }
  if (IsControl(keyAscii)) {
    return true;
  }
  return AcceptsCharacter(kind, keyAscii);
}

std::string FilterCellText(CellKind kind, const std::string& text) {
  std::string kept;
  for (char ch : text) {
    // The cast to unsigned char keeps bytes above 127 non-negative, so such bytes are kept in Name
    // and Title cells and dropped from the numeric kinds.
    const int c = static_cast<unsigned char>(ch);
    if (!IsControl(c) && AcceptsCharacter(kind, c)) {
      kept += ch;
    }
  }
  return kept;
}

const char* CellRefusal(CellKind kind, const std::string& typed) {
  // Only an exact match is refused, so the same words with a space added are stored.
  if (kind == CellKind::Title && typed == kReservedTitle) {
    return kReservedTitleMessage;
  }
  if (kind == CellKind::StudentNumber &&
      typed.size() > static_cast<std::size_t>(kStudentNumberDigits)) {
    return kLongStudentNumberMessage;
  }
  return nullptr;
}

std::string CommittedCellText(CellKind kind, const std::string& typed, const std::string& letters) {
  switch (kind) {
    case CellKind::StudentNumber:
      // Pads with leading zeros to nine digits: "42" is stored as "000000042".
      return Format(Val(typed), "000000000");
    case CellKind::Title:
      // A blank or all-space title becomes "Title" plus the column letters, so letters "C" give
      // "TitleC"; any other title is stored untrimmed.
      return Trim(typed).empty() ? "Title" + letters : typed;
    case CellKind::Perfect: {
      // A number too large to read is as unusable as 0.
      const std::optional<double> perfect = ReadableValue(typed);
      // A value of 0, or a negative one, is replaced by the placeholder "perfect".
      return perfect && *perfect > 0 ? typed : "perfect";
    }
    case CellKind::Weight: {
      const std::optional<double> weight = ReadableValue(typed);
      // Only values strictly between 0 and 1 are kept, so "0.25" is kept, while "1" or "0" becomes
      // "weight".
      if (!weight || !(*weight > 0 && *weight < 1)) {
        return "weight";
      }
      // Checked again as a float: 0.99999999 rounds to 1.0f and 1e-50 to 0.0f, and both are
      // replaced by the placeholder.
      const auto w = static_cast<float>(*weight);
      return w > 0 && w < 1 ? typed : "weight";
    }
    default:
      return typed;
  }
}

}  // namespace velmar
