#!/usr/bin/env bash
# The formula builder in the real window: open a copy of the demo class with its PIN, choose
# Formula > "Specific Equations eg. (A+B+C)/3", type (a+b)/2, choose the empty column E as output,
# OK and Calculate: E shows the formula and its cells are filled. Then Edit > "Clear Formula in
# Grade Column..." on E: the formula goes, the cells stay. Every wait is bounded.
#
#   velmar_formula.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=formula
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"

open_class
# Wide enough to show column E.
resize_main 1010 740 "$work/before.ppm" "$shots/formula-before.png"
find_student_pane "$work/before.ppm"
# The grade pane begins 7400 twips right of the student pane; its columns are 1000 twips wide
# and its rows 300 high; the Formula row of the headers lies two rows above the first student.
gx=$((sx + 494))
ex=$((gx + 4 * 1000 / 15 + 4))
cells=(crop "$ex" "$gy" 58 200)
formula_cell=(crop "$ex" $((gy - 40)) 58 18)
cells_before="$(ppm "$work/before.ppm" "${cells[@]}")"
formula_before="$(ppm "$work/before.ppm" "${formula_cell[@]}")"

open_menu o
choose_entry
wait_for_builder "Specific Equations"
click_twips 840 2640 5520 315
xdotool type --delay 50 "(a+b)/2"
click_output_column 4
capture_until "$dialog" "$work/equation.ppm" "$shots/formula-equation.png" \
  "the equation builder to be drawn"
click_builder_ok
wait_for_builder_to_close "after OK on the equation"
click_calculate "$sx" "$gy"
capture_until "$win" "$work/calculated.ppm" "$shots/formula-calculated.png" \
  "column E to show the equation's results" crop_differs "$cells_before" "${cells[@]:1}"
cells_calculated="$(ppm "$work/calculated.ppm" "${cells[@]}")"
formula_calculated="$(ppm "$work/calculated.ppm" "${formula_cell[@]}")"
[ "$formula_calculated" != "$formula_before" ] || fail "column E does not show its formula"
echo "formula: E holds the equation and its results"

open_menu e
# "Clear Formula in Grade Column..." is the sixth entry: Add Student, Delete Student, Flag
# Operations, Edit Student E-mail Address and Clear Grade Column... come before it.
xdotool key Down Down Down Down Down
choose_entry
wait_for_builder "Clear Formula in Grade Column"
capture_until "$dialog" "$work/choice.ppm" "$shots/formula-column-choice.png" \
  "the column choice to be drawn"
click_column 4
click_column_ok
wait_for_builder_to_close "after OK on the column choice"
capture_until "$win" "$work/cleared.ppm" "$shots/formula-cleared.png" \
  "E to show no formula after Clear Formula" crop_is "$formula_before" "${formula_cell[@]:1}"
[ "$(ppm "$work/cleared.ppm" "${cells[@]}")" = "$cells_calculated" ] ||
  fail "clearing the formula changed the cells of E"
echo "formula: the formula of E is cleared and its cells are kept"

save_with_ctrl_s
exit_velmar
