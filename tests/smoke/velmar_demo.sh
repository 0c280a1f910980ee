#!/usr/bin/env bash
# The first road through the real window: open a copy of the demo class with its PIN, see the
# grid, scroll it, save it with Ctrl+S, close through File > Exit; then open the saved file
# again and check that it shows exactly the same grid. Every wait is bounded.
#
#   velmar_demo.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=demo
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"
cp "$demo" "$work/original.vlm"

# The pictures compared must not depend on where the pointer rests: a scroll bar under it may be
# drawn lit or not, as the window happened to learn of the pointer. The window opens at 0,0 and
# is smaller than the screen, so the screen's far corner is outside it.
park_pointer() {
  local screen_w screen_h
  read -r screen_w screen_h < <(xdotool getdisplaygeometry)
  xdotool mousemove $((screen_w - 1)) $((screen_h - 1))
}

park_pointer
open_class
# An empty grid draws only its row numbers in the text colour; names and grades add far more.
capture_until "$win" "$work/top.ppm" "$shots/demo-top.png" \
  "the grid to show the class (3000 text pixels)" has_text_pixels 3000
top_text="$(text_pixels "$work/top.ppm")"
echo "demo: the class is shown ($top_text text pixels)"
[ "${top_text:-0}" -ge 3000 ] || fail "too little text in the grid: $top_text pixels"

# Page down: a click in the lower part of the vertical bar at the window's left edge.
read -r win_w win_h < <(head -c 64 "$work/top.ppm" | sed -n 2p)
xdotool mousemove --window "$win" 6 $((win_h - 120)) click 1
capture_until "$win" "$work/scrolled.ppm" "$shots/demo-scrolled.png" \
  "the grid to move when scrolled" differs_from "$work/top.ppm"
echo "demo: scrolled"
xdotool mousemove --window "$win" 6 $((win_h - 120)) click 1
# Back to the top, so the reopened class can be compared with the first picture: clicks in the
# upper part of the bar page up until its slider lies under the pointer. The clicks reach the
# bar in order, each a page step.
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$win" 6 200 click 1
done
capture_until "$win" "$work/back.ppm" "$shots/demo-back.png" \
  "scrolling back to show the first rows again" same_as "$work/top.ppm"
park_pointer

save_with_ctrl_s
cmp -s "$work/class.vlm" "$work/original.vlm" && fail "the saved file is byte for byte the old one"
echo "demo: saved"
exit_velmar
echo "demo: closed"

# The saved file reads back to the same book: the same grid, pixel for pixel.
open_class
capture_until "$win" "$work/reopened.ppm" "$shots/demo-reopened.png" \
  "the saved class to show the same grid" same_as "$work/top.ppm"
exit_velmar
echo "demo: the saved class reads back to the same grid"
