#!/usr/bin/env bash
# Starts the real velmar on a private X server, finds its window "Velmar System", captures it,
# and closes it through File > Exit. Every wait is bounded, so a window that never appears
# fails the test instead of hanging it.
#
#   velmar_window.sh /path/to/velmar [screenshot.png]
set -uo pipefail

velmar="${1:?usage: velmar_window.sh VELMAR [SHOT.png]}"
shot="${2:-$PWD/velmar_window.png}"

fail() {
  echo "smoke: FAILED: $*" >&2
  if [ -s "${work:-}/velmar.log" ]; then
    echo "--- velmar output ---" >&2
    cat "$work/velmar.log" >&2
  fi
  exit 1
}

for tool in Xvfb xdotool xwd xwdtopnm pnmtopng timeout; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
[ -x "$velmar" ] || fail "no velmar executable at $velmar"

work="$(mktemp -d /tmp/velmar-smoke-XXXXXX)"
xvfb_pid=""
velmar_pid=""
cleanup() {
  [ -n "$velmar_pid" ] && kill "$velmar_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A private home, settings and site configuration, so the user's own are never touched.
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '[site]\nDefaultMailFrom=noreply@example.test\nDefaultSmtpServer=smtp.example.test\n' \
  >"$work/site.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export VELMAR_SITE_CONFIG="$work/site.conf"

# The X server prints the display it took on descriptor 5.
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

QT_QPA_PLATFORM=xcb "$velmar" >"$work/velmar.log" 2>&1 &
velmar_pid=$!

win=""
for _ in $(seq 150); do
  win="$(timeout 5 xdotool search --onlyvisible --name '^Velmar System$' 2>/dev/null | head -n1)"
  [ -n "$win" ] && break
  kill -0 "$velmar_pid" 2>/dev/null || fail "velmar ended before its window appeared"
  sleep 0.2
done
[ -n "$win" ] || fail "the window \"Velmar System\" never appeared (30 s)"

# Let the first layout and paint happen before the picture is taken.
sleep 1
timeout 10 xwd -id "$win" -silent >"$work/shot.xwd" || fail "could not capture the window"
xwdtopnm "$work/shot.xwd" >"$work/shot.ppm" 2>/dev/null || fail "could not read the capture"
pnmtopng "$work/shot.ppm" >"$shot" 2>/dev/null
[ -s "$shot" ] || fail "could not write $shot"
read -r width height < <(head -c 64 "$work/shot.ppm" | sed -n 2p)
echo "smoke: window $win captured, ${width}x${height} pixels, in $shot"
# 9600 twips at 96 dpi is 640 pixels.
[ "${width:-0}" -ge 640 ] || fail "the window is ${width:-?} pixels wide, expected at least 640"

# File > Exit: the last entry of the File menu.
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
sleep 0.3
xdotool key alt+f
sleep 0.5
xdotool key Up Return

for _ in $(seq 150); do
  kill -0 "$velmar_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$velmar_pid" 2>/dev/null; then
  fail "velmar did not close through File > Exit"
fi
wait "$velmar_pid"
status=$?
velmar_pid=""
[ "$status" -eq 0 ] || fail "velmar ended with status $status"

# The close wrote the settings.
ini="$XDG_CONFIG_HOME/velmar/VLM.ini"
[ -f "$ini" ] || fail "no settings file $ini after closing"
grep -q '^\[LastView\]' "$ini" || fail "the settings file has no [LastView] section"
echo "smoke: closed through File > Exit; settings written to $ini"
