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

# Waits for a "Velmar System" dialog other than the main window and $1 (the one just
# answered, which the next one follows at once); sets $dialog.
wait_for_next() {
  dialog=""
  for _ in $(seq 100); do
    dialog="$(other_windows '^Velmar System$' | grep -vx "$1" | tail -n1)"
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no window after $2"
  sleep 0.5
}

open_class
pdf="$work/summary.pdf"
note="Came to office hours about the midterm"

focus_main
xdotool key alt+v
sleep 0.5
xdotool key Down Return
sleep 1
capture "$win" "$work/view.ppm" "$shots/summary-view.png"
read -r sx gy < <(ppm "$work/view.ppm")
[ -n "${sx:-}" ] || fail "could not find the student pane in the window"

# Student rows are 300 twips (20 pixels): flag the second student, then the first, which stays
# the current student, so the notes box below the summary holds its note.
for row in 1 0; do
  xdotool mousemove --window "$win" $((sx + 60)) $((gy + 20 * row + 10)) click 1
  sleep 0.5
  xdotool key ctrl+f
  sleep 0.5
done
capture "$win" "$work/flagged.ppm" "$shots/summary-flagged.png"

# The notes box fills the bottom left of the window, below "Instructor Comments".
read -r win_w win_h < <(head -c 64 "$work/flagged.ppm" | sed -n 2p)
xdotool mousemove --window "$win" $((sx + 100)) $((win_h - 45)) click 1
sleep 0.5
xdotool type --delay 30 "$note"
sleep 0.5
capture "$win" "$work/noted.ppm" "$shots/summary-noted.png"

# From the end of the File menu: Exit, the opened class among the recent files, PIN(s)...,
# Registrar Reports, Print;
# the summary pages are the last entry of Print, one Up from its first.
focus_main
xdotool key alt+f
sleep 1
for _ in 1 2 3 4 5; do
  xdotool key Up
  sleep 0.2
done
xdotool key Right
sleep 0.5
xdotool key Up
sleep 0.2
xdotool key Return

wait_for '^Velmar System$' "the one-page-per-student warning"
capture "$dialog" "$work/warning.ppm" "$shots/summary-warning.png"
warning="$dialog"
xdotool key Return
wait_for_next "$warning" "OK to the warning"
capture "$dialog" "$work/choice.ppm" "$shots/summary-column-choice.png"
# Column A, then OK.
click_twips 120 480 255 255
choice="$dialog"
click_twips 1800 1920 1215 375
wait_for_next "$choice" "OK in the column choice"
capture "$dialog" "$work/printer.ppm" "$shots/summary-printer-dialog.png"
# "PDF File" is the machine's only printer here and so already chosen; OK is the default button.
xdotool key Return
sleep 1.5
# The save dialog: its file name box has the focus with the proposed name.
xdotool key ctrl+a
xdotool type --delay 20 "$pdf"
xdotool key Return

for _ in $(seq 200); do
  [ -s "$pdf" ] && break
  sleep 0.1
done
[ -s "$pdf" ] || fail "no PDF at $pdf"
sleep 0.5
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$work/page" && cp "$work"/page*.png "$shots/summary-page1.png"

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
focus_main
xdotool key alt+f
sleep 1
for _ in 1 2 3 4 5; do
  xdotool key Up
  sleep 0.2
done
xdotool key Right
sleep 0.5
xdotool key Down
sleep 0.2
xdotool key Return
wait_for '^Velmar System$' "the column choice of the multi-column list"
for k in 0 1 2 3; do
  click_twips $((120 + 255 * k)) 480 255 255
done
capture "$dialog" "$work/choice4.ppm" "$shots/columns-column-choice.png"
click_twips 1800 1920 1215 375
wait_for '^Posting Option$' "the posting question"
xdotool key Return
wait_for '^Velmar System$' "the printer dialog of the multi-column list"
xdotool key Return
sleep 1.5
xdotool key ctrl+a
xdotool type --delay 20 "$columns_pdf"
xdotool key Return
for _ in $(seq 200); do
  [ -s "$columns_pdf" ] && break
  sleep 0.1
done
[ -s "$columns_pdf" ] || fail "no PDF at $columns_pdf"
sleep 0.5
pdftoppm -r 60 -png -f 1 -l 1 "$columns_pdf" "$work/cols" &&
  cp "$work"/cols*.png "$shots/columns-page1.png"
info="$(pdfinfo "$columns_pdf")"
grep -q "^Pages: *1$" <<<"$info" || fail "the 40 students in four columns are not one page: $info"

# Twips from the printable corner (a 0.2-inch margin, 14.4 points): "Sec" at (780, 2090), the
# first masked id at (1860, 2438), the 40th at (1860, 2438 + 39 x 298 = 14060), the footer at
# (720, 14606); the ids in order; the four titles cut to 8 characters and ".".
pdftotext -bbox "$columns_pdf" "$work/words.html"
/usr/bin/python3 - "$work/words.html" <<'PY' || fail "the multi-column list is not where the table puts it"
import re, sys
words = [(m.group(5), float(m.group(1)), float(m.group(2)))
         for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                              r'yMax="([\d.]+)">([^<]*)</word>', open(sys.argv[1]).read())]
tw = lambda p: (p - 14.4) * 20
def near(word, x, y):
    return abs(tw(word[1]) - x) <= 20 and abs(tw(word[2]) - y) <= 20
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
