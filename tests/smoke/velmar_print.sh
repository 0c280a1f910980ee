#!/usr/bin/env bash
# Printing in the real window: open a copy of the demo class with its PIN, choose File > Print >
# "Post-it Single Column Compressed (masked ids)", column A in the column choice, Yes to the
# posting question, "PDF File" in the printer dialog and a file in the save dialog; the PDF holds
# one letter page whose masked ids stand at the block positions of the list. Every wait is
# bounded.
#
#   velmar_print.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=print
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"
require_tools pdfinfo pdftotext pdftoppm

open_class
pdf="$work/posted.pdf"

open_print_menu
choose_entry

wait_for '^Velmar System$' "the column choice"
capture_until "$dialog" "$work/choice.ppm" "$shots/print-column-choice.png" \
  "the column choice to be drawn"
# Column A, then OK.
click_column 0
click_column_ok
wait_until_closed '^Velmar System$' "after OK in the column choice"

wait_for '^Posting Option$' "the posting question"
xdotool key Return
wait_until_closed '^Posting Option$' "after Yes to the posting question"

wait_for '^Velmar System$' "the printer dialog"
capture_until "$dialog" "$work/printer.ppm" "$shots/print-printer-dialog.png" \
  "the printer dialog to be drawn"
print_to_pdf "$pdf"
shoot_pdf_page "$pdf" print-page1.png

info="$(pdfinfo "$pdf")"
grep -q "^Pages: *1$" <<<"$info" || fail "the list of 40 students is not one page: $info"
grep -q "612 x 792 pts (letter)" <<<"$info" || fail "the page is not letter: $info"

# Twips from the printable corner (a 0.2-inch margin, 14.4 points): "Student" of block 2 at
# (3048, 1194), the first entry at (960, 1408), the 40th at (960, 1408 + 39 x 240 = 10768).
pdf_python "$pdf" <<'PY' || fail "the masked ids are not where the list puts them"
students = [w for w in words if w[0] == "Student"]
ids = [w for w in words if w[0].startswith("****")]
ok = len(students) == 5 and near(students[1], 3048, 1194) and len(ids) == 40
ok = ok and near(ids[0], 960, 1408) and near(ids[39], 960, 10768)
ok = ok and all(len(w[0]) == 9 for w in ids)
masked = [int(w[0][4:]) for w in ids]
ok = ok and masked == sorted(masked)
print("print: %d masked ids, the first %s, the last %s" % (len(ids), ids[0][0], ids[-1][0]))
sys.exit(0 if ok else 1)
PY

# The list sorted the class by masked number, which changes the book.
exit_velmar discard
echo "print: the masked posting list printed to $pdf"
