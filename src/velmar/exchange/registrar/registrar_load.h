#pragma once

// File > Initialize or Update from Registrar Class List...: reads a Registrar class list into a
// fresh class, or into the open one, where it updates the students it finds by number and
// appends the others.
//
//   RegistrarLoad(book, file, window, ui, hooks).RegistrarLoad_Click();

#include <string>

#include "platform/ui.h"
#include "velmar/exchange/loads/class_load_window.h"
#include "velmar/exchange/registrar/registrar_class_list.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_window.h"

namespace velmar {

// What the load needs of the other commands and the window besides GradebookWindow.
// MainCommands implements it.
class RegistrarLoadWindow : public ClassLoadWindow {
 public:
  // The save-first question (MsgAnswer: 2 is cancel).
  virtual int FileLostWarning() = 0;
  // Unchecks the recent-file entry LastUsed(1): the class no longer belongs to that file.
  virtual void UncheckLastUsed() = 0;
};

inline constexpr const char* kRegistrarListFilter = "(*.rcl) (*.rcl);;(*.*) (*)";

class RegistrarLoad {
 public:
  // All references must outlive the object.
  RegistrarLoad(Gradebook& book, GradebookFileState& file, GradebookWindow& window, Ui& ui,
                RegistrarLoadWindow& hooks);

  void RegistrarLoad_Click();

 private:
  enum class Outcome { kEnd, kFailed };

  // The class no longer belongs to its file: the lock is released and Save asks for a name.
  void Unbind();
  Outcome FreshLoad(RegistrarClassList& list);
  Outcome UpdateLoad(RegistrarClassList& list);
  // False when a differing code was not accepted.
  bool AcceptCode(const RegistrarFields& f);
  void WriteRow(int row, RegistrarFields& f);
  void NormalEnd();
  void MismatchFailure(const std::string& path);
  void StudentLimit();

  Gradebook& book_;
  GradebookFileState& file_;
  GradebookWindow& window_;
  Ui& ui_;
  RegistrarLoadWindow& hooks_;
  RegistrarFields last_;
  // Answered Yes to the multiple-codes question in this command.
  bool mixedCodesAccepted_ = false;
};

}  // namespace velmar
