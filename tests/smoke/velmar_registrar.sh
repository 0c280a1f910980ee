#!/usr/bin/env bash
# The Registrar class list in the real window: start with an empty window, choose File >
# "Initialize or Update from Registrar Class List...", type the path of examples/demo.rcl into
# the file dialog, and see the students' names appear in the grid. Then File > "Load Scan Exam
# Grades into Column...", column A in the real column choice, examples/demo.dpc: the report
# comes and column A shows the marks. Every wait is bounded.
#
#   velmar_registrar.sh /path/to/velmar /path/to/demo.rcl [shot-folder]
set -uo pipefail

smoke_name=registrar
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_list_road "$@"
pairs="${list%.rcl}.dpc"
[ -s "$pairs" ] || fail "no pair file at $pairs"
cp "$pairs" "$work/exam.dpc"

open_empty_window
capture_until "$win" "$work/empty.ppm" "$shots/registrar-empty.png" "the empty window to be drawn"
empty_text="$(text_pixels "$work/empty.ppm")"

open_class_list_dialog
capture_until "$dialog" "$work/dialog.ppm" "$shots/registrar-dialog.png" \
  "the class-list file dialog to be drawn"
xdotool type --delay 20 "$work/class.rcl"
xdotool key Return
wait_until_gone "the class-list file dialog"
# The demo list has one Registrar code: no question comes.
capture_until "$win" "$work/loaded.ppm" "$shots/registrar-loaded.png" \
  "the grid to show the loaded students ($((empty_text + 1500)) text pixels)" \
  has_text_pixels $((empty_text + 1500))
loaded_text="$(text_pixels "$work/loaded.ppm")"
echo "registrar: $empty_text text pixels before, $loaded_text after the load"
echo "registrar: the class list loaded into the grid"

# One line matches nobody: the viewer question; No.
load_scan_grades_into_a "$work/exam.dpc" registrar
capture_until "$win" "$work/marks.ppm" "$shots/registrar-marks.png" \
  "column A to show the loaded marks ($((loaded_text + 100)) text pixels)" \
  has_text_pixels $((loaded_text + 100))
marks_text="$(text_pixels "$work/marks.ppm")"
echo "registrar: $marks_text text pixels after the pair load"
[ -n "$(ls "$work"/vlmdpc_*.err 2>/dev/null)" ] || fail "no error file for the unmatched line"
exit_velmar discard
echo "registrar: the marks loaded into column A"
