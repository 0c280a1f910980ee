#pragma once

// Helpers of the gradebook file tests: a scratch folder, fixed random digits, and gradebook
// files built from record lists independently of the writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scrambler.h"
#include "support/crlf_lines.h"
#include "support/temp_folder.h"
#include "velmar/model/random_digit.h"

namespace velmar::testing {

// A fresh folder, removed with everything in it at the end of the test.
class ScratchFolder : public TempFolder {
 public:
  ScratchFolder() : TempFolder("vlmfile") {
    if (Path().empty()) {
      ADD_FAILURE() << "mkdtemp failed";
    }
  }
};

// Digits 0..9 in turn, starting one further on after every Seed, so two saves differ.
class CyclingDigits : public RandomDigitSource {
 public:
  void Seed() override { next_ = ++seeds_; }
  std::string RandomDigit() override {
    return std::string(1, static_cast<char>('0' + next_++ % 10));
  }
  int Seeds() const { return seeds_; }

 private:
  int seeds_ = 0;
  int next_ = 0;
};

inline std::string Scrambled(const std::string& plain) {
  return Encrypt("E", plain);
}

// Gradebook file text from line 1 and a list of record contents: empty records are empty
// lines, the others are scrambled behind a prefix; the header records between
// "begin colheaders" and "end colheaders" take the characters of `carried` as their prefixes
// (and are written even when empty while they do), every other record the prefix "7".
inline std::string ScrambledFile(const std::string& line1, const std::vector<std::string>& records,
                                 const std::string& carried) {
  std::string out = line1 + "\r\n";
  bool inHeaders = false;
  size_t k = 0;
  for (const std::string& r : records) {
    std::string prefix = "7";
    if (inHeaders && r == "end colheaders") {
      inHeaders = false;
    } else if (inHeaders && k < carried.size()) {
      prefix = std::string(1, carried[k++]);
      out += Encrypt("E", prefix + r) + "\r\n";
      continue;
    }
    if (r == "begin colheaders") {
      inHeaders = true;
    }
    out += (r.empty() ? "" : Encrypt("E", prefix + r)) + "\r\n";
  }
  return out;
}

// A plain (old) file: every line as it is.
inline std::string PlainFile(const std::vector<std::string>& lines) {
  return Lines(lines);
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The column headers, statistics, bar/pie and frequency records of a book whose column c has
// title "T<c>" and perfect "100" and nothing else, statistics " <c>" in slot 1.
inline std::vector<std::string> MiddleRecords() {
  std::vector<std::string> r{"begin colheaders"};
  for (int c = 1; c <= 52; ++c) {
    Append(r, {"T" + std::to_string(c), "100", "weight", "formula"});
  }
  Append(r, {"end colheaders", "begin stats"});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(" " + std::to_string(c));
    for (int k = 2; k <= 9; ++k) {
      r.push_back("");
    }
  }
  Append(r, {"end stats", "begin bar/pie data"});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 1 ? "bars" : "");
  }
  Append(r, {"end bar/pie data", "begin freq data"});
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 1 ? "freq" : "");
  }
  r.push_back("end freq data");
  return r;
}

// The 63 records of student n: last name "Last<n>", grade of column 1 "<n>", a note.
inline std::vector<std::string> StudentRecords(int n) {
  std::string s = std::to_string(n);
  std::vector<std::string> r{
      "begin student new7",    "Last" + s, "Given" + s, "9" + s, "BSC||", "01", "",
      "s" + s + "@example.org"};
  for (int c = 1; c <= 52; ++c) {
    r.push_back(c == 1 ? s : "");
  }
  Append(r, {"begin student note", "note " + s, "end student"});
  return r;
}

// The instructor PIN of the fixtures and its user name, in clear.
inline constexpr const char* kFixturePin = "24681357";
inline constexpr const char* kFixtureUser = "kquill";

// A complete scrambled file of `students` students protected by kFixturePin.
inline std::vector<std::string> FixtureRecords(int students) {
  std::vector<std::string> r{
      "Fixture Course||Fixture Teacher||32||0||" + Scrambled(kFixtureUser) + "||", "", "HTML",
      "me@example.org", "smtp.example.org,No"};
  Append(r, MiddleRecords());
  for (int n = 1; n <= students; ++n) {
    Append(r, StudentRecords(n));
  }
  r.push_back("eof");
  return r;
}

inline std::string FixtureFile(int students) {
  return ScrambledFile("VLM SYSTEM FILE False", FixtureRecords(students), Scrambled(kFixturePin));
}

}  // namespace velmar::testing
