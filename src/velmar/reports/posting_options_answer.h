#pragma once

// The answer the posting-options dialog (form 6) leaves in the main window's Tag: Str(a) & ","
// & Str(b), a for "Substitute "F" when grade is less than 50%" and b for "Omit grade column
// summary statistics", each 6 when its box is checked and 7 when not (" 6, 7").

#include <string>

namespace velmar {

inline constexpr int kPostingOptionsForm = 6;

struct PostingOptionsChoice {
  int SubstituteF = 7;
  int OmitStats = 7;
};

std::string PostingOptionsAnswer(bool substituteChecked, bool omitChecked);

// Splits the answer at its first ",": each part is CInt(Val(part)). A part that is missing (an
// answer without ",") is 7, no, as is one that is not a number the run time can hold.
PostingOptionsChoice ReadPostingOptionsAnswer(const std::string& tag);

}  // namespace velmar
