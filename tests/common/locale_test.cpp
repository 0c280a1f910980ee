// Qt calls setlocale at start-up; the conversions must give the same texts and numbers under a
// locale whose decimal separator is a comma.

#include <gtest/gtest.h>

#include <unistd.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/conversions.h"
#include "common/text.h"

namespace velmar {
namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

std::vector<std::string> Results() {
  std::vector<std::string> out;
  for (const char* text : {"85.25", " -1.5e2x", "3,5", "1e-5", "50%"}) {
    out.push_back(Str(Val(text)));
    out.push_back(IsNumeric(text) ? "numeric" : "not numeric");
  }
  for (double v : {75.456, 85.0, -0.5, 1e20, 1e-5, 1234567.5}) {
    out.push_back(Str(v));
    out.push_back(Str(static_cast<float>(v)));
    out.push_back(Format(v, "###0.00"));
    out.push_back(Format(v, "#####0.##"));
    out.push_back(Format(static_cast<float>(v), "##0.###"));
    out.push_back(Format(v, "000"));
  }
  out.push_back(UCase("abc\xE9"));
  out.push_back(
      FormatDateTime(FixedClock(2026, 12, 14, 17, 49, 3).Now(), "ddd yyyymmmdd_hh-mm-ss"));
  return out;
}

class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_ALL, kCommaLocale) == nullptr) {
      // Not installed: generate it into a private folder (the locale sources ship with the C
      // library) and point the C library there.
      dir_ =
          std::filesystem::temp_directory_path() / ("velmar_locale_" + std::to_string(::getpid()));
      std::filesystem::create_directories(dir_);
      const std::string command = "localedef -i de_DE -f UTF-8 '" + dir_.string() + "/" +
                                  kCommaLocale + "' >/dev/null 2>&1";
      const char* old = std::getenv("LOCPATH");
      had_locpath_ = old != nullptr;
      old_locpath_ = old ? old : "";
      ::setenv("LOCPATH", dir_.c_str(), 1);
      if (std::system(command.c_str()) != 0 || std::setlocale(LC_ALL, kCommaLocale) == nullptr) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "cannot generate the locale " << kCommaLocale
                     << " (localedef failed); the conversions were not checked under it";
      }
    }
    std::setlocale(LC_ALL, "C");
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (!dir_.empty()) {
      if (had_locpath_) {
        ::setenv("LOCPATH", old_locpath_.c_str(), 1);
      } else {
        ::unsetenv("LOCPATH");
      }
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  std::filesystem::path dir_;
  bool had_locpath_ = false;
  std::string old_locpath_;
};

TEST_F(CommaLocale, ResultsDoNotChange) {
  const std::vector<std::string> expected = Results();
  ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr);
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  std::locale::global(std::locale(kCommaLocale));
  EXPECT_EQ(Results(), expected);
  EXPECT_EQ(Val("85.25"), 85.25);
  EXPECT_EQ(Val("3,5"), 3);
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Format(85.0, "#####0.##"), "85.");
  EXPECT_TRUE(IsNumeric("0.0"));
  EXPECT_FALSE(IsNumeric("0,5"));
}

}  // namespace
}  // namespace velmar
