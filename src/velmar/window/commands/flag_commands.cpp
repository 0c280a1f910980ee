/*
 * Sets and clears per-student flags and edits a student's e-mail address, based on the current
 * grid selection. Each command first checks its Index or the selection, then turns off the text
 * editors. It changes the book through the flag helpers and finishes with Changed, which refreshes
 * the grid and marks the book modified. Block flagging spans two calls. Index 0 records the start
 * row in FlagBlockBegin and flags it. Index 1 flags the whole range and resets both block fields
 * to 0.
 */
#include "velmar/window/commands/flag_commands.h"

#include <optional>
#include <utility>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/message_box.h"
#include "velmar/model/photo_files.h"
#include "velmar/model/student_flags.h"
#include "velmar/window/commands/student_commands_window.h"

namespace velmar {

std::string MailEditPrompt(const std::string& lastName, const std::string& givenName) {
  return "Edit E-mail Address for:\r\n\r\n" + lastName + "," + givenName;
}

FlagCommands::FlagCommands(Gradebook& book, GradebookWindow& grid, StudentCommandsWindow& window,
                           Ui& ui)
    : book_(book), grid_(grid), window_(window), ui_(ui) {}

// Every command that changes a flag or an address ends here.
void FlagCommands::Changed() {
  grid_.GridRefresh(1);
  book_.Modified = true;
}

void FlagCommands::FlagUnflag_Click() {
  if (!window_.StudentSelected()) {
    MessageBox(ui_, kSelectStudentToFlag, MsgStyle::kOk);
    return;
  }
  window_.TurnOffText1and4();
  ToggleFlag(book_, window_.CurrentStudent());
  Changed();
}

void FlagCommands::BlockFromTo_Click(int Index) {
  if (Index != 0 && Index != 1) {
    return;
  }
  // Index 1 needs a block started by Index 0, and a FlagBlockBegin of 0 means none is open.
  if (!window_.StudentSelected() || (Index == 1 && book_.FlagBlockBegin == 0)) {
    MessageBox(ui_, kFlagBlockLimits, MsgStyle::kOk);
    return;
  }
  window_.TurnOffText1and4();
  const int b = window_.CurrentStudent();
  if (Index == 0) {
    book_.FlagBlockBegin = b;
    FlagStudent(book_, b);
  } else {
    book_.FlagBlockEnd = b;
    // The ends may be picked in either order: a begin of 12 and an end of 5 become 5 thru 12.
    if (book_.FlagBlockEnd < book_.FlagBlockBegin) {
      std::swap(book_.FlagBlockBegin, book_.FlagBlockEnd);
    }
    for (int row = book_.FlagBlockBegin; row <= book_.FlagBlockEnd; ++row) {
      FlagStudent(book_, row);
    }
    MessageBox(ui_,
               "Students " + Format(book_.FlagBlockBegin, "####") + " thru " +
                   Format(book_.FlagBlockEnd, "####") + " flagged",
               MsgStyle::kOk);
    // Both fields return to 0, so the next Index 1 needs a new start.
    book_.FlagBlockBegin = 0;
    book_.FlagBlockEnd = 0;
  }
  Changed();
}

void FlagCommands::SetAllFlag_Click(int Index) {
  if (Index < 1 || Index > 5) {
    return;
  }
  window_.TurnOffText1and4();
  // The listing is built only for Index 2, and only Index 2 reaches case 2 below, so that case
  // always finds it filled.
  std::optional<PhotoFolderListing> photos;
  if (Index == 2) {
    photos.emplace(PhotoFolderPrefix(window_.ChosenPhotoFolder()));
    if (!photos->Readable()) {
      // Every student would count as missing; say so instead of flagging the class.
      MessageBox(ui_, std::string(kPhotoLibraryUnreachable) + "\r\n" + photos->Prefix(),
                 MsgStyle::kOk);
      return;
    }
  }
  for (int row = 1; row <= book_.NumStudents; ++row) {
    const auto r = static_cast<std::size_t>(row);
    // 1 flags students with notes, 2 those with no photo file for their student number, 3
    // everyone, 4 toggles each flag, and 5 clears every flag.
    switch (Index) {
      case 1:
        if (!book_.StudentNotes[r].empty()) {
          FlagStudent(book_, row);
        }
        break;
      case 2:
        if (photos->PhotoFile(book_.StudentInfo[r][Slot::StudentNumber]).empty()) {
          FlagStudent(book_, row);
        }
        break;
      case 3:
        FlagStudent(book_, row);
        break;
      case 4:
        ToggleFlag(book_, row);
        break;
      default:
        UnflagStudent(book_, row);
        break;
    }
  }
  Changed();
}

void FlagCommands::MailEditAddress_Click() {
  if (!window_.StudentSelected()) {
    MessageBox(ui_, kSelectStudentToEdit, MsgStyle::kOk);
    return;
  }
  window_.TurnOffText1and4();
  auto& info = book_.StudentInfo[static_cast<std::size_t>(window_.CurrentStudent())];
  const std::string answer =
      Trim(ui_.InputBox(MailEditPrompt(info[Slot::LastName], info[Slot::GivenName]),
                        kApplicationTitle, info[Slot::EMail]));
  // An empty or all-space answer ends the command, so this command never blanks an address.
  if (answer.empty()) {
    return;
  }
  // An address with a control character is refused, and the old address stays.
  if (HasControlCharacter(answer)) {
    MessageBox(ui_, kMailAddressControlCharacter, MsgStyle::kExclamation);
    return;
  }
  info[Slot::EMail] = answer;
  Changed();
}

}  // namespace velmar
