// The commands the menus and buttons run, as the tests and the window reach them.

#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

Calculator& Form1::Calc() {
  return commands_->calc;
}

PrintState& Form1::Printing() {
  return commands_->printing;
}

MailRun& Form1::Mail() {
  return commands_->mailRun;
}

GradeSubmitCommands& Form1::GradeSubmit() {
  return commands_->gradeSubmit;
}

CsvCommands& Form1::Csv() {
  return commands_->csv;
}

}  // namespace velmar
