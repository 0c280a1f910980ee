#!/usr/bin/env bash
# The grade-code picker in the real window: on a copy of the demo class, Alt+C over a grade
# shows the fourteen codes with a vertical scroll bar and leaves the grade as it is, so Enter
# keeps it; a code scrolled to and clicked is stored, saved and shown again after reopening.
# Every wait is bounded.
#
#   velmar_codes.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=codes
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"

# Without arguments: "x y" of the grade pane's top left corner in the PPM capture $1 (494 pixels
# right of the student pane's).
# "cell ROW": a digest of the inside of that row's first grade cell (rows are 20 pixels).
# "picker ROW": how many of the picker's pixels left of that cell are white and how many dark.
grid() {
  ppm_python "$@" <<'PY'
import hashlib
corner = pane_corner()
if corner is None:
    print("")
    sys.exit(0)
gx, gy = corner[0] + 494, corner[1]
if len(sys.argv) == 2:
    print(gx, gy)
elif sys.argv[2] == "cell":
    top = gy + (int(sys.argv[3]) - 1) * 20
    rows = b"".join(px[3 * (y * w + gx + 4):3 * (y * w + gx + 60)] for y in range(top + 3, top + 17))
    print(hashlib.sha1(rows).hexdigest())
else:
    top = gy + (int(sys.argv[3]) - 1) * 20
    white = dark = 0
    for y in range(top + 4, top + 16):
        for x in range(gx - 160, gx - 40):
            r, g, b = at(x, y)
            white += (r, g, b) == (255, 255, 255)
            dark += r + g + b < 200
    print(white, dark)
PY
}

click_cell() {
  xdotool mousemove --window "$win" $((gx + 30)) $((gy + ($1 - 1) * 20 + 10)) click 1
  sleep 0.5
}

open_class
capture "$win" "$work/before.ppm" "$shots/codes-before.png"
read -r gx gy < <(grid "$work/before.ppm")
[ -n "${gx:-}" ] || fail "could not find the grade pane in the window"
# Student 9 (Delacroix) has 18.5 in column A, student 12 (Farouk) 18, student 13 none.
delacroix="$(grid "$work/before.ppm" cell 9)"
farouk="$(grid "$work/before.ppm" cell 12)"
empty="$(grid "$work/before.ppm" cell 13)"
[ "$delacroix" != "$empty" ] && [ "$farouk" != "$empty" ] || fail "the demo grades are not shown"

# Alt+C shows the picker beside the editor; the grade stays, and Enter stores it unchanged.
click_cell 9
xdotool key alt+c
sleep 0.7
capture "$win" "$work/picker.ppm" "$shots/codes-picker.png"
read -r white dark < <(grid "$work/picker.ppm" picker 9)
# A row of text on white: a horizontal scroll bar over the row would leave almost no white.
[ "$white" -gt 600 ] && [ "$dark" -gt 20 ] ||
  fail "the code picker shows no row of text (white $white, dark $dark)"
xdotool key Return
sleep 0.5
capture "$win" "$work/kept.ppm" "$shots/codes-kept.png"
[ "$(grid "$work/kept.ppm" cell 9)" = "$delacroix" ] || fail "Alt+C then Enter changed the grade"
echo "codes: Alt+C then Enter keeps the grade"

# Scroll the picker three rows down with its bar's lower arrow and click the row it shows.
click_cell 12
xdotool key alt+c
sleep 0.5
for _ in 1 2 3; do
  xdotool mousemove --window "$win" $((gx - 8)) $((gy + 11 * 20 + 15)) click 1
  sleep 0.2
done
capture "$win" "$work/scrolled.ppm" "$shots/codes-scrolled.png"
xdotool mousemove --window "$win" $((gx - 120)) $((gy + 11 * 20 + 10)) click 1
sleep 0.5
xdotool key Return
sleep 0.5
capture "$win" "$work/chosen.ppm" "$shots/codes-chosen.png"
chosen="$(grid "$work/chosen.ppm" cell 12)"
[ "$chosen" != "$farouk" ] && [ "$chosen" != "$empty" ] || fail "the chosen code was not stored"
save_with_ctrl_s
exit_velmar
open_class
capture "$win" "$work/reopened.ppm" "$shots/codes-reopened.png"
[ "$(grid "$work/reopened.ppm" cell 12)" = "$chosen" ] || fail "the saved class lost the code"
[ "$(grid "$work/reopened.ppm" cell 9)" = "$delacroix" ] || fail "the saved class lost the grade"
exit_velmar
echo "codes: a code chosen from the scrolled picker is stored and saved"
