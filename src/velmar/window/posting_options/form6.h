#pragma once

// The posting-options dialog: whether failing numeric grades are posted as "F" and whether the
// column statistics are left out of the HTML reports and mail files. It has no Cancel: "OK" and
// the close box both answer, in `tag` (PostingOptionsAnswer), from the boxes as they stand.

#include "forms/form.h"

namespace velmar {

inline constexpr const char* kSubstituteFCaption = "Substitute \"F\" when grade is less than 50%";
inline constexpr const char* kOmitStatsCaption = "Omit grade column summary statistics";

class Form6 : public Form {
 public:
  Form6();

  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Command1_Click();
  // Puts the answer of the two boxes in `tag`.
  void ReportOptions();

 private:
  // Check1(0) and Check1(1), kept as they are declared.
  Control* substituteF_ = nullptr;
  Control* omitStats_ = nullptr;
};

}  // namespace velmar
