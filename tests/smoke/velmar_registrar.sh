#!/usr/bin/env bash
# The Registrar class list in the real window: start with an empty window, choose File >
# "Initialize or Update from Registrar Class List...", type the path of examples/demo.rcl into
# the file dialog, and see the students' names appear in the grid. Then File > "Load Scan Exam
# Grades into Column...", column A in the real column choice, examples/demo.dpc: the report
# comes and column A shows the marks. Every wait is bounded.
#
#   velmar_registrar.sh /path/to/velmar /path/to/demo.rcl [shot-folder]
set -uo pipefail

velmar="${1:?usage: velmar_registrar.sh VELMAR DEMO.rcl [SHOT-FOLDER]}"
list="${2:?usage: velmar_registrar.sh VELMAR DEMO.rcl [SHOT-FOLDER]}"
shots="${3:-$PWD}"

smoke_name=registrar
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

require_tools Xvfb xdotool xwd xwdtopnm pnmtopng timeout cmp
[ -s "$list" ] || fail "no class list at $list"
mkdir -p "$shots"
start_private_x
cp "$list" "$work/class.rcl"
pairs="${list%.rcl}.dpc"
[ -s "$pairs" ] || fail "no pair file at $pairs"
cp "$pairs" "$work/exam.dpc"

# Pixels of the panes' navy text, as in velmar_demo.sh.
text_pixels() {
  ppm_python "$1" <<'PY'
print(sum(1 for i in range(0, len(px) - 2, 3)
          if px[i] < 128 and px[i + 1] < 128 and px[i + 2] - px[i] > 40))
PY
}

# Waits for a second visible window named $1 besides $win; sets $dialog.
wait_for_dialog() {
  dialog=""
  for _ in $(seq 100); do
    dialog="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$win" | head -n1)"
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no window \"$1\" appeared ($2)"
  sleep 0.5
}

(cd "$work" && QT_QPA_PLATFORM=xcb "$velmar" >>"$work/velmar.log" 2>&1) &
velmar_pid=$!
win="$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmar System$' 2>/dev/null |
  head -n1)"
[ -n "$win" ] || fail "the window \"Velmar System\" never appeared"
sleep 1
capture "$win" "$work/empty.ppm" "$shots/registrar-empty.png"
empty_text="$(text_pixels "$work/empty.ppm")"

timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key alt+f
sleep 0.5
# The menu opens on New; past Open and the four saves lies the Registrar entry.
xdotool key Down Down Down Down Down Down Return
wait_for_dialog '^Open$' "the class-list file dialog"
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

# A click in the column choice at the centre of a control placed at x, y twips (w, h its size).
click_twips() {
  xdotool mousemove --window "$dialog" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)) click 1
  sleep 0.3
}
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key alt+f
sleep 0.5
xdotool key Down Down Down Down Down Down Down Return
wait_for_dialog '^Velmar System$' "the column choice"
capture "$dialog" "$work/choice.ppm" "$shots/registrar-column-choice.png"
# Column A, then OK.
click_twips 120 480 255 255
click_twips 1800 1920 1215 375
wait_for_dialog '^Open$' "the pair-file dialog"
xdotool type --delay 20 "$work/exam.dpc"
xdotool key Return
wait_for_dialog '^Velmar System$' "the report"
capture "$dialog" "$work/report.ppm" "$shots/registrar-report.png"
sleep 0.3
# One line matches nobody: the viewer question; No.
xdotool key Tab space
sleep 1
capture "$win" "$work/marks.ppm" "$shots/registrar-marks.png"
marks_text="$(text_pixels "$work/marks.ppm")"
echo "registrar: $marks_text text pixels after the pair load"
[ "${marks_text:-0}" -ge $((loaded_text + 100)) ] || fail "column A shows no loaded marks"
[ -n "$(ls "$work"/vlmdpc_*.err 2>/dev/null)" ] || fail "no error file for the unmatched line"
exit_velmar discard
echo "registrar: the marks loaded into column A"
