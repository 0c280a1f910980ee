/*
 * Builds and parses the posting-options answer: two 6-or-7 values joined by a comma.
 */
#include "velmar/reports/posting_options_answer.h"

#include <exception>

#include "common/conversions.h"
#include "velmar/reports/print_state.h"

namespace velmar {

namespace {

int OptionOf(const std::string& part) {
  try {
    // A part that Val or CInt cannot convert falls back to 7, no.
    return CInt(Val(part));
  } catch (const std::exception&) {
    return kPostNo;
  }
}

}  // namespace

std::string PostingOptionsAnswer(bool substituteChecked, bool omitChecked) {
  return Str(substituteChecked ? kPostYes : kPostNo) + "," + Str(omitChecked ? kPostYes : kPostNo);
}

PostingOptionsChoice ReadPostingOptionsAnswer(const std::string& tag) {
  PostingOptionsChoice choice;
  const std::string::size_type comma = tag.find(',');
  // Without a comma, both options keep their default of 7.
  if (comma == std::string::npos) {
    return choice;
  }
  choice.SubstituteF = OptionOf(tag.substr(0, comma));
  choice.OmitStats = OptionOf(tag.substr(comma + 1));
  return choice;
}

}  // namespace velmar
