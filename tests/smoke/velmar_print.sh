#!/usr/bin/env bash
# Printing in the real window: open a copy of the demo class with its PIN, choose File > Print >
# "Post-it Single Column Compressed (masked ids)", column A in the column choice, Yes to the
# posting question, "PDF File" in the printer dialog and a file in the save dialog; the PDF holds
# one letter page whose masked ids stand at the block positions of the list. Every wait is
# bounded.
#
#   velmar_print.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

velmar="${1:?usage: velmar_print.sh VELMAR DEMO.vlm [SHOT-FOLDER]}"
demo="${2:?usage: velmar_print.sh VELMAR DEMO.vlm [SHOT-FOLDER]}"
shots="${3:-$PWD}"
pin=24681357

smoke_name=print
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

require_tools pdfinfo pdftotext pdftoppm
start_on_demo_copy

# A click in $dialog at the centre of a control placed at x, y twips (w, h its size).
click_twips() {
  xdotool mousemove --window "$dialog" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)) click 1
  sleep 0.3
}

open_class
pdf="$work/posted.pdf"

timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
sleep 0.3
# From the end of the File menu: Exit, the opened class among the recent files, PIN(s)...,
# Registrar Reports, Print.
xdotool key alt+f
sleep 1
for _ in 1 2 3 4 5; do
  xdotool key Up
  sleep 0.2
done
xdotool key Right
sleep 0.5
xdotool key Return

wait_for '^Velmar System$' "the column choice"
capture "$dialog" "$work/choice.ppm" "$shots/print-column-choice.png"
# Column A, then OK.
click_twips 120 480 255 255
click_twips 1800 1920 1215 375
wait_until_closed '^Velmar System$' "after OK in the column choice"

wait_for '^Posting Option$' "the posting question"
xdotool key Return
wait_until_closed '^Posting Option$' "after Yes to the posting question"

wait_for '^Velmar System$' "the printer dialog"
capture "$dialog" "$work/printer.ppm" "$shots/print-printer-dialog.png"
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
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$work/page" && cp "$work"/page*.png "$shots/print-page1.png"

info="$(pdfinfo "$pdf")"
grep -q "^Pages: *1$" <<<"$info" || fail "the list of 40 students is not one page: $info"
grep -q "612 x 792 pts (letter)" <<<"$info" || fail "the page is not letter: $info"

# Twips from the printable corner (a 0.2-inch margin, 14.4 points): "Student" of block 2 at
# (3048, 1194), the first entry at (960, 1408), the 40th at (960, 1408 + 39 x 240 = 10768).
pdftotext -bbox "$pdf" "$work/words.html"
/usr/bin/python3 - "$work/words.html" <<'PY' || fail "the masked ids are not where the list puts them"
import re, sys
words = [(m.group(5), float(m.group(1)), float(m.group(2)))
         for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                              r'yMax="([\d.]+)">([^<]*)</word>', open(sys.argv[1]).read())]
tw = lambda p: (p - 14.4) * 20
def near(word, x, y):
    return abs(tw(word[1]) - x) <= 20 and abs(tw(word[2]) - y) <= 20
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
