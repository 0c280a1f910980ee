#!/usr/bin/env bash
# The first road through the real window: open a copy of the demo class with its PIN, see the
# grid, scroll it, save it with Ctrl+S, close through File > Exit; then open the saved file
# again and check that it shows exactly the same grid. Every wait is bounded.
#
#   velmar_demo.sh /path/to/velmar /path/to/demo.vlm [shot-folder]
set -uo pipefail

velmar="${1:?usage: velmar_demo.sh VELMAR DEMO.vlm [SHOT-FOLDER]}"
demo="${2:?usage: velmar_demo.sh VELMAR DEMO.vlm [SHOT-FOLDER]}"
shots="${3:-$PWD}"
pin=24681357

fail() {
  echo "demo: FAILED: $*" >&2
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

work="$(mktemp -d /tmp/velmar-demo-XXXXXX)"
xvfb_pid=""
velmar_pid=""
cleanup() {
  [ -n "$velmar_pid" ] && kill "$velmar_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A private home, settings and site configuration; the committed demo is never written.
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '[site]\nDefaultMailFrom=noreply@example.test\nDefaultSmtpServer=smtp.example.test\n' \
  >"$work/site.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export VELMAR_SITE_CONFIG="$work/site.conf"
cp "$demo" "$work/class.vlm"
cp "$demo" "$work/original.vlm"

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

# Captures window $1 into $2 (a PPM) and $shots/$3.png.
capture() {
  timeout 10 xwd -id "$1" -silent >"$work/shot.xwd" || fail "could not capture the window"
  xwdtopnm "$work/shot.xwd" >"$2" 2>/dev/null || fail "could not read the capture"
  pnmtopng "$2" >"$shots/$3.png" 2>/dev/null
}

# Starts velmar on the copy, answers the PIN prompt and waits for the grid; sets $win.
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

# Closes through File > Exit and waits for the process to end.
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

# Pixels of the panes' navy text (0,0,128), anti-aliased edges included, in a PPM capture.
text_pixels() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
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
pixels = data[pos + 1:]
print(sum(1 for i in range(0, len(pixels) - 2, 3)
          if pixels[i] < 128 and pixels[i + 1] < 128 and pixels[i + 2] - pixels[i] > 40))
EOF
}

open_class
capture "$win" "$work/top.ppm" demo-top
top_text="$(text_pixels "$work/top.ppm")"
echo "demo: the class is shown ($top_text text pixels)"
# An empty grid draws only its row numbers in the text colour; names and grades add far more.
[ "${top_text:-0}" -ge 3000 ] || fail "too little text in the grid: $top_text pixels"

# Page down: a click in the lower part of the vertical bar at the window's left edge.
read -r win_w win_h < <(head -c 64 "$work/top.ppm" | sed -n 2p)
xdotool mousemove --window "$win" 6 $((win_h - 120)) click 1
sleep 1
capture "$win" "$work/scrolled.ppm" demo-scrolled
cmp -s "$work/top.ppm" "$work/scrolled.ppm" && fail "the grid did not move when scrolled"
echo "demo: scrolled"
xdotool mousemove --window "$win" 6 $((win_h - 120)) click 1
# Back to the top, so the reopened class can be compared with the first picture: clicks in the
# upper part of the bar page up until its slider lies under the pointer.
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$win" 6 200 click 1
  sleep 0.3
done
sleep 1
capture "$win" "$work/back.ppm" demo-back
cmp -s "$work/top.ppm" "$work/back.ppm" || fail "scrolling back did not show the first rows again"

# Ctrl+S saves and says so; Return closes the message.
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key ctrl+s
saved="$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmar System$' 2>/dev/null |
  grep -vx "$win" | head -n1)"
[ -n "$saved" ] || fail "no \"File Saved...\" message after Ctrl+S"
xdotool key Return
sleep 0.5
cmp -s "$work/class.vlm" "$work/original.vlm" && fail "the saved file is byte for byte the old one"
echo "demo: saved"
exit_velmar
echo "demo: closed"

# The saved file reads back to the same book: the same grid, pixel for pixel.
open_class
capture "$win" "$work/reopened.ppm" demo-reopened
cmp -s "$work/top.ppm" "$work/reopened.ppm" || fail "the saved class does not show the same grid"
exit_velmar
echo "demo: the saved class reads back to the same grid"
