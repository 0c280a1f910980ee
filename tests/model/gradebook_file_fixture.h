/*
 * Gives the file tests a Save and a Load that drive UnloadVLM and LoadVLM through scripted ports,
 * and ExpectSameBook, which compares every setting, PIN, header, statistic, chart, student row and
 * note two books hold. Load always builds a new Gradebook, so nothing from an earlier load in the
 * same test carries over. The fixed clock and the cycling digits make each save depend only on the
 * book and the order of saves.
 */
#pragma once

// The test fixture shared by the gradebook file tests: scripted ports, a fixed clock, cycling
// digits, a scratch folder, and the save and load calls wired to them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/clock.h"
#include "model/gradebook_file_support.h"
#include "model/recording_window.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "support/scripted_remote_authenticator.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_reader.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/model/message_box.h"

namespace velmar::testing {

class GradebookFileTest : public ::testing::Test {
 protected:
  static constexpr const char* kTitle = kMessageBoxTitle;

  // The text a load reports for a file cut short: the path, a CR LF, then the message that the
  // load was abandoned.
  std::string FatalText(const std::string& path) const {
    return "Fatal Load Error: " + path + "\r\nData Truncation Detected..Load Abandoned";
  }

  // Only whether the file was written is returned; `flaged` goes to UnloadVLM unchanged and
  // defaults to 0.
  bool Save(const Gradebook& book, GradebookFileState& state, int flaged = 0) {
    return UnloadVLM(book, state, flaged, ui, clock, digits).written;
  }

  // Loads path into a fresh book; `entered` is the PIN typed earlier in the run (clear text).
  bool Load(const std::string& path, std::unique_ptr<Gradebook>& book, GradebookFileState& state,
            const std::string& entered = "") {
    book = std::make_unique<Gradebook>();
    // The PIN is held scrambled with the same key the files use, so it can be matched against a
    // file's stored PIN. An empty entry stays empty and is not passed to Scrambled.
    book->Pins.EnteredPIN = entered.empty() ? "" : Scrambled(entered);
    // LoadVLM takes the path from state.CurrentFile, so it must be set before the call.
    state.CurrentFile = path;
    return LoadVLM(*book, state, window, ui, dialogs, authenticator);
  }

  ScratchFolder folder;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  ScriptedRemoteAuthenticator authenticator;
  RecordingWindow window;
  // Every save in every run sees the same moment.
  FixedClock clock{2026, 12, 16, 8, 0, 0};
  // Makes the digits a save draws predictable, and lets a test count how often the source was
  // seeded.
  CyclingDigits digits;
};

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
  // Columns, header rows, statistics and students all count from 1; index 0 is never compared.
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(want.ColHeaders[j][c], got.ColHeaders[j][c]) << "header " << j << " col " << c;
    }
    for (int k = 1; k <= kNumColStats; ++k) {
      EXPECT_EQ(want.ColStats[k][c], got.ColStats[k][c]) << "stat " << k << " col " << c;
    }
    EXPECT_EQ(want.BarPieData[c], got.BarPieData[c]);
    EXPECT_EQ(want.FreqData[c], got.FreqData[c]);
  }
  // Stops the test if the counts differ, so the row loop below never reads rows that `got` does
  // not have.
  ASSERT_EQ(want.NumStudents, got.NumStudents);
  for (int row = 1; row <= want.NumStudents; ++row) {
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
