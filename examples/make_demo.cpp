// Writes the demo gradebook from its readable source with the program's own writer:
//   make_demo examples/demo-class.txt examples/demo.vlm
// The random record prefixes come from a fixed clock, so the same source gives the same file.
// The class is calculated first, as an instructor would before saving: the file carries its
// statistics and opens ready to print and mail.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/scrambler.h"
#include "platform/dialog_runner.h"
#include "platform/fake/quiet_ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/calculator/silent_calc_window.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/random_digit.h"
#include "velmar/model/silent_window.h"

namespace velmar {
namespace {

// Messages go to standard error; nothing is asked.
class ConsoleUi : public QuietUi {
 public:
  // Writes every message to standard error and answers OK whatever the style asks.
  int MessageBox(const std::string& message, int, const std::string&) override {
    std::cerr << message << "\n";
    return MsgAnswer::kOk;
  }
};

// Calculate asks the window nothing and shows no dialog.
class NoDialogs : public DialogRunner {
 public:
  // Any form is answered with the tag "CANCEL".
  void ShowForm(int, std::string& tag) override { tag = "CANCEL"; }
};

// Strips spaces, tabs and carriage returns at both ends: " a b\r" gives "a b", and an all-blank
// line gives "".
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return "";
  }
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Splits on every '|' and trims each piece: "a||b" gives three fields with an empty middle one,
// and a value with no bar, even an empty one, gives a single field.
std::vector<std::string> Fields(const std::string& value) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = value.find('|', start);
    // On the last piece bar is npos, so substr takes the rest of the value.
    out.push_back(Trim(value.substr(start, bar == std::string::npos ? bar : bar - start)));
    if (bar == std::string::npos) {
      return out;
    }
    start = bar + 1;
  }
}

// Accepts 8 to 12 characters, every one an ASCII digit.
bool IsPin(const std::string& pin) {
  return pin.size() >= 8 && pin.size() <= 12 &&
         pin.find_first_not_of("0123456789") == std::string::npos;
}

// Fills an empty book from the source; throws std::runtime_error naming the bad line.
void ReadClass(std::istream& in, Gradebook& book) {
  std::string line;
  int lineNumber = 0;
  int columns = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so error messages name the line as it stands in the
    // source.
    ++lineNumber;
    line = Trim(line);
    if (line.empty() || line[0] == '#') {
      continue;
    }
    // The key ends at the first colon; the value may hold further colons.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": no key");
    }
    const std::string key = line.substr(0, colon);
    const std::string value = Trim(line.substr(colon + 1));
    const std::vector<std::string> fields = Fields(value);
    const auto bad = [&](const std::string& why) {
      return std::runtime_error("line " + std::to_string(lineNumber) + ": " + why);
    };
    if (key == "course") {
      book.Settings.CourseName = value;
    } else if (key == "instructor") {
      book.Settings.InstructorName = value;
    } else if (key == "pin") {
      if (!IsPin(value)) {
        throw bad("a PIN has 8 to 12 digits");
      }
      // The PIN is kept only as Encrypt returns it; a later pin line replaces an earlier one.
      book.Pins.InstructorPIN = Encrypt("E", value);
    } else if (key == "column") {
      // The increment sits after the size test, so a malformed line does not advance the count,
      // and the 53rd valid column throws; columns is the 1-based column index.
      if (fields.size() != 3 || ++columns > kNumColumns) {
        throw bad("a column is title | perfect | weight, at most 52 of them");
      }
      book.ColHeaders[HeaderRow::Title][columns] = fields[0];
      book.ColHeaders[HeaderRow::Perfect][columns] = fields[1];
      book.ColHeaders[HeaderRow::Weight][columns] = fields[2];
    } else if (key == "student") {
      // The first seven fields are student information and the rest are grades, so 10 fields put
      // grades in columns 1 to 3 (c = 7 to 9 gives c - 6 = 1 to 3).
      if (fields.size() < 7 || fields.size() > 7u + kNumColumns ||
          book.NumStudents == kMaxStudents) {
        throw bad("a student has seven fields and at most 52 grades");
      }
      // Rows are 1-based: the count is raised first and then used as the new row.
      const int row = ++book.NumStudents;
      for (int slot = 1; slot <= kNumInfoSlots; ++slot) {
        book.StudentInfo[row][slot] = fields[slot - 1];
      }
      for (std::size_t c = 7; c < fields.size(); ++c) {
        book.Grades[row][c - 6] = fields[c];
      }
    } else {
      throw bad("unknown key " + key);
    }
  }
  if (book.Pins.InstructorPIN.empty()) {
    throw std::runtime_error("the class has no PIN, so it could not be opened");
  }
  // Runs once, after every column and student has been read.
  HeadersInUse(book);
}

int Run(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_demo SOURCE.txt OUTPUT.vlm\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  Gradebook book;
  SilentWindow<> window;
  // The book is reset before reading, giving ReadClass the empty book it requires.
  GridReset(book, window);
  try {
    ReadClass(in, book);
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  ConsoleUi ui;
  {
    SilentCalcWindow calcWindow;
    NoDialogs dialogs;
    Calculator calculator(book, calcWindow, ui, dialogs);
    // The calculator is scoped so that it and its window are gone before the book is written.
    calculator.Command1_Click();
  }
  // A CalculateRecommended flag still set afterwards is treated as a calculation that did not
  // finish.
  if (book.Settings.CalculateRecommended) {
    std::cerr << argv[1] << ": Calculate did not finish\n";
    return 1;
  }
  const std::string path = std::filesystem::absolute(argv[2]).string();
  FixedClock clock(2026, 9, 1, 8, 0, 0);
  VbRandomDigits digits(clock);
  // Every student is written, using the fixed clock and the digits drawn from it.
  const GradebookWriteFailure failure =
      WriteGradebookFile(book, path, SavedStudents::kAll, clock, digits);
  if (failure.error != GradebookWriteError::kNone) {
    std::cerr << path << ": " << failure.reason << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace velmar

int main(int argc, char** argv) {
  return velmar::Run(argc, argv);
}
