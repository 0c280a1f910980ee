#pragma once

// A full class for the benchmarks: 2,500 students, every one of the 52 columns filled, a note
// with line breaks per student, names with accented letters (code page 1252), every grade code,
// blanks, huge and tiny marks; both PINs set so that the writer can save it.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/conversions.h"
#include "common/scrambler.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar::bench {

inline constexpr const char* kInstructorPin = "4321";

class Lcg {
 public:
  explicit Lcg(unsigned seed) : seed_(seed) {}
  unsigned Next(unsigned below) {
    seed_ = seed_ * 1103515245u + 12345u;
    return (seed_ >> 16) % below;
  }

 private:
  unsigned seed_;
};

// One cell: mostly marks with up to two decimals, now and then a code, a blank, a huge or a
// tiny value.
inline std::string Mark(Lcg& r) {
  const unsigned k = r.Next(1000);
  if (k < 30) {
    return GradeCodes[1 + k % NumCodes];
  }
  if (k == 30) {
    return "";
  }
  if (k == 31) {
    return "1E+20";
  }
  if (k == 32) {
    return "0.000001";
  }
  return Format(r.Next(10001) / 100.0, "##0.##");
}

inline void FillIdentity(Gradebook& book) {
  static const char* const kLast[] = {"M\xfcller",
                                      "Smith",
                                      "O'Brien",
                                      "\xc9lise-Fran\xe7ois",
                                      "Nguyen",
                                      "Garc\xed"
                                      "a",
                                      "Li",
                                      "St\xf8rmer"};
  static const char* const kGiven[] = {"Jos\xe9",
                                       "Anna",
                                       "Zo\xeb",
                                       "Bj\xf6rn",
                                       "Chlo\xe9",
                                       "Ren\xe9",
                                       "Mar\xed"
                                       "a",
                                       "Sam"};
  Lcg r(777);
  book.Settings.CourseName = "CHEM 101 Caf\xe9 Section";
  book.Settings.InstructorName = "Dr. Ana\xefs Dupr\xe9";
  book.Settings.RegistrarCode = "20269";
  book.Pins.InstructorPIN = Encrypt("E", kInstructorPin);
  book.Pins.InstructorUsername = Encrypt("E", "adupre");
  book.NumStudents = kMaxStudents;
  for (int row = 1; row <= kMaxStudents; ++row) {
    auto& info = book.StudentInfo[row];
    info[Slot::LastName] = std::string(kLast[r.Next(8)]) + std::to_string(row);
    info[Slot::GivenName] = kGiven[r.Next(8)];
    info[Slot::StudentNumber] = std::to_string(300000000 + row * 7);
    info[Slot::CareerCodes] = row % 5 == 0 ? "BSC CHEM" : "BA";
    info[Slot::Section] = row % 17 == 0 ? "*A01" : "A01";
    info[Slot::Status] = row % 41 == 0 ? "AUD" : "";
    info[Slot::EMail] = "s" + std::to_string(row) + "@example.edu";
    book.StudentRegistrarCode[row] = row % 9 == 0 ? "20270" : "";
    book.StudentNotes[row] = "Met on " + std::to_string(row % 28 + 1) +
                             " March.\r\nAsked for an extension \xe0 la carte.\r\nGranted.";
  }
}

// Every column a typed column of marks, with a title, a perfect mark and a weight.
inline void FillTypedColumns(Gradebook& book) {
  Lcg r(12345);
  for (int c = 1; c <= kNumColumns; ++c) {
    book.ColInUse[c] = kColumnInUse;
    book.ColHeaders[HeaderRow::Title][c] = "Quiz " + std::to_string(c);
    book.ColHeaders[HeaderRow::Perfect][c] = "100";
    book.ColHeaders[HeaderRow::Weight][c] = "0.02";
    for (int row = 1; row <= kMaxStudents; ++row) {
      book.Grades[row][c] = Mark(r);
    }
  }
}

inline double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace velmar::bench
