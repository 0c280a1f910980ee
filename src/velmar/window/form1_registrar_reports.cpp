// File > Registrar Reports: the commands live in GradeSubmitCommands.

#include "velmar/window/form1.h"

namespace velmar {

void Form1::UnflagAllStudents() {
  flags_.SetAllFlag_Click(5);
}

}  // namespace velmar
