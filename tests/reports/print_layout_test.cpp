// The page geometry of each report kind, the Courier 10 check and the small text rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/reports/print_layout.h"
#include "velmar/reports/printer_font_check.h"
#include "velmar/reports/report_text.h"

namespace velmar {
namespace {

struct PaperCase {
  const char* kind;
  int paper;
  int orientation;
  PrintLayout expected;  // LineWidth, LeftMargin, CentreCol, LinesPerPage, BlocksAcross
};

// A landscape request on A4 (9) gives the same layout as portrait. Legal portrait gives 87 lines
// against 65 on letter. Only "regular" uses a left margin of 63, and BlocksAcross depends on both
// the kind and the paper.
TEST(PrinterPaperCheckTest, EveryKindOnEveryPaper) {
  const PaperCase cases[] = {
      {"regular", 1, 1, {95, 63, 50, 65, 3}}, {"regular", 1, 2, {120, 63, 64, 49, 5}},
      {"regular", 5, 1, {95, 63, 50, 87, 3}}, {"regular", 5, 2, {155, 63, 82, 49, 7}},
      {"regular", 9, 1, {95, 63, 50, 65, 3}}, {"regular", 9, 2, {95, 63, 50, 65, 3}},
      {"postit", 1, 1, {95, 8, 50, 65, 5}},   {"postit", 1, 2, {120, 8, 64, 49, 6}},
      {"postit", 5, 1, {95, 8, 50, 87, 5}},   {"postit", 5, 2, {155, 8, 82, 49, 8}},
      {"postit", 9, 1, {95, 8, 50, 65, 5}},   {"postit", 9, 2, {95, 8, 50, 65, 5}},
      {"stats", 1, 1, {95, 8, 50, 65, 2}},    {"stats", 1, 2, {120, 8, 64, 49, 3}},
      {"stats", 5, 1, {95, 8, 50, 87, 2}},    {"stats", 5, 2, {155, 8, 82, 49, 4}},
      {"stats", 9, 1, {95, 8, 50, 65, 2}},    {"stats", 9, 2, {95, 8, 50, 65, 2}},
      {"summary", 1, 1, {95, 8, 50, 65, 3}},  {"summary", 1, 2, {120, 8, 64, 49, 5}},
      {"summary", 5, 1, {95, 8, 50, 87, 3}},  {"summary", 5, 2, {155, 8, 82, 49, 7}},
      {"summary", 9, 1, {95, 8, 50, 65, 3}},  {"summary", 9, 2, {95, 8, 50, 65, 3}},
  };
  for (const PaperCase& c : cases) {
    const PrintLayout got = PrinterPaperCheck(c.kind, c.paper, c.orientation);
    EXPECT_EQ(got, c.expected) << c.kind << " paper " << c.paper << " orientation " << c.orientation
                               << ": " << got.LineWidth << ", " << got.LeftMargin << ", "
                               << got.CentreCol << ", " << got.LinesPerPage << ", "
                               << got.BlocksAcross;
  }
}

// A printer whose fonts read back at a size of its own.
class OddSizePrinter : public RecordingSurface {
 public:
  OddSizePrinter(std::string oddFont, double size) : oddFont_(std::move(oddFont)), size_(size) {}

 protected:
  // Only the named font reads back at the odd size; every other request comes back unchanged.
  FontSpec ResolveFont(const FontSpec& requested) override {
    FontSpec resolved = requested;
    if (requested.name == oddFont_) {
      resolved.size = size_;
    }
    return resolved;
  }

 private:
  std::string oddFont_;
  double size_;
};

TEST(PrinterFontCheckTest, TakesCourierThenCourierNewAtTenPoint) {
  struct FontCase {
    const char* what;
    std::vector<std::string> fonts;
    std::string expected;
  };
  // Names match without regard to case but must match whole, so "Courier 10 Pitch" is not taken.
  // Courier wins over Courier New wherever it appears, and among equal names the later one in the
  // list is taken.
  const FontCase cases[] = {
      {"Courier at position 0", {"courier", "Arial"}, "courier"},
      {"Courier before Courier New", {"Courier New", "Arial", "Courier"}, "Courier"},
      {"Courier New only", {"Arial", "COURIER NEW"}, "COURIER NEW"},
      {"the last match wins", {"Courier New", "courier new"}, "courier new"},
      {"neither", {"Arial", "Courier 10 Pitch", "Times New Roman"}, ""},
      {"no fonts at all", {}, ""},
  };
  for (const FontCase& c : cases) {
    RecordingSurface printer;
    printer.SetFonts(c.fonts);
    EXPECT_EQ(PrinterFontCheck(printer), c.expected) << c.what;
    // When nothing matches, the test checks only the empty result and not the printer's font.
    if (!c.expected.empty()) {
      EXPECT_EQ(printer.Font().name, c.expected) << c.what;
      EXPECT_EQ(printer.Font().size, 10) << c.what;
    }
  }
}

TEST(PrinterFontCheckTest, AFontThatReadsBackAtNineIsNotTaken) {
  {
    OddSizePrinter printer("Courier", 9);
    printer.SetFonts({"Courier", "Courier New"});
    // Courier reading back at 9 is refused and the check falls to Courier New. When Courier New is
    // the only candidate and also reads 9, the result is empty.
    EXPECT_EQ(PrinterFontCheck(printer), "Courier New");
  }
  {
    OddSizePrinter printer("Courier New", 9);
    printer.SetFonts({"Courier New"});
    EXPECT_EQ(PrinterFontCheck(printer), "");
  }
  {
    // 9.75 rounds to 10, as a screen's whole pixels give it.
    OddSizePrinter printer("Courier", 9.75);
    printer.SetFonts({"Courier"});
    EXPECT_EQ(PrinterFontCheck(printer), "Courier");
  }
}

// A printer that starts on a paper of its own (A4 is 9).
class A4Printer : public RecordingSurface {
 public:
  // Overriding both methods lets the printer report a paper it was never set to, so the test can
  // see whether PrinterFontCheck changes it.
  int PaperSize() const override { return paper_; }
  void SetPaperSize(int paperSize) override {
    RecordingSurface::SetPaperSize(paperSize);
    paper_ = paperSize;
  }
  int paper_ = 9;
};

TEST(PrinterFontCheckTest, PaperOtherThanLetterOrLegalBecomesLetter) {
  A4Printer a4;
  PrinterFontCheck(a4);
  // A4 (9) is switched to letter (1), while legal (5) is left as it is.
  EXPECT_EQ(a4.PaperSize(), 1);

  A4Printer legal;
  legal.paper_ = 5;
  PrinterFontCheck(legal);
  EXPECT_EQ(legal.PaperSize(), 5);
}

TEST(FsubstituteTest, OnlyNumericGradesBelowHalfBecomeF) {
  struct GradeCase {
    const char* grade;
    float perfect;
    const char* expected;
  };
  // Only a grade that reads fully as a number and lies below half of the perfect is replaced: 24.5
  // of 50 becomes F but 25 stays, -3 becomes F, and "12abc" stays. A perfect of 0 or less never
  // substitutes. ReportPerfect maps "perfect" to 100 but "out of" to 0.
  const GradeCase cases[] = {
      {"24.5", 50, "F"}, {"25", 50, "25"},      {"49.99", 100, "F"},     {"50", 100, "50"},
      {"0", 100, "F"},   {"-3", 100, "F"},      {"NGR", 100, "NGR"},     {"", 100, ""},
      {"B+", 100, "B+"}, {"EXCU", 100, "EXCU"}, {"12abc", 100, "12abc"}, {"10", 0, "10"},
      {"10", -5, "10"},
  };
  for (const GradeCase& c : cases) {
    std::string grade = c.grade;
    Fsubstitute(grade, c.perfect);
    EXPECT_EQ(grade, c.expected) << "'" << c.grade << "' of " << c.perfect;
  }
  EXPECT_EQ(ReportPerfect("perfect"), 100.0f);
  EXPECT_EQ(ReportPerfect("50"), 50.0f);
  EXPECT_EQ(ReportPerfect("out of"), 0.0f);
}

// Leading blanks are trimmed, and the text is then cut or right-padded to exactly the width. For
// example "  Mean  " at 6 becomes "Mean  ", and a width of 0 gives an empty string.
TEST(FixedWidthTest, TrimsCutsAndPads) {
  EXPECT_EQ(FixedWidth("A+:        ", 4), "A+: ");
  EXPECT_EQ(FixedWidth("B", 3), "B  ");
  EXPECT_EQ(FixedWidth("  Mean  ", 6), "Mean  ");
  EXPECT_EQ(FixedWidth("Standard", 3), "Sta");
  EXPECT_EQ(FixedWidth("x", 0), "");
}

}  // namespace
}  // namespace velmar
