#pragma once

// The profile of the students' career codes: each distinct code with its count and its share
// of the class.

#include <string>

namespace velmar {

struct Gradebook;

inline constexpr int kMaxCareerCodes = 100;
inline constexpr const char* kTooManyCareerCodes = "Number of Unique Codes Exceeds VLM Limit";

struct CareerProfile {
  // A 101st distinct code turned up: counting stopped at that student.
  bool exceeded = false;
  // "Career Codes", TAB, "Count", TAB, "Percentage", two CR LF, then one line per code, most
  // frequent first; "" when no student has a code.
  std::string table;
};

// Codes are compared exactly, blanks and case included; shares are of all students, also
// those without a code.
CareerProfile CareerCodesProfile(const Gradebook& book);

}  // namespace velmar
