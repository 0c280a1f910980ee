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

smoke_name=grade_submit
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_list_road "$@"
require_tools pdfinfo pdftotext pdftoppm
cp "${list%.rcl}.dpc" "$work/exam.dpc" || fail "no pair file beside $list"
pdf="$work/submission.pdf"

open_empty_window

open_class_list_dialog
xdotool type --delay 20 "$work/class.rcl"
xdotool key Return
wait_until_closed '^Open$' "after the class list"

# The marks into column A.
load_scan_grades_into_a "$work/exam.dpc" grade-submit-pairs

# Calculate: the button sits left of the grade pane, above the headings.
capture_until "$win" "$work/loaded.ppm" "$shots/grade-submit-loaded.png" \
  "the grid with the loaded class to be drawn" has_student_pane
find_student_pane "$work/loaded.ppm"
click_calculate "$sx" "$gy"

# File > Registrar Reports > Grade Submission > print form.
open_grade_submission_menu
capture_until "$win" "$work/menu.ppm" "$shots/grade-submit-menu.png" \
  "the Grade Submission menu to be drawn"
choose_entry

wait_for '^Velmar System$' "the column choice"
capture_until "$dialog" "$work/choice.ppm" "$shots/grade-submit-column-choice.png" \
  "the column choice to be drawn"
click_column 0
click_column_ok

# 15.5 has a decimal portion: Yes, rounding.
wait_for_next '^Velmar System$' "the decimals question"
capture_until "$dialog" "$work/decimals.ppm" "$shots/grade-submit-decimals.png" \
  "the decimals question to be drawn"
xdotool key Return

wait_for_next '^Velmar System$' "the printer dialog"
capture_until "$dialog" "$work/printer.ppm" "$shots/grade-submit-printer.png" \
  "the printer dialog to be drawn"
print_to_file "$pdf"

wait_for_next '^Velmar System$' "the report of the counts"
capture_until "$dialog" "$work/report.ppm" "$shots/grade-submit-report.png" \
  "the report of the counts to be drawn"
xdotool key Return
wait_until_gone "the report of the counts"
[ -s "$pdf" ] || fail "no PDF at $pdf"
shoot_pdf_page "$pdf" grade-submit-page1.png

info="$(pdfinfo "$pdf")"
grep -q "^Pages: *2$" <<<"$info" || fail "the two sections are not two pages: $info"
grep -q "612 x 792 pts (letter)" <<<"$info" || fail "the page is not letter: $info"

pdf_python "$pdf" <<'PY' || fail "the form is not laid out as it should be"
def at(ws, text, x, y):
    return any(w[0] == text and near(w, x, y) for w in ws)
p1, p2 = pages[0], pages[1]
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
