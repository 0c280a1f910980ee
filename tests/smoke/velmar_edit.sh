#!/usr/bin/env bash
# Typing in the real window: open a copy of the demo class with its PIN, click the first grade
# of the first student, type a new grade, press Enter, save with Ctrl+S and close; then open the
# saved file again and check that the grade pane shows what was typed. Every wait is bounded.
#
#   velmar_edit.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

velmar="${1:?usage: velmar_edit.sh VELMAR DEMO.vlm [SHOT-FOLDER]}"
demo="${2:?usage: velmar_edit.sh VELMAR DEMO.vlm [SHOT-FOLDER]}"
shots="${3:-$PWD}"
pin=24681357

smoke_name=edit
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

start_on_demo_copy

# The PPM capture $1 as "x y" of the student pane's top left corner: the first pale-yellow
# (255,255,192) pixel below the yellow (255,255,128) student headings, 5 pixels right of where
# they begin. With "crop X Y W H", prints a digest of that rectangle instead.
ppm() {
  ppm_python "$@" <<'EOF'
import hashlib
def at(x, y):
    i = 3 * (y * w + x)
    return tuple(px[i:i + 3])
if len(sys.argv) > 2:
    x0, y0, cw, ch = map(int, sys.argv[3:7])
    rows = b"".join(px[3 * (y * w + x0):3 * (y * w + x0 + cw)] for y in range(y0, y0 + ch))
    print(hashlib.sha1(rows).hexdigest())
    sys.exit(0)
for y in range(h // 8, h // 2):
    xs = [x for x in range(w) if at(x, y) == (255, 255, 128)]
    if len(xs) > 40:
        x = min(xs) + 5
        for yy in range(y, h):
            if at(x, yy) == (255, 255, 192):
                print(x - 5, yy)
                sys.exit(0)
print("")
EOF
}

open_class
capture "$win" "$work/before.ppm" "$shots/edit-before.png"
read -r sx gy < <(ppm "$work/before.ppm")
[ -n "${sx:-}" ] || fail "could not find the student pane in the window"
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
