#!/usr/bin/env bash
# The grade e-file in the real window: an empty window, File > "Initialize or Update from
# Registrar Class List..." with examples/demo.rcl, an instructor PIN through File > PIN(s) >
# "Instructor PIN..." and the real Authenticate dialog, then File > Registrar Reports > Grade
# Submission > e-file form > "create file only" on column A: the report names the encrypted
# copy, which hushtool made beside no plain file. Then "view encrypted files..." on it: a
# read-only window shows the decrypted lines, and no decrypted copy is left. Every wait is
# bounded.
#
#   velmar_grade_efile.sh /path/to/velmar /path/to/demo.rcl [shot-folder]
set -uo pipefail

smoke_name=grade_efile
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_list_road "$@"
pin=24681357
[ -x "$(dirname "$velmar")/hushtool" ] || fail "no hushtool beside $velmar"
# The shared value hushtool and velmar read from the site configuration ("CHANGEME").
printf 'SharedToolValue=16642232060022623248186355121725\n' >>"$work/site.conf"

# Answers every box still open over the main window with its default button.
close_boxes() {
  local box answered=0
  while find_other '^Velmar System$' ""; do
    box="$dialog"
    [ "$answered" -lt 10 ] || fail "a box stayed open over the main window"
    focus_window "$box"
    xdotool key Return
    wait_until "the box over the main window to close" not_shown "$box"
    answered=$((answered + 1))
  done
}

# Dark pixels in the PPM capture $1: text on the viewer's white box.
dark_pixels() {
  ppm_python "$1" <<'PY'
print(sum(1 for i in range(0, len(px) - 2, 3) if px[i] < 80 and px[i + 1] < 80 and px[i + 2] < 80))
PY
}
# A condition for capture_until: at least $1 dark pixels in the PPM $2.
viewer_text() {
  [ "$(dark_pixels "$2")" -ge "$1" ]
}

# The e-file entry $1 (1 create file only, 3 view) of Grade Submission.
efile_entry() {
  open_grade_submission_menu
  xdotool key Down
  open_submenu
  for _ in $(seq 2 "$1"); do
    xdotool key Down
  done
  capture_until "$win" "$work/menu.ppm" "$shots/grade-efile-menu-$1.png" \
    "the e-file menu to be drawn"
  choose_entry
}

open_empty_window
capture_until "$win" "$work/empty.ppm" "$work/empty.png" "the empty window to be drawn"
empty_text="$(text_pixels "$work/empty.ppm")"

# The class list, into the empty window.
open_class_list_dialog
xdotool type --delay 20 "$work/class.rcl"
xdotool key Return
wait_until_gone "the class-list file dialog"
capture_until "$win" "$work/list.ppm" "$work/list.png" "the grid to show the class list" \
  has_text_pixels $((empty_text + 1500))
close_boxes

# File > PIN(s) (from the end: Exit, PIN(s)...) > Instructor PIN...: the PIN twice, a user
# name, Ok. Return moves from box to box.
open_menu f
xdotool key Up Up
open_submenu
xdotool key Down
choose_entry
wait_for '^Authenticate$' "the PIN dialog"
prompt="$dialog"
xdotool type --delay 30 "$pin"
xdotool key Return
xdotool type --delay 30 "$pin"
xdotool key Return
xdotool type --delay 30 "kquill"
capture_until "$prompt" "$work/pin.ppm" "$shots/grade-efile-pin.png" "the PIN dialog to be drawn"
xdotool mousemove --window "$prompt" $(((1440 + 607) / 15)) $(((2400 + 187) / 15)) click 1
wait_until_gone "the PIN dialog"
close_boxes
capture_until "$win" "$work/loaded.ppm" "$shots/grade-efile-loaded.png" "the grid to be drawn"

efile_entry 1
wait_for_next '^Velmar System$' "the column choice"
# Column A, then OK.
click_column 0
capture_until "$dialog" "$work/choice.ppm" "$shots/grade-efile-column-choice.png" \
  "the column choice to be drawn"
click_column_ok
wait_for_next '^Velmar System$' "the report"
capture_until "$dialog" "$work/report.ppm" "$shots/grade-efile-report.png" \
  "the report to be drawn"
xdotool key Return
wait_until_gone "the report"

encrypted="$(find "$work" -name '*_sub_txt.encrypted' | head -n1)"
[ -n "$encrypted" ] || fail "no encrypted grade file under $work"
[ -e "${encrypted%.encrypted}" ] && fail "the plain e-file is still there"
echo "grade_efile: $(basename "$encrypted"), $(stat -c %s "$encrypted") bytes"

efile_entry 3
wait_for_next '^Open$' "the viewer's file dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$encrypted"
xdotool key Return
name="$(basename "$encrypted")"
wait_for_next "^${name}\$" "the read-only viewer"
capture_until "$dialog" "$work/viewer.ppm" "$shots/grade-efile-viewer.png" \
  "the viewer to show the decrypted lines (2000 dark pixels)" viewer_text 2000
echo "grade_efile: $(dark_pixels "$work/viewer.ppm") dark pixels in the viewer"
[ -z "$(find "$work" -name '*.txt' -newer "$encrypted")" ] || fail "a decrypted copy was left"
xdotool key Return
wait_until_gone "the read-only viewer"

exit_velmar discard
echo "grade_efile: created, encrypted and viewed"
