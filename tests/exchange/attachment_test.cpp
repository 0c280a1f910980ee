/*
 * Checks the attachment helpers of the mail exchange. Encode64 writes a file's base64 text to a
 * private temporary file that Base64TempFile names, GetFileNameExt splits a path, and mimeType
 * maps an extension to a content type. IsUSAdaylighttime decides daylight time from a local clock
 * reading. The encoder tests keep their input files in the TempHome fixture's folder. The daylight
 * tests check fixed switch moments and then every hour against the New York zone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QTimeZone>
#include <filesystem>
#include <string>

#include "exchange/temp_home.h"
#include "platform/private_temp.h"
#include "velmar/exchange/mail/attachment_names.h"
#include "velmar/exchange/mail/base64_file.h"
#include "velmar/exchange/mail/daylight_rule.h"

namespace velmar {
namespace {

using Encode64Test = testing::TempHome;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += piece;
  return out;
}

TEST_F(Encode64Test, GivesTheStandardTextOfTheWholeFile) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // Lengths 0 to 6 cover each remainder of three: one byte left over gives two characters and
  // "==", and two give three characters and "=". For the 2000 zero bytes, 2000 = 3 × 666 + 2,
  // hence 666 "AAAA" groups and then "AAA=".
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xfb\xff\xbf", 3), "+/+/"},
      // 2000 bytes: 666 groups and two bytes over.
      {std::string(2000, '\0'), Repeat("AAAA", 666) + "AAA="},
      // Across several read blocks.
      {Repeat("foobar", 10000), Repeat("Zm9vYmFy", 10000)},
  };
  for (const Case& c : cases) {
    const std::string path = Write("in.bin", c.bytes);
    Encode64(path);
    EXPECT_EQ(Read(Base64TempFile(path)), c.text) << c.bytes.size() << " bytes";
  }
  // After the loop in.bin holds the last case, 60000 bytes, whose text must be 60000 / 3 × 4 =
  // 80000 characters with no line breaks.
  EXPECT_EQ(Read(Base64TempFile(Files() + "in.bin")).size(), 80000u);
}

// The 3000-byte file gives 4000 characters; reading exactly "Zm9v" after the second call shows the
// old temp file was truncated, not overwritten in place.
TEST_F(Encode64Test, ReplacesAnOldTempFile) {
  const std::string path = Write("notes.txt", std::string(3000, 'x'));
  Encode64(path);
  Write("notes.txt", "foo");
  Encode64(path);
  EXPECT_EQ(Read(Base64TempFile(path)), "Zm9v");
}

TEST_F(Encode64Test, TempFileLivesInThePrivateFolderNamedByTheFullPath) {
  const std::string path = Write("marks.pdf", "abc");
  Encode64(path);
  const std::string temp = Base64TempFile(path);
  // rfind from position 0 can match only at the start, so this checks that the temp path begins
  // with the private folder.
  EXPECT_EQ(temp.rfind(PrivateTempFolder(), 0), 0u) << temp;
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp64"));
  struct stat st {};
  ASSERT_EQ(::stat(temp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Every spelling of the path names one temp file; another folder's file of the same name
  // gets its own.
  EXPECT_EQ(Base64TempFile(Files() + "sub/../marks.pdf"), temp);
  std::filesystem::create_directories(Files() + "other");
  EXPECT_NE(Base64TempFile(Files() + "other/marks.pdf"), temp);
}

TEST_F(Encode64Test, UnreadableFileLeavesNoTempFile) {
  const std::string missing = Files() + "gone.pdf";
  EXPECT_THROW(Encode64(missing), Base64FileError);
  EXPECT_FALSE(std::filesystem::exists(Base64TempFile(missing)));
  const std::string folder = Files();
  EXPECT_THROW(Encode64(folder), Base64FileError);  // a folder reads as an error
}

TEST(GetFileNameExtTest, SplitsAtTheLastSlashAndTheLastPoint) {
  struct Case {
    std::string path, name, extension;
  };
  const Case cases[] = {
      {"/home/kq/marks.final.pdf", "marks.final.pdf", "pdf"},
      {"/a.b/file", "file", "b/file"},  // the point is searched in the whole path
      {"file.txt", "", "txt"},
      {"/home/kq/README", "README", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // Both outputs start as "old", so the empty results show they are assigned rather than left
    // untouched.
    std::string name = "old", extension = "old";
    GetFileNameExt(c.path, name, extension);
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
  }
}

TEST(MimeTypeTest, NamesTheTypeByTheLowerCasedExtension) {
  struct Case {
    std::string extension, type, lowered;
  };
  const Case cases[] = {
      {"JPG", "image/jpeg", "jpg"},          {"jpeg", "image/jpeg", "jpeg"},
      {"pdf", "application/pdf", "pdf"},     {"Xls", "application/msexcel", "xls"},
      {"bmp", "image/x-xbitmap", "bmp"},     {"wmv", "video/x-msvideo", "wmv"},
      {"mid", "audio/basic", "mid"},         {"mail", "message/RFC822", "mail"},
      {"HTM", "text/html", "htm"},           {"txt", "text/plain", "txt"},
      {"tar", "application/unknown", "tar"}, {"", "application/unknown", ""},
  };
  for (const Case& c : cases) {
    // This is a copy, because mimeType lowers its argument in place, as the second check shows.
    std::string extension = c.extension;
    EXPECT_EQ(mimeType(extension), c.type) << c.extension;
    EXPECT_EQ(extension, c.lowered);
  }
}

ClockReading At(int year, int month, int day, int hour, int minute = 0) {
  ClockReading r;
  r.year = year;
  r.month = month;
  r.day = day;
  r.hour = hour;
  r.minute = minute;
  return r;
}

TEST(IsUSAdaylighttimeTest, SwitchesOnTheSecondSundayOfMarchAndTheFirstOfNovember) {
  struct Case {
    ClockReading at;
    bool daylight;
  };
  // In 2026 the switches fall on 8 March and 1 November, and in 2027 on 14 March and 7 November.
  // Each is checked just before and at 2:00 on the day and on neighbouring days, with whole months
  // on either side.
  const Case cases[] = {
      {At(2026, 3, 8, 1, 59), false}, {At(2026, 3, 8, 2, 0), true},
      {At(2026, 3, 7, 23), false},    {At(2026, 3, 9, 0), true},
      {At(2027, 3, 14, 1), false},    {At(2027, 3, 14, 2), true},
      {At(2027, 3, 13, 12), false},   {At(2026, 11, 1, 1, 59), true},
      {At(2026, 11, 1, 2, 0), false}, {At(2026, 10, 31, 23), true},
      {At(2027, 11, 7, 1), true},     {At(2027, 11, 7, 2), false},
      {At(2027, 11, 6, 12), true},    {At(2026, 11, 2, 0), false},
      {At(2026, 7, 1, 0), true},      {At(2026, 7, 31, 23), true},
      {At(2026, 1, 1, 0), false},     {At(2026, 1, 31, 12), false},
      {At(2026, 12, 7, 14), false},   {At(2026, 4, 1, 0), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUSAdaylighttime(c.at), c.daylight)
        << c.at.year << "-" << c.at.month << "-" << c.at.day << " " << c.at.hour;
  }
}

// Every local hour from 2007 to 2040 against the zone database, skipping the hour that does
// not exist in spring and the one that happens twice in autumn.
TEST(IsUSAdaylighttimeTest, AgreesWithTheNewYorkZoneEveryHour) {
  const QTimeZone zone("America/New_York");
  ASSERT_TRUE(zone.isValid());
  constexpr qint64 kHour = 3600;
  constexpr qint64 kStandard = -5 * kHour;
  constexpr qint64 kDaylight = -4 * kHour;
  // 05:00 UTC is local midnight in standard time, so the loop covers local hours from 2007-01-01
  // up to 2041-01-01, which is 34 years.
  const qint64 first = QDateTime(QDate(2007, 1, 1), QTime(5, 0), Qt::UTC).toSecsSinceEpoch();
  const qint64 last = QDateTime(QDate(2041, 1, 1), QTime(5, 0), Qt::UTC).toSecsSinceEpoch();
  auto offsetAt = [&](qint64 utc) {
    return static_cast<qint64>(zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, Qt::UTC)));
  };
  int checked = 0;
  int mismatches = 0;
  for (qint64 utc = first; utc < last; utc += kHour) {
    const qint64 offset = offsetAt(utc);
    ASSERT_TRUE(offset == kStandard || offset == kDaylight);
    const qint64 local = utc + offset;
    // The same local hour read with the other offset: a doubled hour when that moment also
    // has the other offset.
    const qint64 other = offset == kStandard ? kDaylight : kStandard;
    const qint64 twin = local - other;
    // For example, in autumn 01:30 local occurs first at offset −4 h and an hour later at −5 h.
    // From either occurrence, twin is the other one and has the other offset, so both are skipped,
    // two hours a year. The spring hour that does not exist is never produced, because the loop
    // walks UTC hours.
    if (offsetAt(twin) == other)
      continue;
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(local, Qt::UTC);
    const ClockReading at =
        At(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour());
    // Only the first five mismatches are reported one by one; the count is still checked in full
    // at the end.
    if (IsUSAdaylighttime(at) != (offset == kDaylight) && ++mismatches <= 5) {
      ADD_FAILURE() << wall.toString(Qt::ISODate).toStdString();
    }
    ++checked;
  }
  EXPECT_EQ(mismatches, 0);
  // (34 × 365 + 9) × 24 = 298056 hours, less the two doubled hours in each of the 34 years, 68.
  EXPECT_EQ(checked, 298056 - 68);  // every hour of 34 years (9 leap years), less the doubled
}

}  // namespace
}  // namespace velmar
