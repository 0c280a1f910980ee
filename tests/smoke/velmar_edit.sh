#!/usr/bin/env bash
# Typing in the real window: open a copy of the demo class with its PIN, click the first grade
# of the first student, type a new grade, press Enter, save with Ctrl+S and close; then open the
# saved file again and check that the grade pane shows what was typed. Every wait is bounded.
#
#   velmar_edit.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=edit
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"

open_class
capture "$win" "$work/before.ppm" "$shots/edit-before.png"
find_student_pane "$work/before.ppm"
# The grade pane lies right of the student pane, which is 7400 twips (15 twips a pixel) wide.
gx=$((sx + 494))
echo "edit: the grade pane begins at $gx,$gy"
cell=(crop "$gx" "$gy" 60 18)
before="$(ppm "$work/before.ppm" "${cell[@]}")"

# The first grade of the first student (17 in the demo) becomes 19.
xdotool mousemove --window "$win" $((gx + 30)) $((gy + 10)) click 1
sleep 0.5
xdotool type --delay 50 "19"
xdotool key Return
sleep 0.5
save_with_ctrl_s
capture "$win" "$work/typed.ppm" "$shots/edit-typed.png"
typed="$(ppm "$work/typed.ppm" "${cell[@]}")"
[ "$typed" != "$before" ] || fail "the cell did not change after typing and Enter"
exit_velmar
echo "edit: typed, saved and closed"

open_class
capture "$win" "$work/reopened.ppm" "$shots/edit-reopened.png"
reopened="$(ppm "$work/reopened.ppm" "${cell[@]}")"
[ "$reopened" = "$typed" ] || fail "the saved class does not show the typed grade"
[ "$reopened" != "$before" ] || fail "the saved class shows the old grade"
exit_velmar
echo "edit: the saved class shows the typed grade"
