#!/usr/bin/env bash
# Starts the real velmar on a private X server, finds its window "Velmar System", captures it,
# and closes it through File > Exit. Every wait is bounded, so a window that never appears
# fails the test instead of hanging it.
#
#   velmar_window.sh /path/to/velmar [screenshot.png]
set -uo pipefail

velmar="${1:?usage: velmar_window.sh VELMAR [SHOT.png]}"
shot="${2:-$PWD/velmar_window.png}"

smoke_name=smoke
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

require_tools Xvfb xdotool xwd xwdtopnm pnmtopng timeout
start_private_x

QT_QPA_PLATFORM=xcb "$velmar" >"$work/velmar.log" 2>&1 &
velmar_pid=$!

wait_until "the window \"Velmar System\"" find_window '^Velmar System$' win
wait_for_keyboard "$win" "the window \"Velmar System\""
# The first layout and paint done before the picture is taken.
capture_until "$win" "$work/shot.ppm" "$shot" "the window to be drawn"
[ -s "$shot" ] || fail "could not write $shot"
read -r width height < <(head -c 64 "$work/shot.ppm" | sed -n 2p)
echo "smoke: window $win captured, ${width}x${height} pixels, in $shot"
# 9600 twips at 96 dpi is 640 pixels.
[ "${width:-0}" -ge 640 ] || fail "the window is ${width:-?} pixels wide, expected at least 640"

exit_velmar

# The close wrote the settings.
ini="$XDG_CONFIG_HOME/velmar/VLM.ini"
[ -f "$ini" ] || fail "no settings file $ini after closing"
grep -q '^\[LastView\]' "$ini" || fail "the settings file has no [LastView] section"
echo "smoke: closed through File > Exit; settings written to $ini"
