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
  local box
  for _ in $(seq 10); do
    box="$(xdotool search --onlyvisible --name '^Velmar System$' 2>/dev/null | grep -vx "$win" |
      tail -n1)"
    [ -z "$box" ] && return 0
    focus_window "$box"
    xdotool key Return
    sleep 0.8
  done
  fail "a box stayed open over the main window"
}

# The e-file entry $1 (1 create file only, 3 view) of Grade Submission.
efile_entry() {
  open_grade_submission_menu
  xdotool key Down Right
  sleep 0.4
  for _ in $(seq 2 "$1"); do
    xdotool key Down
    sleep 0.2
  done
  capture "$win" "$work/menu.ppm" "$shots/grade-efile-menu-$1.png"
  xdotool key Return
}

open_empty_window

# The class list, into the empty window.
open_class_list_dialog
xdotool type --delay 20 "$work/class.rcl"
xdotool key Return
sleep 1.5
close_boxes

# File > PIN(s) (from the end: Exit, PIN(s)...) > Instructor PIN...: the PIN twice, a user
# name, Ok.
focus_main
xdotool key alt+f
sleep 0.5
xdotool key Up Up
sleep 0.3
xdotool key Right
sleep 0.4
xdotool key Down Return
prompt="$(timeout 20 xdotool search --sync --onlyvisible --name '^Authenticate$' 2>/dev/null |
  head -n1)"
[ -n "$prompt" ] || fail "the PIN dialog \"Authenticate\" never appeared"
focus_window "$prompt"
sleep 0.2
xdotool type --delay 30 "$pin"
xdotool key Return
xdotool type --delay 30 "$pin"
xdotool key Return
xdotool type --delay 30 "kquill"
capture "$prompt" "$work/pin.ppm" "$shots/grade-efile-pin.png"
xdotool mousemove --window "$prompt" $(((1440 + 607) / 15)) $(((2400 + 187) / 15)) click 1
sleep 1
close_boxes
capture "$win" "$work/loaded.ppm" "$shots/grade-efile-loaded.png"

efile_entry 1
wait_for_next '^Velmar System$' "the column choice"
# Column A, then OK.
click_column 0
capture "$dialog" "$work/choice.ppm" "$shots/grade-efile-column-choice.png"
click_column_ok
wait_for_next '^Velmar System$' "the report"
capture "$dialog" "$work/report.ppm" "$shots/grade-efile-report.png"
xdotool key Return
sleep 0.5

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
capture "$dialog" "$work/viewer.ppm" "$shots/grade-efile-viewer.png"
# Dark text on the white box: the decrypted lines are shown.
ink="$(ppm_python "$work/viewer.ppm" <<'PY'
print(sum(1 for i in range(0, len(px) - 2, 3) if px[i] < 80 and px[i + 1] < 80 and px[i + 2] < 80))
PY
)"
echo "grade_efile: $ink dark pixels in the viewer"
[ "${ink:-0}" -ge 2000 ] || fail "the viewer shows no text"
[ -z "$(find "$work" -name '*.txt' -newer "$encrypted")" ] || fail "a decrypted copy was left"
xdotool key Return
sleep 0.5

exit_velmar discard
echo "grade_efile: created, encrypted and viewed"
