#!/usr/bin/env bash
# The summary pages and the multi-column posting list in the real window: open a copy of the
# demo class with its PIN, show the notes (View > Grid with Statistics and Notes), flag the first
# two students (a click on the student, then Ctrl+F), type a note for the first, then choose
# File > Print > "Grade Summary and Comments Flagged Students Only...": OK to the warning, column
# A in the column choice, "PDF File" in the printer dialog and a file in the save dialog. The PDF
# holds one page for each flagged student, with the names and the note. Then File > Print >
# "Post-it Multiple Columns (masked ids)" of columns A to D to a second PDF: one page whose heads,
# masked ids and footer stand where the table puts them. Every wait is bounded.
#
#   velmar_summary.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=summary
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"
require_tools pdfinfo pdftotext pdftoppm

open_class
pdf="$work/summary.pdf"
note="Came to office hours about the midterm"

capture_until "$win" "$work/grid.ppm" "$work/grid.png" "the grid to be drawn" has_student_pane
open_menu v
xdotool key Down
choose_entry
capture_until "$win" "$work/view.ppm" "$shots/summary-view.png" \
  "the grid with statistics and notes to show" differs_from "$work/grid.ppm"
find_student_pane "$work/view.ppm"

# Student rows are 300 twips (20 pixels): flag the second student, then the first, which stays
# the current student, so the notes box below the summary holds its note. Clicks and keys reach
# velmar in the order sent.
for row in 1 0; do
  xdotool mousemove --window "$win" $((sx + 60)) $((gy + 20 * row + 10)) click 1
  xdotool key ctrl+f
done
capture_until "$win" "$work/flagged.ppm" "$shots/summary-flagged.png" \
  "the grid to show the flagged students" differs_from "$work/view.ppm"

# The notes box fills the bottom left of the window, below "Instructor Comments".
read -r win_w win_h < <(head -c 64 "$work/flagged.ppm" | sed -n 2p)
xdotool mousemove --window "$win" $((sx + 100)) $((win_h - 45)) click 1
xdotool type --delay 30 "$note"
capture_until "$win" "$work/noted.ppm" "$shots/summary-noted.png" \
  "the notes box to show the note" differs_from "$work/flagged.ppm"

# The summary pages are the last entry of File > Print, one Up from its first.
open_print_menu
xdotool key Up
choose_entry

wait_for '^Velmar System$' "the one-page-per-student warning"
capture_until "$dialog" "$work/warning.ppm" "$shots/summary-warning.png" \
  "the warning to be drawn"
xdotool key Return
wait_for_next '^Velmar System$' "after OK to the warning"
capture_until "$dialog" "$work/choice.ppm" "$shots/summary-column-choice.png" \
  "the column choice to be drawn"
# Column A, then OK.
click_column 0
click_column_ok
wait_for_next '^Velmar System$' "after OK in the column choice"
capture_until "$dialog" "$work/printer.ppm" "$shots/summary-printer-dialog.png" \
  "the printer dialog to be drawn"
print_to_pdf "$pdf"
shoot_pdf_page "$pdf" summary-page1.png

# The demo flags four students; two more were flagged here.
info="$(pdfinfo "$pdf")"
grep -q "^Pages: *6$" <<<"$info" || fail "six flagged students did not give six pages: $info"
grep -q "612 x 792 pts (letter)" <<<"$info" || fail "the pages are not letter: $info"
pdftotext -layout -f 1 -l 1 "$pdf" "$work/page1.txt"
pdftotext -layout "$pdf" "$work/all.txt"
grep -Eq "Abara,Chidi +301001733" "$work/page1.txt" || fail "page 1 is not Chidi Abara's summary"
grep -q "$note" "$work/page1.txt" || fail "the note is not on Chidi Abara's page"
grep -q "Instructor Comments:" "$work/page1.txt" || fail "no \"Instructor Comments:\" on page 1"
grep -Eq "Albescu,Ioana +301003466" "$work/all.txt" || fail "Ioana Albescu's summary is missing"
[ "$(grep -c "Do Not Post, for Instructor Use Only" "$work/all.txt")" -eq 6 ] ||
  fail "not one footer on each of the six pages"
echo "summary: six pages, the note on page 1"

# File > Print > "Post-it Multiple Columns (masked ids)", the second entry: columns A to D, Yes
# to the posting question, "PDF File", a second file.
columns_pdf="$work/columns.pdf"
open_print_menu
xdotool key Down
choose_entry
wait_for '^Velmar System$' "the column choice of the multi-column list"
for k in 0 1 2 3; do
  click_column "$k"
done
capture_until "$dialog" "$work/choice4.ppm" "$shots/columns-column-choice.png" \
  "the column choice with A to D to be drawn"
click_column_ok
wait_for '^Posting Option$' "the posting question"
xdotool key Return
wait_for '^Velmar System$' "the printer dialog of the multi-column list"
print_to_pdf "$columns_pdf"
shoot_pdf_page "$columns_pdf" columns-page1.png
info="$(pdfinfo "$columns_pdf")"
grep -q "^Pages: *1$" <<<"$info" || fail "the 40 students in four columns are not one page: $info"

# Twips from the printable corner (a 0.2-inch margin, 14.4 points): "Sec" at (780, 2090), the
# first masked id at (1860, 2438), the 40th at (1860, 2438 + 39 x 298 = 14060), the footer at
# (720, 14606); the ids in order; the four titles cut to 8 characters and ".".
pdf_python "$columns_pdf" <<'PY' || fail "the multi-column list is not where the table puts it"
named = lambda text: [w for w in words if w[0] == text]
ids = [w for w in words if w[0].startswith("****")]
ok = len(named("Sec")) == 1 and near(named("Sec")[0], 780, 2090)
ok = ok and len(ids) == 40 and near(ids[0], 1860, 2438) and near(ids[39], 1860, 14060)
masked = [int(w[0][4:]) for w in ids]
ok = ok and masked == sorted(masked)
footer = named("....if")
ok = ok and len(footer) == 1 and near(footer[0], 720, 14606)
ok = ok and [w[0] for w in words if tw(w[2]) < 1300 and abs(tw(w[2]) - 1194) <= 20 and tw(w[1]) > 2900] == ["Assignme.", "Assignme.", "Midterm", "Final", "Exam"]
print("columns: %d masked ids, the first %s at %.0f,%.0f" % (len(ids), ids[0][0], tw(ids[0][1]), tw(ids[0][2])))
sys.exit(0 if ok else 1)
PY

exit_velmar discard
echo "summary: the summary pages and the multi-column list printed to $pdf and $columns_pdf"
