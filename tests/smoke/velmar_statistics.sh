#!/usr/bin/env bash
# The statistics entries and the column report of File > Print in the real window: Calculate the
# demo class, then "Column Statistics Only into HTML file..." with columns A and C into a file in
# a folder whose name has capitals, "Column Statistics Only..." and "Columns with Student
# Names..." of the same columns on "PDF File". The file must hold the table at the path typed;
# the statistics page the two blocks with "Mean:" at their rows and the black frames of the bar
# and frequency charts; the report "Enrl", the first student and its footer at their places.
# Every wait is bounded.
#
#   velmar_statistics.sh /path/to/velmar /path/to/demo.vlm /path/to/form1_menus.cpp [shot-folder]
set -uo pipefail

usage="usage: velmar_statistics.sh VELMAR DEMO.vlm FORM1_MENUS.cpp [SHOT-FOLDER]"
menus="${3:?$usage}"
smoke_name=statistics
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "${1:?$usage}" "${2:?$usage}" "${4:-}"
require_tools python3 pdfinfo pdftotext pdftoppm

# File > Print > the entry captioned $1, then columns A and C in the column choice.
print_columns_a_and_c() {
  open_print_menu
  menu_downs print "$1"
  choose_entry
  wait_for '^Velmar System$' "the column choice of \"$1\""
  capture_until "$dialog" "$work/choice.ppm" "$shots/statistics-$2-choice.png" \
    "the column choice of \"$1\" to be drawn"
  click_column 0
  click_column 2
  click_column_ok
  # The printer dialog has the builder's title too: wait for the builder's own window to go.
  wait_until_gone "the column choice (\"$1\")"
}

open_class
capture_until "$win" "$work/before.ppm" "$shots/statistics-before.png" "the grid to be drawn" \
  has_student_pane
find_student_pane "$work/before.ppm"
click_calculate "$sx" "$gy"

# The statistics file, in a folder whose name has capitals.
mkdir -p "$work/Term Reports"
html="$work/Term Reports/Demo Stats.html"
print_columns_a_and_c "Column Statistics Only into HTML file..." file
# The save dialog: its file name box has the focus with the proposed name.
wait_for '.' "the save dialog"
capture_until "$dialog" "$work/save.ppm" "$shots/statistics-save-dialog.png" \
  "the save dialog to be drawn"
xdotool key ctrl+a
xdotool type --delay 20 "$html"
xdotool key Return
wait_for '^velmar$' "the box that names the file"
capture_until "$dialog" "$work/written.ppm" "$shots/statistics-file-written.png" \
  "the box that names the file to be drawn"
xdotool key Return
wait_until_closed '^velmar$' "after OK in the box that names the file"
[ -s "$html" ] || fail "no statistics file at $html"
/usr/bin/python3 - "$html" <<'PY' || fail "the statistics file does not hold the table"
import sys
data = open(sys.argv[1], "rb").read()
lines = data.split(b"\r\n")
ok = data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b"")
ok = ok and lines[0] == b"<html><body bgcolor=#FFFFFF><center>"
ok = ok and lines[1] == b"<h2>Demo 101 Introduction to Statistics<br><p>"
ok = ok and lines[2] == b"<table border=all cols= 3  width=100%>"
ok = ok and lines[4:8] == [b"<tr><td align=center><b>Title:    </b>",
                           b"<td align=center><b>Assignment 1</b>",
                           b"<td align=center><b>Midterm</b>", b"</tr>"]
ok = ok and lines.count(b"</tr>") == 18 and b"<tr><td align=center><b>F:        </b>" in lines
ok = ok and lines[-3] == b"</table><p>" and lines[-2].startswith(b"<p><font size=2><I>VLM ")
mean = lines.index(b"<tr><td align=center><b>Mean:     </b>")
print("statistics: the file holds %d lines, the means %s and %s" %
      (len(lines) - 1, lines[mean + 1][20:-4].decode(), lines[mean + 2][20:-4].decode()))
sys.exit(0 if ok else 1)
PY

# The statistics pages of the same columns on "PDF File": no posting question.
pdf="$work/statistics.pdf"
print_columns_a_and_c "Column Statistics Only..." pages
wait_for '^Velmar System$' "the printer dialog"
capture_until "$dialog" "$work/printer.ppm" "$shots/statistics-printer-dialog.png" \
  "the printer dialog to be drawn"
print_to_pdf "$pdf"
[ -z "$(other_windows '^Posting Option$')" ] || fail "the statistics pages asked the posting question"
info="$(pdfinfo "$pdf")"
grep -q "^Pages: *1$" <<<"$info" || fail "two columns are not one page: $info"
pdftoppm -r 150 -f 1 -l 1 "$pdf" "$work/page"
shoot_pdf_page "$pdf" statistics-page1.png
pdf_python "$pdf" "$work"/page*.ppm <<'PY' || fail "the statistics page is not laid out"
means = [w for w in words if w[0] == "Mean:"]
ok = len(means) == 2 and near(means[0], 960, 2091) and near(means[1], 6180, 2091)
bands = [w for w in words if w[0] == "A+:"]
ok = ok and len(bands) == 2 and near(bands[0], 3720, 2839)
# The page image: P6, 150 dpi; a twip from the printable corner at (14.4 pt + t / 20) x 150 / 72.
raw = open(sys.argv[2], "rb").read()
parts = raw.split(b"\n", 3)
width, height = map(int, parts[1].split())
px = parts[3]
at = lambda x, y: px[3 * (y * width + x)]
pix = lambda t: int(round((14.4 + t / 20.0) * 150 / 72))
def dark_line(x1, y1, x2, y2):
    # Every point along the rule has a dark pixel within one pixel of it.
    steps = max(abs(pix(x2) - pix(x1)), abs(pix(y2) - pix(y1)))
    for s in range(steps + 1):
        x = pix(x1) + (pix(x2) - pix(x1)) * s // max(steps, 1)
        y = pix(y1) + (pix(y2) - pix(y1)) * s // max(steps, 1)
        if min(at(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)) > 128:
            return False
    return True
frames = 0
for left in (960, 6180):
    for top in (4577, 9353):
        if all((dark_line(left, top, left + 3500, top), dark_line(left, top + 2000, left + 3500, top + 2000),
                dark_line(left, top, left, top + 2000), dark_line(left + 3500, top, left + 3500, top + 2000))):
            frames += 1
ok = ok and frames == 4
print("statistics: %d means, %d bands, %d chart frames on page 1" % (len(means), len(bands), frames))
sys.exit(0 if ok else 1)
PY

# The column report with names of the same columns: the posting question, then "PDF File".
report="$work/report.pdf"
print_columns_a_and_c "Columns with Student Names..." report
wait_for '^Posting Option$' "the posting question"
xdotool key Return
wait_until_closed '^Posting Option$' "after Yes to the posting question"
wait_for '^Velmar System$' "the printer dialog of the column report"
print_to_pdf "$report"
shoot_pdf_page "$report" statistics-report-page1.png
# Letter portrait with names: 40 rows from the rule at 2388, the footer at 2388 + 41 x 298.
pdf_python "$report" <<'PY' || fail "the column report is not laid out"
enrl = [w for w in words if w[0] == "Enrl"]
footer = [w for w in words if w[0] == "....Do"]
first = [w for w in words if w[0] == "Abara,"]
ok = len(enrl) == 1 and near(enrl[0], 5100, 1194) and len(footer) == 1
ok = ok and near(footer[0], 720, 14606) and len(first) == 1 and near(first[0], 780, 2438)
print("statistics: the column report has Enrl %s, the footer %s" % (bool(enrl), bool(footer)))
sys.exit(0 if ok else 1)
PY

# Calculate changed the book.
exit_velmar discard
echo "statistics: the file $html and the pages $pdf"
