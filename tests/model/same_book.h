/*
 * Compares, field by field through gtest, the settings, the four stored PINs and user names, the
 * per-column headers, stats and chart data, and then each student row up to NumStudents.
 */
#pragma once

// Whether two books hold the same of everything a gradebook file carries.

#include <gtest/gtest.h>

#include "velmar/model/gradebook.h"

namespace velmar::testing {

// Every part of the book that the file carries is the same in both.
inline void ExpectSameBook(const Gradebook& want, const Gradebook& got) {
  const GradebookSettings& a = want.Settings;
  const GradebookSettings& b = got.Settings;
  EXPECT_EQ(a.CalculateRecommended, b.CalculateRecommended);
  EXPECT_EQ(a.CourseName, b.CourseName);
  EXPECT_EQ(a.InstructorName, b.InstructorName);
  EXPECT_EQ(a.RegistrarCode, b.RegistrarCode);
  EXPECT_EQ(a.MailFormat, b.MailFormat);
  EXPECT_EQ(a.MailFrom, b.MailFrom);
  EXPECT_EQ(a.SmtpServer, b.SmtpServer);
  EXPECT_EQ(a.SmtpAuth, b.SmtpAuth);
  EXPECT_EQ(want.Pins.InstructorPIN, got.Pins.InstructorPIN);
  EXPECT_EQ(want.Pins.DepartmentPIN, got.Pins.DepartmentPIN);
  EXPECT_EQ(want.Pins.InstructorUsername, got.Pins.InstructorUsername);
  EXPECT_EQ(want.Pins.DepartmentUsername, got.Pins.DepartmentUsername);
  for (int c = 1; c <= kNumColumns; ++c) {
    // Only header rows 1 to 4 are compared.
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(want.ColHeaders[j][c], got.ColHeaders[j][c]) << "header " << j << " col " << c;
    }
    for (int k = 1; k <= kNumColStats; ++k) {
      EXPECT_EQ(want.ColStats[k][c], got.ColStats[k][c]) << "stat " << k << " col " << c;
    }
    EXPECT_EQ(want.BarPieData[c], got.BarPieData[c]);
    EXPECT_EQ(want.FreqData[c], got.FreqData[c]);
  }
  // ASSERT_EQ returns from this function on a mismatch, so the row loop never runs over rows that
  // only one book counts. Rows past NumStudents are not compared.
  ASSERT_EQ(want.NumStudents, got.NumStudents);
  for (int row = 1; row <= want.NumStudents; ++row) {
    // Info slots and grades are compared from index 1, so index 0 is ignored.
    for (int s = 1; s <= kNumInfoSlots; ++s) {
      EXPECT_EQ(want.StudentInfo[row][s], got.StudentInfo[row][s]) << "row " << row;
    }
    for (int c = 1; c <= kNumColumns; ++c) {
      EXPECT_EQ(want.Grades[row][c], got.Grades[row][c]) << "row " << row << " col " << c;
    }
    EXPECT_EQ(want.StudentNotes[row], got.StudentNotes[row]);
    EXPECT_EQ(want.StudentRegistrarCode[row], got.StudentRegistrarCode[row]);
  }
}

}  // namespace velmar::testing
