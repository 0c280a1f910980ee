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

# Clicks and keys reach velmar in the order sent.
click_cell() {
  xdotool mousemove --window "$win" $((gx + 30)) $((gy + ($1 - 1) * 20 + 10)) click 1
}

# A condition for capture_until: the picker beside row $1 shows a row of text on white in the
# PPM $2; a horizontal scroll bar over the row would leave almost no white.
picker_shown() {
  local white dark
  read -r white dark < <(grid "$2" picker "$1")
  [ "${white:-0}" -gt 600 ] && [ "${dark:-0}" -gt 20 ]
}

# Conditions for capture_until on the PPM given last: the first grade cell of row $2 differs
# from the digest $1, or is $1.
cell_differs() {
  [ "$(grid "$3" cell "$2")" != "$1" ]
}
cell_holds() {
  [ "$(grid "$3" cell "$2")" = "$1" ]
}

open_class
capture_until "$win" "$work/before.ppm" "$shots/codes-before.png" "the grid to be drawn" \
  has_student_pane
read -r gx gy < <(grid "$work/before.ppm")
[ -n "${gx:-}" ] || fail "could not find the grade pane in the window"
# Student 9 (Delacroix) has 18.5 in column A, student 12 (Farouk) 18, student 13 none.
delacroix="$(grid "$work/before.ppm" cell 9)"
farouk="$(grid "$work/before.ppm" cell 12)"
empty="$(grid "$work/before.ppm" cell 13)"
duarte="$(grid "$work/before.ppm" cell 10)"
[ "$delacroix" != "$empty" ] && [ "$farouk" != "$empty" ] || fail "the demo grades are not shown"

# Alt+C shows the picker beside the editor; the grade stays, and Enter stores it unchanged.
click_cell 9
xdotool key alt+c
capture_until "$win" "$work/picker.ppm" "$shots/codes-picker.png" \
  "the code picker to show a row of text beside row 9" picker_shown 9
xdotool key Return
capture_until "$win" "$work/kept.ppm" "$shots/codes-kept.png" \
  "Enter to move the editor to row 10" cell_differs "$duarte" 10
[ "$(grid "$work/kept.ppm" cell 9)" = "$delacroix" ] || fail "Alt+C then Enter changed the grade"
echo "codes: Alt+C then Enter keeps the grade"

# Scroll the picker three rows down with its bar's lower arrow and click the row it shows.
click_cell 12
xdotool key alt+c
capture_until "$win" "$work/picker12.ppm" "$work/picker12.png" \
  "the code picker to show a row of text beside row 12" picker_shown 12
for _ in 1 2 3; do
  xdotool mousemove --window "$win" $((gx - 8)) $((gy + 11 * 20 + 15)) click 1
done
capture_until "$win" "$work/scrolled.ppm" "$shots/codes-scrolled.png" \
  "the code picker to scroll" differs_from "$work/picker12.ppm"
xdotool mousemove --window "$win" $((gx - 120)) $((gy + 11 * 20 + 10)) click 1
xdotool key Return
capture_until "$win" "$work/chosen.ppm" "$shots/codes-chosen.png" \
  "Enter to move the editor to row 13" cell_differs "$empty" 13
chosen="$(grid "$work/chosen.ppm" cell 12)"
[ "$chosen" != "$farouk" ] && [ "$chosen" != "$empty" ] || fail "the chosen code was not stored"
save_with_ctrl_s
exit_velmar
open_class
capture_until "$win" "$work/reopened.ppm" "$shots/codes-reopened.png" \
  "the saved class to show the chosen code in row 12" cell_holds "$chosen" 12
[ "$(grid "$work/reopened.ppm" cell 9)" = "$delacroix" ] || fail "the saved class lost the grade"
exit_velmar
echo "codes: a code chosen from the scrolled picker is stored and saved"
