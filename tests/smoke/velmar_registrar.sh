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
capture "$win" "$work/empty.ppm" "$shots/registrar-empty.png"
empty_text="$(text_pixels "$work/empty.ppm")"

open_class_list_dialog
capture "$dialog" "$work/dialog.ppm" "$shots/registrar-dialog.png"
xdotool type --delay 20 "$work/class.rcl"
xdotool key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 || break
  sleep 0.1
done
sleep 1
# The demo list has one Registrar code: no question comes.
capture "$win" "$work/loaded.ppm" "$shots/registrar-loaded.png"
loaded_text="$(text_pixels "$work/loaded.ppm")"
echo "registrar: $empty_text text pixels before, $loaded_text after the load"
[ "${loaded_text:-0}" -ge $((empty_text + 1500)) ] || fail "the grid shows no loaded students"
echo "registrar: the class list loaded into the grid"

# One line matches nobody: the viewer question; No.
load_scan_grades_into_a "$work/exam.dpc" registrar
sleep 1
capture "$win" "$work/marks.ppm" "$shots/registrar-marks.png"
marks_text="$(text_pixels "$work/marks.ppm")"
echo "registrar: $marks_text text pixels after the pair load"
[ "${marks_text:-0}" -ge $((loaded_text + 100)) ] || fail "column A shows no loaded marks"
[ -n "$(ls "$work"/vlmdpc_*.err 2>/dev/null)" ] || fail "no error file for the unmatched line"
exit_velmar discard
echo "registrar: the marks loaded into column A"
