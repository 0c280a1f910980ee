// The final and term options with their weight-shift rules, the letter schemes and the
// pass/fail lists.

#include "common/text.h"
#include "velmar/model/noblanks.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

// Returns the index just past a run of 'A' to 'Z' that starts at from, or from itself when
// text[from] is not a capital.
std::size_t RunOfCapitals(const std::string& text, std::size_t from) {
  while (from < text.size() && IsCapital(text[from])) {
    ++from;
  }
  return from;
}

}  // namespace

void Form2::Option1_Click(int Index) {
  // Every option rebuilds the formula from this head, so an earlier option's suffix is dropped.
  const std::string head = FormulaHead();
  std::string& formula = FormulaBox().text;
  switch (Index) {
    case 0:
      formula = head;
      break;
    case 1:
      formula = head + "Any<50%Result=NGZ";
      break;
    case 2: {
      std::string rules = Noblanks(UCase(ui_.InputBox(kShiftRulesPrompt, kApplicationTitle, "")));
      // ShiftList checks the rules in place and replaces them with "error" when they fail.
      ShiftList(rules);
      if (rules != "error") {
        formula = head + "EXCU=" + rules;
        break;
      }
      Message(kIllegalSyntax, MsgStyle::kQuestion, kApplicationTitle);
      // On bad rules, option 0 is selected again and the formula falls back to the bare head.
      Control& standard = *finalTermOptions_[0];
      SetValue(standard, 1);
      SetFocus(standard);
      formula = head;
      break;
    }
    case 3:
      formula = head + "EXCU=Drop";
      Message(kDropCaution, MsgStyle::kInformation, kApplicationTitle);
      break;
    default:
      break;
  }
}

// Checks a list of "X>Y" rules joined by ','. Each X and Y is a run of capitals that
// LetterToNumber must know (99 means it does not), X must come before Y, and both must be chosen
// inputs. For "A>C,B>D", the first rule ends at 3, the ',' is skipped, and the second rule ends at
// the end of the text.
void Form2::ShiftList(std::string& arg) {
  const std::string text = arg;
  std::size_t at = 0;
  do {
    const std::size_t xEnd = RunOfCapitals(text, at);
    const std::string x = text.substr(at, xEnd - at);
    if (xEnd >= text.size() || text[xEnd] != '>') {
      arg = "error";
      return;
    }
    const std::size_t yEnd = RunOfCapitals(text, xEnd + 1);
    const std::string y = text.substr(xEnd + 1, yEnd - xEnd - 1);
    if (yEnd < text.size() && text[yEnd] != ',') {
      arg = "error";
      return;
    }
    const int from = LetterToNumber(x);
    const int to = LetterToNumber(y);
    if (from == 99 || to == 99 || from >= to ||
        InputChosen[static_cast<std::size_t>(from - 1)] == 0 ||
        InputChosen[static_cast<std::size_t>(to - 1)] == 0) {
      arg = "error";
      return;
    }
    at = yEnd + 1;
  } while (at < text.size());
}

void Form2::Option2_Click(int Index) {
  // Indices 0 to 2 add nothing, ",50" or ",60" before the closing ")".
  const char* schemes[] = {")", ",50)", ",60)"};
  if (Index < 0 || Index > 2) {
    return;
  }
  FormulaBox().text = "Letters(" + LowestInputLetters() + schemes[Index];
}

void Form2::List1_Click(int Index) {
  const Control& list = *passFailLists_.at(static_cast<std::size_t>(Index));
  if (list.listIndex < 0 || list.listIndex >= list.ListCount()) {
    return;
  }
  const std::string& entry = list.list[static_cast<std::size_t>(list.listIndex)];
  std::string& formula = FormulaBox().text;
  const auto npos = std::string::npos;
  // On "Pass/Fail(?,PASS=50%,HONOURS=NotUsed)", case 0 replaces "PASS" (from the first ',' to the
  // next '='), case 1 replaces "50%" (from the first '=' to the next ','), and case 2 replaces all
  // text after the second '=' and closes it with ")". Without those delimiters the formula stays
  // unchanged.
  switch (Index) {
    case 0: {
      const std::size_t comma = formula.find(',');
      const std::size_t equals = comma == npos ? npos : formula.find('=', comma);
      if (equals != npos) {
        formula = formula.substr(0, comma + 1) + entry + formula.substr(equals);
      }
      break;
    }
    case 1: {
      const std::size_t equals = formula.find('=');
      const std::size_t comma = equals == npos ? npos : formula.find(',', equals);
      if (comma != npos) {
        formula = formula.substr(0, equals + 1) + entry + formula.substr(comma);
      }
      break;
    }
    case 2: {
      const std::size_t first = formula.find('=');
      const std::size_t second = first == npos ? npos : formula.find('=', first + 1);
      if (second != npos) {
        formula = formula.substr(0, second + 1) + entry + ")";
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace velmar
