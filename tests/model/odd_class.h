/*
 * OddStream starts from a fixed seed, so OddClass builds the same book on every run. OddCell and
 * OddClass draw from one stream in a fixed order: column stats first, then for each row the two
 * names, the note and 52 cells. Adding, removing or reordering any draw therefore changes every
 * value after it.
 */
#pragma once

// A class of 40 students with every column filled from a fixed random stream, for the tests
// that pin what the file reader and writer produce: marks with and without decimals, every
// grade code, blanks, huge and tiny values, fields with bars and record keywords, notes with
// line breaks and the note that is a keyword, names with code page 1252 letters and control
// characters, both PINs.

#include <memory>
#include <string>

#include "common/scrambler.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar::testing {

inline constexpr int kOddStudents = 40;

// This is a linear congruential step that wraps in unsigned arithmetic. Bits from 16 up are
// reduced modulo below, giving 0 to below - 1, so below must not be zero.
class OddStream {
 public:
  unsigned Next(unsigned below) {
    seed_ = seed_ * 1103515245u + 12345u;
    return (seed_ >> 16) % below;
  }
  // N is deduced from the array reference, so the index is always within the array.
  template <std::size_t N>
  const char* Pick(const char* const (&items)[N]) {
    return items[Next(N)];
  }

 private:
  unsigned seed_ = 20261216;
};

// The first draw, k from 0 to 9, picks the kind of cell. 0 to 3 give an integer 0 to 100, 4 and 5
// give two numbers 0 to 99 joined by a dot, 6 and 7 give a grade code, and 8 and 9 give a value
// from the odd list.
inline std::string OddCell(OddStream& r) {
  static const char* const kOdd[] = {"",
                                     " 85",
                                     "85.",
                                     "1E+20",
                                     "-0",
                                     "0.000001",
                                     "99.999",
                                     "1.79769313486232E+308",
                                     "-12.5",
                                     "NGZ",
                                     "ngr",
                                     " NGR ",
                                     "end student",
                                     "begin note",
                                     "|",
                                     "a||b",
                                     "\xe9",
                                     "1,5",
                                     "0007",
                                     "eof"};
  const unsigned k = r.Next(10);
  if (k < 4) {
    return std::to_string(r.Next(101));
  }
  if (k < 6) {
    return std::to_string(r.Next(100)) + "." + std::to_string(r.Next(100));
  }
  if (k < 8) {
    // The draw ranges from 0 to NumCodes, so GradeCodes needs NumCodes + 1 entries.
    return GradeCodes[r.Next(NumCodes + 1)];
  }
  return r.Pick(kOdd);
}

inline std::unique_ptr<Gradebook> OddClass() {
  // The literal is split after the escape because a following "a" would otherwise be read as
  // another hex digit of it.
  static const char* const kNames[] = {"M\xfcller",
                                       "O'Brien",
                                       "\xc9lise",
                                       "Garc\xed"
                                       "a",
                                       "Tab\there",
                                       "",
                                       "x",
                                       "Bar|Bar",
                                       "\x80\x81\x8d\xff"};
  static const char* const kNotes[] = {"",
                                       "end student",
                                       "One line",
                                       "Two\r\nlines",
                                       "\r\n",
                                       "Trailing break\r\n",
                                       "\xe0 la carte\r\n\r\nok",
                                       "e"};
  auto book = std::make_unique<Gradebook>();
  Gradebook& b = *book;
  OddStream r;
  b.Settings.CalculateRecommended = true;
  b.Settings.CourseName = "Chimie g\xe9n\xe9rale";
  b.Settings.InstructorName = "Dr. A. Dupr\xe9";
  b.Settings.RegistrarCode = "09 A CHEM 101 001 2026W";
  b.Settings.MailFormat = "Text";
  b.Settings.MailFrom = "adupre@example.org";
  b.Settings.SmtpServer = "smtp.example.org";
  b.Settings.SmtpAuth = "Yes";
  // The PINs and user names are stored already encrypted.
  b.Pins.InstructorPIN = Encrypt("E", "2468");
  b.Pins.DepartmentPIN = Encrypt("E", "13579");
  b.Pins.InstructorUsername = Encrypt("E", "adupre");
  b.Pins.DepartmentUsername = Encrypt("E", "dchair");
  // In every column c: column 7 has an empty title. The perfect score is 10 * (1 + c % 10), e.g. c
  // = 7 gives "80". The weight is "weight" when c is a multiple of 4, otherwise "0.0" followed by
  // c % 9, e.g. c = 5 gives "0.05". Every fifth column has a formula.
  for (int c = 1; c <= kNumColumns; ++c) {
    b.ColInUse[c] = kColumnInUse;
    b.ColHeaders[HeaderRow::Title][c] = c == 7 ? "" : "Test " + std::to_string(c);
    b.ColHeaders[HeaderRow::Perfect][c] = std::to_string(10 * (1 + c % 10));
    b.ColHeaders[HeaderRow::Weight][c] = c % 4 == 0 ? "weight" : "0.0" + std::to_string(c % 9);
    b.ColHeaders[HeaderRow::Formula][c] = c % 5 == 0 ? "(A+B)/2" : "formula";
    for (int k = 1; k <= kNumColStats; ++k) {
      // The second draw happens only when the first is not 0, so a blank stat uses one draw from
      // the stream and a filled one, such as " 417.25", uses two.
      b.ColStats[k][c] = r.Next(3) == 0 ? "" : " " + std::to_string(r.Next(1000)) + ".25";
    }
    // BarPieData is empty in multiples of 3 and FreqData is empty in even columns.
    b.BarPieData[c] = c % 3 == 0 ? "" : "1,2," + std::to_string(c);
    b.FreqData[c] = c % 2 == 0 ? "" : "4 5 " + std::to_string(c);
  }
  b.NumStudents = kOddStudents;
  for (int row = 1; row <= kOddStudents; ++row) {
    auto& info = b.StudentInfo[row];
    // The row number is appended, so even the empty name gives a distinct last name, e.g. "6".
    info[Slot::LastName] = r.Pick(kNames) + std::to_string(row);
    info[Slot::GivenName] = r.Pick(kNames);
    // Student numbers step by 37, e.g. row 2 gives "100000074".
    info[Slot::StudentNumber] = std::to_string(100000000 + row * 37);
    info[Slot::CareerCodes] = row % 3 == 0 ? "" : "BSC";
    info[Slot::Section] = row % 4 == 0 ? "*A01" : "A01";
    info[Slot::Status] = row % 7 == 0 ? "WDN" : "";
    info[Slot::EMail] = row % 5 == 0 ? "" : "s" + std::to_string(row) + "@example.org";
    b.StudentRegistrarCode[row] = row % 6 == 0 ? "CHEM 101 002 2026W" : "";
    b.StudentNotes[row] = r.Pick(kNotes);
    for (int c = 1; c <= kNumColumns; ++c) {
      b.Grades[row][c] = OddCell(r);
    }
  }
  return book;
}

}  // namespace velmar::testing
