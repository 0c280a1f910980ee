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
capture_until "$win" "$work/before.ppm" "$shots/edit-before.png" "the grid to be drawn" \
  has_student_pane
find_student_pane "$work/before.ppm"
# The grade pane lies right of the student pane, which is 7400 twips (15 twips a pixel) wide.
gx=$((sx + 494))
echo "edit: the grade pane begins at $gx,$gy"
cell=(crop "$gx" "$gy" 60 18)
before="$(ppm "$work/before.ppm" "${cell[@]}")"

# The first grade of the first student (17 in the demo) becomes 19.
xdotool mousemove --window "$win" $((gx + 30)) $((gy + 10)) click 1
capture_until "$win" "$work/editing.ppm" "$shots/edit-editing.png" \
  "the editor to open on the first grade" crop_differs "$before" "${cell[@]:1}"
xdotool type --delay 50 "19"
xdotool key Return
save_with_ctrl_s
capture_until "$win" "$work/typed.ppm" "$shots/edit-typed.png" \
  "the cell to change after typing and Enter" crop_differs "$before" "${cell[@]:1}"
typed="$(ppm "$work/typed.ppm" "${cell[@]}")"
exit_velmar
echo "edit: typed, saved and closed"

open_class
capture_until "$win" "$work/reopened.ppm" "$shots/edit-reopened.png" \
  "the saved class to show the typed grade" crop_is "$typed" "${cell[@]:1}"
reopened="$(ppm "$work/reopened.ppm" "${cell[@]}")"
[ "$reopened" != "$before" ] || fail "the saved class shows the old grade"
exit_velmar
echo "edit: the saved class shows the typed grade"
