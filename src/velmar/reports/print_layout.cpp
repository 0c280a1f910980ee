/*
 * Picks the page geometry from the report kind, the paper and the orientation, starting from
 * letter-portrait defaults.
 */
#include "velmar/reports/print_layout.h"

namespace velmar {

PrintLayout PrinterPaperCheck(const std::string& postreg, int paperSize, int orientation) {
  PrintLayout layout{95, 8, 50, 65, 3};
  if (postreg == "regular") {
    layout.LeftMargin = 63;
  } else if (postreg == "postit") {
    layout.BlocksAcross = 5;
  } else if (postreg == "stats") {
    layout.BlocksAcross = 2;
  }
  // Landscape papers replace the kind's block count; for example, "postit" on legal landscape gets
  // 8 blocks.
  auto blocks = [&](int regular, int postit, int stats) {
    layout.BlocksAcross = postreg == "postit" ? postit : postreg == "stats" ? stats : regular;
  };
  if (paperSize == 5 && orientation == 2) {
    layout.LinesPerPage = 49;
    layout.LineWidth = 155;
    layout.CentreCol = 82;
    blocks(7, 8, 4);
  } else if (paperSize == 1 && orientation == 2) {
    layout.LineWidth = 120;
    layout.CentreCol = 64;
    layout.LinesPerPage = 49;
    blocks(5, 6, 3);
  } else if (paperSize == 5 && orientation == 1) {
    // Legal portrait changes only the line count; the width and the blocks stay as on letter.
    layout.LinesPerPage = 87;
  }
  return layout;
}

}  // namespace velmar
