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

fail() {
  echo "edit: FAILED: $*" >&2
  if [ -s "${work:-}/velmar.log" ]; then
    echo "--- velmar output ---" >&2
    cat "$work/velmar.log" >&2
  fi
  exit 1
}

for tool in Xvfb xdotool xwd xwdtopnm pnmtopng timeout cmp; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
[ -x "$velmar" ] || fail "no velmar executable at $velmar"
[ -s "$demo" ] || fail "no demo class at $demo"
mkdir -p "$shots"

work="$(mktemp -d /tmp/velmar-edit-XXXXXX)"
xvfb_pid=""
velmar_pid=""
cleanup() {
  [ -n "$velmar_pid" ] && kill "$velmar_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '[site]\nDefaultMailFrom=noreply@example.test\nDefaultSmtpServer=smtp.example.test\n' \
  >"$work/site.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export VELMAR_SITE_CONFIG="$work/site.conf"
cp "$demo" "$work/class.vlm"

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

capture() {
  timeout 10 xwd -id "$1" -silent >"$work/shot.xwd" || fail "could not capture the window"
  xwdtopnm "$work/shot.xwd" >"$2" 2>/dev/null || fail "could not read the capture"
  pnmtopng "$2" >"$shots/$3.png" 2>/dev/null
}

open_class() {
  QT_QPA_PLATFORM=xcb "$velmar" "$work/class.vlm" >>"$work/velmar.log" 2>&1 &
  velmar_pid=$!
  local prompt
  prompt="$(timeout 30 xdotool search --sync --onlyvisible --name '^Authenticate$' 2>/dev/null |
    head -n1)"
  [ -n "$prompt" ] || fail "the PIN prompt \"Authenticate\" never appeared"
  timeout 5 xdotool windowfocus --sync "$prompt" 2>/dev/null || xdotool windowfocus "$prompt"
  sleep 0.3
  xdotool type --delay 30 "$pin"
  xdotool key Return
  win="$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmar System$' 2>/dev/null |
    head -n1)"
  [ -n "$win" ] || fail "the window \"Velmar System\" never appeared"
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Authenticate$' 2>/dev/null)" ] && break
    sleep 0.1
  done
  kill -0 "$velmar_pid" 2>/dev/null || fail "velmar ended after the PIN prompt"
  sleep 1
}

exit_velmar() {
  timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.3
  xdotool key alt+f
  sleep 0.5
  xdotool key Up Return
  for _ in $(seq 150); do
    kill -0 "$velmar_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$velmar_pid" 2>/dev/null && fail "velmar did not close through File > Exit"
  wait "$velmar_pid"
  local status=$?
  velmar_pid=""
  [ "$status" -eq 0 ] || fail "velmar ended with status $status"
}

# The PPM capture $1 as "x y" of the student pane's top left corner: the first pale-yellow
# (255,255,192) pixel below the yellow (255,255,128) student headings, 5 pixels right of where
# they begin. With "crop X Y W H", prints a digest of that rectangle instead.
ppm() {
  /usr/bin/python3 - "$@" <<'EOF'
import hashlib, sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    if data[pos:pos + 1] == b"#":
        pos = data.index(b"\n", pos)
        continue
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
w, h = int(fields[1]), int(fields[2])
px = data[pos + 1:]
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
capture "$win" "$work/before.ppm" edit-before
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
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key ctrl+s
saved="$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmar System$' 2>/dev/null |
  grep -vx "$win" | head -n1)"
[ -n "$saved" ] || fail "no \"File Saved...\" message after Ctrl+S"
xdotool key Return
sleep 0.5
capture "$win" "$work/typed.ppm" edit-typed
typed="$(ppm "$work/typed.ppm" "${cell[@]}")"
[ "$typed" != "$before" ] || fail "the cell did not change after typing and Enter"
exit_velmar
echo "edit: typed, saved and closed"

open_class
capture "$win" "$work/reopened.ppm" edit-reopened
reopened="$(ppm "$work/reopened.ppm" "${cell[@]}")"
[ "$reopened" = "$typed" ] || fail "the saved class does not show the typed grade"
[ "$reopened" != "$before" ] || fail "the saved class shows the old grade"
exit_velmar
echo "edit: the saved class shows the typed grade"
