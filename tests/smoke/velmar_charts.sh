#!/usr/bin/env bash
# The chart pane in the real window: open a copy of the demo class with its PIN, choose View >
# "Grid with Statistics and Notes", press Calculate, and capture the chart pane as a bar, a pie
# and a frequency chart (chosen by clicking the chart names). Each picture must differ from the
# other two and none may be blank. Every wait is bounded.
#
#   velmar_charts.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

smoke_name=charts
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$@"

# In the PPM capture $1:
#   "student": "x y" of the student pane's top-left corner (the first pale-yellow pixel below
#              the yellow headings);
#   "names":   "left right top bottom" of the chart-name pane, the yellow (255,255,128) block at
#              the bottom of the window right of the notes; the chart pane begins at its right;
#   "crop X Y W H": a digest of that rectangle and how many of its pixels are not white.
ppm() {
  ppm_python "$@" <<'EOF2'
import hashlib
def at(x, y):
    i = 3 * (y * w + x)
    return tuple(px[i:i + 3])
yellow = (255, 255, 128)
what = sys.argv[2]
if what == "student":
    for y in range(h // 8, h // 2):
        xs = [x for x in range(w) if at(x, y) == yellow]
        if len(xs) > 40:
            x = min(xs) + 5
            for yy in range(y, h):
                if at(x, yy) == (255, 255, 192):
                    print(x - 5, yy)
                    sys.exit(0)
elif what == "names":
    for y in range(h - 1, 2 * h // 3, -1):
        x = w // 3
        while x < w and at(x, y) != yellow:
            x += 1
        left = x
        while x < w and at(x, y) == yellow:
            x += 1
        if x - left < 50:
            continue
        # The pane is one chart row high: 1500 twips, 15 twips a pixel.
        top = y - 99
        print(left, x, top, y)
        sys.exit(0)
elif what == "crop":
    x0, y0, cw, ch = map(int, sys.argv[3:7])
    rows = b"".join(px[3 * (y * w + x0):3 * (y * w + x0 + cw)] for y in range(y0, y0 + ch))
    ink = sum(1 for i in range(0, len(rows), 3) if rows[i:i + 3] != b"\xff\xff\xff")
    print(hashlib.sha1(rows).hexdigest(), ink)
    sys.exit(0)
print("")
EOF2
}

# Conditions for capture_until on the PPM given last: the chart names show; the chart pane's
# digest is none of the digests given; it is the digest given.
names_shown() {
  [ -n "$(ppm "$1" names)" ]
}
pane_differs() {
  local sum ink digest
  read -r sum ink < <(ppm "${@: -1}" "${pane[@]}")
  for digest in "${@:1:$#-1}"; do
    [ "$sum" != "$digest" ] || return 1
  done
}
pane_is() {
  local sum ink
  read -r sum ink < <(ppm "$2" "${pane[@]}")
  [ "$sum" = "$1" ]
}

open_class
# A wider window shows four grade columns, and so four charts.
resize_main 1000 600 "$work/resized.ppm" "$work/resized.png"
open_menu v
xdotool key Down
choose_entry
capture_until "$win" "$work/view.ppm" "$shots/charts-view.png" \
  "the grid with statistics and notes to show the chart names" names_shown
read -r sx gy < <(ppm "$work/view.ppm" student)
[ -n "${sx:-}" ] || fail "could not find the student pane in the window"
read -r names_left pane_left names_top names_bottom < <(ppm "$work/view.ppm" names)
[ -n "${pane_left:-}" ] || fail "could not find the chart names beside the chart pane"
read -r win_w win_h < <(head -c 64 "$work/view.ppm" | sed -n 2p)
echo "charts: the chart pane begins at $pane_left,$names_top"
pane=(crop "$pane_left" "$names_top" $((win_w - pane_left)) $((names_bottom - names_top + 1)))
# The demo was written after a Calculate: its bar charts show before any Calculate.
read -r opened_sum opened_ink < <(ppm "$work/view.ppm" "${pane[@]}")
echo "charts: before Calculate, $opened_ink pixels drawn"
[ "${opened_ink:-0}" -ge 2000 ] || fail "the demo opens without its bar charts ($opened_ink pixels drawn)"

click_calculate "$sx" "$gy"

# The chart names, one third of their pane each: bar, pie, frequency.
row=$(((names_bottom - names_top + 1) / 3))
names_x=$(((names_left + pane_left) / 2))
declare -A digest
for k in 1 2 3; do
  kind=("" bar pie frequency)
  xdotool mousemove --window "$win" "$names_x" $((names_top + (k - 1) * row + row / 2)) click 1
  # Calculate over the same marks draws the same bar charts (the save-first question at the end
  # shows that it ran); each other chart differs from the one before it.
  if [ "$k" -eq 1 ]; then
    capture_until "$win" "$work/bar.ppm" "$shots/charts-bar.png" \
      "the bar charts after Calculate to be those the demo opened with" pane_is "$opened_sum"
  else
    capture_until "$win" "$work/${kind[$k]}.ppm" "$shots/charts-${kind[$k]}.png" \
      "the ${kind[$k]} chart to differ from the chart before it" \
      pane_differs "${digest[$((k - 1))]}"
  fi
  read -r sum ink < <(ppm "$work/${kind[$k]}.ppm" "${pane[@]}")
  echo "charts: ${kind[$k]} chart, $ink pixels drawn"
  # The pane's own grid lines are under 1000 pixels.
  [ "${ink:-0}" -ge 2000 ] || fail "the ${kind[$k]} chart pane is blank ($ink pixels drawn)"
  digest[$k]="$sum"
done
[ "${digest[1]}" != "${digest[2]}" ] || fail "the bar and pie charts look the same"
[ "${digest[2]}" != "${digest[3]}" ] || fail "the pie and frequency charts look the same"
[ "${digest[1]}" != "${digest[3]}" ] || fail "the bar and frequency charts look the same"

exit_velmar discard
echo "charts: bar, pie and frequency charts shown"
