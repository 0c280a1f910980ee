/*
 * Checks that the current printer takes the report font. It forces letter or legal paper, finds
 * Courier and Courier New in the font list without regard to case, and keeps the first one that
 * reads back at 10 point.
 */
#include "velmar/reports/printer_font_check.h"

#include <vector>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/surface.h"

namespace velmar {

namespace {

// Sets the font at 10 point; true when the size reads back as 10.
bool TakesTenPoint(PageSurface& printer, const std::string& name) {
  printer.SetFontName(name);
  printer.SetFontSize(10);
  return CInt(printer.Font().size) == 10;
}

}  // namespace

std::string PrinterFontCheck(PageSurface& printer) {
  if (printer.PaperSize() != 5 && printer.PaperSize() != 1) {
    printer.SetPaperSize(1);
  }
  const std::vector<std::string> fonts = printer.Fonts();
  int courier = -1;
  int courierNew = -1;
  // When a name appears more than once, the last match is kept.
  for (int i = 0; i < static_cast<int>(fonts.size()); ++i) {
    const std::string upper = UCase(fonts[i]);
    if (upper == "COURIER") {
      courier = i;
    } else if (upper == "COURIER NEW") {
      courierNew = i;
    }
  }
  if (courier >= 0 && TakesTenPoint(printer, fonts[courier])) {
    return fonts[courier];
  }
  // Courier New is tried only when Courier is absent or fails, so the font left set is the last
  // one tried.
  if (courierNew >= 0 && TakesTenPoint(printer, fonts[courierNew])) {
    return fonts[courierNew];
  }
  return "";
}

}  // namespace velmar
