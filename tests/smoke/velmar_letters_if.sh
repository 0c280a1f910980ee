#!/usr/bin/env bash
# Letter grades and an IF column in the real window: open a copy of the demo class with its PIN,
# Formula > "Produce a Column of Letter Grades" with D as input, E as output and the scheme
# "50 Plus/Minus"; then Formula > "IF-then-else eg. IF(A>50 then B else C)" built with the IF
# lists as IF (D >= 50 then E else 0.0) into F; Calculate; save, close and reopen: E and F show
# the same letters and values. Every wait is bounded.
#
#   velmar_letters_if.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=letters_if
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"

# Formula menu entry $1 (0 is the first), by the keyboard.
formula_entry() {
  open_menu o
  local k
  for ((k = 0; k < $1; k++)); do
    xdotool key Down
  done
  choose_entry
}

# The IF builder's frame lies at 120, 2040 twips; its five lists are 840 x 300 twips, each with
# a box over its row that leaves the scroll bar free. Scrolling list $1 hides its box; a click on
# the row then gives the list the focus, and keys choose the entry $2 (typed, as a search). The
# clicks and keys reach the builder in the order sent, each handled before the next.
choose_in_if_list() {
  local lefts=(480 1380 2280 3660 5040)
  local left=$((120 + lefts[$1]))
  local top=$((2040 + 165))
  # The scroll bar's down arrow at the bottom right corner.
  xdotool mousemove --window "$dialog" $(((left + 840) / 15 - 4)) $(((top + 300) / 15 - 3)) click 1
  click_twips "$left" "$top" 400 300
  xdotool type --delay 80 "$2"
}

open_class
# Wide enough to show columns D to F.
resize_main 1010 740 "$work/before.ppm" "$shots/letters-if-before.png"
find_student_pane "$work/before.ppm"
# The grade pane begins 7400 twips right of the student pane; its columns are 1000 twips wide.
gx=$((sx + 494))
ex=$((gx + 4 * 1000 / 15 + 4))
fx=$((gx + 5 * 1000 / 15 + 4))
e_cells=(crop "$ex" "$gy" 58 200)
f_cells=(crop "$fx" "$gy" 58 200)
e_before="$(ppm "$work/before.ppm" "${e_cells[@]}")"
f_before="$(ppm "$work/before.ppm" "${f_cells[@]}")"

# Letters of D into E on the 50 plus/minus scale (the scheme's option 1 at 2280, 2190 twips).
formula_entry 4
wait_for_builder "Produce a Column of Letter Grades"
click_column 3
click_output_column 4
click_twips $((120 + 2160)) $((2040 + 150)) 255 255
capture_until "$dialog" "$work/letters.ppm" "$shots/letters-if-letters.png" \
  "the letter-grade builder to be drawn"
click_builder_ok
wait_for_builder_to_close "after OK on the letters"

# IF (D >= 50 then E else 0.0) into F, from the template IF (0.0 = 0.0 then 0.0 else 0.0).
formula_entry 1
wait_for_builder "IF-then-else"
click_output_column 5
choose_in_if_list 0 D
choose_in_if_list 1 ">="
# The right operand is typed into its box.
click_twips $((120 + 2400)) $((2040 + 165)) 585 300
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 80 "50"
choose_in_if_list 3 E
capture_until "$dialog" "$work/if.ppm" "$shots/letters-if-if.png" \
  "the IF builder to be drawn"
click_builder_ok
wait_for_builder_to_close "after OK on the IF formula"

click_calculate "$sx" "$gy"
capture_until "$win" "$work/calculated.ppm" "$shots/letters-if-calculated.png" \
  "column E to show letter grades after Calculate" crop_differs "$e_before" "${e_cells[@]:1}"
e_calculated="$(ppm "$work/calculated.ppm" "${e_cells[@]}")"
f_calculated="$(ppm "$work/calculated.ppm" "${f_cells[@]}")"
[ "$f_calculated" != "$f_before" ] || fail "column F holds no IF results"
echo "letters_if: E holds letter grades of D and F the IF results"

save_with_ctrl_s
exit_velmar

open_class
resize_main 1010 740 "$work/reopened.ppm" "$shots/letters-if-reopened.png"
capture_until "$win" "$work/reopened.ppm" "$shots/letters-if-reopened.png" \
  "the saved class to show the same letters in E" crop_is "$e_calculated" "${e_cells[@]:1}"
[ "$(ppm "$work/reopened.ppm" "${f_cells[@]}")" = "$f_calculated" ] ||
  fail "the saved class does not show the same values in F"
echo "letters_if: the reopened class shows the same letters and values"
exit_velmar
