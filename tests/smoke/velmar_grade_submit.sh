#!/usr/bin/env bash
# The printed grade submission in the real window: an empty window, File > "Initialize or Update
# from Registrar Class List..." with examples/demo.rcl, File > "Load Scan Exam Grades into
# Column..." with examples/demo.dpc into column A, Calculate, then File > Registrar Reports >
# Grade Submission > "print form": column A in the column choice, Yes to the decimals question,
# "PDF File" and a file name in the printer dialog. The PDF has a page per section with the
# first student at the form's first line, and the report gives the counts. Every wait is bounded.
#
#   velmar_grade_submit.sh /path/to/velmar /path/to/demo.rcl [shot-folder]
set -uo pipefail

velmar="${1:?usage: velmar_grade_submit.sh VELMAR DEMO.rcl [SHOT-FOLDER]}"
list="${2:?usage: velmar_grade_submit.sh VELMAR DEMO.rcl [SHOT-FOLDER]}"
shots="${3:-$PWD}"

smoke_name=grade_submit
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

require_tools Xvfb xdotool xwd xwdtopnm pnmtopng timeout pdfinfo pdftotext pdftoppm
[ -s "$list" ] || fail "no class list at $list"
mkdir -p "$shots"
start_private_x
cp "$list" "$work/class.rcl"
cp "${list%.rcl}.dpc" "$work/exam.dpc" || fail "no pair file beside $list"
pdf="$work/submission.pdf"

# Waits for a window named $1 other than $win and the dialog before ($dialog); sets $dialog.
wait_for_next() {
  local before="$dialog" found=""
  for _ in $(seq 100); do
    found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$win" |
      grep -vx "$before" | tail -n1)"
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || fail "no window \"$1\" ($2)"
  dialog="$found"
  sleep 0.5
}

(cd "$work" && QT_QPA_PLATFORM=xcb "$velmar" >>"$work/velmar.log" 2>&1) &
velmar_pid=$!
win="$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmar System$' 2>/dev/null |
  head -n1)"
[ -n "$win" ] || fail "the window \"Velmar System\" never appeared"
sleep 1

# The class list: past New, Open and the four saves.
focus_main
xdotool key alt+f
sleep 0.5
xdotool key Down Down Down Down Down Down Return
wait_for '^Open$' "the class-list file dialog"
xdotool type --delay 20 "$work/class.rcl"
xdotool key Return
wait_until_closed '^Open$' "after the class list"
sleep 1

# The marks into column A.
focus_main
xdotool key alt+f
sleep 0.5
xdotool key Down Down Down Down Down Down Down Return
wait_for '^Velmar System$' "the column choice of the pair load"
click_twips 120 480 255 255
click_twips 1800 1920 1215 375
wait_for '^Open$' "the pair-file dialog"
xdotool type --delay 20 "$work/exam.dpc"
xdotool key Return
wait_for '^Velmar System$' "the pair-load report"
# One line matches nobody: No to the viewer.
xdotool key Tab space
wait_until_closed '^Velmar System$' "after the pair-load report"

# Calculate: the button sits left of the grade pane, above the headings.
capture "$win" "$work/loaded.ppm" "$shots/grade-submit-loaded.png"
read -r sx gy < <(ppm "$work/loaded.ppm")
[ -n "${sx:-}" ] || fail "could not find the student pane in the window"
xdotool mousemove --window "$win" $((sx + 494 - 24)) $((gy - 60)) click 1
sleep 1

# File > Registrar Reports (from the end: Exit, PIN(s)..., Registrar Reports; the class has no
# file yet, so no recent file) > Grade Submission > print form.
focus_main
xdotool key alt+f
sleep 0.5
xdotool key Up Up Up
sleep 0.3
xdotool key Right
sleep 0.5
xdotool key Down Right
sleep 0.5
capture "$win" "$work/menu.ppm" "$shots/grade-submit-menu.png"
xdotool key Return

wait_for '^Velmar System$' "the column choice"
capture "$dialog" "$work/choice.ppm" "$shots/grade-submit-column-choice.png"
click_twips 120 480 255 255
click_twips 1800 1920 1215 375

# 15.5 has a decimal portion: Yes, rounding.
wait_for_next '^Velmar System$' "the decimals question"
capture "$dialog" "$work/decimals.ppm" "$shots/grade-submit-decimals.png"
xdotool key Return

wait_for_next '^Velmar System$' "the printer dialog"
capture "$dialog" "$work/printer.ppm" "$shots/grade-submit-printer.png"
xdotool key Return
sleep 1.5
xdotool key ctrl+a
xdotool type --delay 20 "$pdf"
xdotool key Return

wait_for_next '^Velmar System$' "the report of the counts"
capture "$dialog" "$work/report.ppm" "$shots/grade-submit-report.png"
xdotool key Return
[ -s "$pdf" ] || fail "no PDF at $pdf"
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$work/page" && cp "$work"/page*.png "$shots/grade-submit-page1.png"

info="$(pdfinfo "$pdf")"
grep -q "^Pages: *2$" <<<"$info" || fail "the two sections are not two pages: $info"
grep -q "612 x 792 pts (letter)" <<<"$info" || fail "the page is not letter: $info"

pdftotext -bbox "$pdf" "$work/words.html"
/usr/bin/python3 - "$work/words.html" <<'PY' || fail "the form is not laid out as it should be"
import re, sys
pages = open(sys.argv[1]).read().split("<page ")[1:]
def words(page):
    return [(m.group(3), float(m.group(1)), float(m.group(2)))
            for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" '
                                 r'yMax="[\d.]+">([^<]*)</word>', page)]
tw = lambda p: (p - 14.4) * 20
def at(ws, text, x, y):
    return any(w[0] == text and abs(tw(w[1]) - x) <= 20 and abs(tw(w[2]) - y) <= 20 for w in ws)
p1, p2 = words(pages[0]), words(pages[1])
ok = at(p1, "Page", 10380, 299) and at(p1, "001", 10980, 299)
ok = ok and any(w[0] == "MAINTENANCE" for w in p1)
# Section 01 (Abara 18, Albescu 15.5 rounded, Lindqvist 9), then section 02.
ok = ok and at(p1, "301001733", 960, 1637) and at(p1, "018", 2280, 1637)
ok = ok and at(p1, "301003466", 960, 1881) and at(p1, "016", 2280, 1881)
ok = ok and at(p2, "002", 10980, 299)
ok = ok and any(w[0] == "AUD" for w in p2)
print("grade_submit: %d words on page 1, %d on page 2" % (len(p1), len(p2)))
sys.exit(0 if ok else 1)
PY

exit_velmar discard
echo "grade_submit: the submission form printed to $pdf"
