/*
 * Counts each distinct non-empty career code among the students, orders the codes by count and
 * builds a tab-separated table of code, count and percentage; a code beyond kMaxCareerCodes stops
 * the count.
 */
#include "velmar/calc/statistics/career_profile.h"

#include <utility>
#include <vector>

#include "common/conversions.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

struct CodeCount {
  std::string code;
  int count = 0;
};

// Higher counts first, equal counts in descending text order of their codes.
std::string SortKey(const CodeCount& entry) {
  // Counts padded to four digits compare as text in numeric order: {"BIO", 3} gives "0003BIO",
  // which ranks above "0002ZOO".
  return Format(entry.count, "0000") + entry.code;
}

}  // namespace

CareerProfile CareerCodesProfile(const Gradebook& book) {
  CareerProfile profile;
  std::vector<CodeCount> codes;
  for (int r = 1; r <= book.NumStudents; ++r) {
    const std::string& code = book.StudentInfo[r][Slot::CareerCodes];
    if (code.empty()) {
      continue;
    }
    bool known = false;
    for (CodeCount& entry : codes) {
      if (entry.code == code) {
        ++entry.count;
        known = true;
        break;
      }
    }
    if (known) {
      continue;
    }
    // Checked before adding, so the 101st distinct code sets exceeded, leaves later students
    // uncounted and keeps the table of the first 100 codes.
    if (static_cast<int>(codes.size()) == kMaxCareerCodes) {
      profile.exceeded = true;
      break;
    }
    codes.push_back({code, 1});
  }
  if (codes.empty()) {
    return profile;
  }

  for (std::size_t k = 0; k < codes.size(); ++k) {
    for (std::size_t l = k + 1; l < codes.size(); ++l) {
      if (SortKey(codes[l]) > SortKey(codes[k])) {
        std::swap(codes[k], codes[l]);
      }
    }
  }

  profile.table = "Career Codes\tCount\tPercentage\r\n\r\n";
  for (const CodeCount& entry : codes) {
    const auto share =
        static_cast<float>(static_cast<double>(entry.count) / book.NumStudents * 100);
    profile.table +=
        entry.code + "\t" + Format(entry.count, "###0") + "\t" + Format(share, "##0") + "%\r\n";
  }
  return profile;
}

}  // namespace velmar
