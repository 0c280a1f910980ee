#!/usr/bin/env bash
# The career-code profile in the real window: open a copy of the demo class with its PIN, choose
# Tools > Career Codes Profile > Copy Profile to ClipBoard, capture the message, close it, and
# read the X clipboard back with a separate small Qt program while velmar still runs. Every wait
# is bounded.
#
#   velmar_career_profile.sh /path/to/velmar /path/to/clipboard_text /path/to/demo.vlm [shots]
set -uo pipefail

velmar="${1:?usage: velmar_career_profile.sh VELMAR CLIPBOARD_TEXT DEMO.vlm [SHOT-FOLDER]}"
reader="${2:?usage: velmar_career_profile.sh VELMAR CLIPBOARD_TEXT DEMO.vlm [SHOT-FOLDER]}"
demo="${3:?usage: velmar_career_profile.sh VELMAR CLIPBOARD_TEXT DEMO.vlm [SHOT-FOLDER]}"
shots="${4:-$PWD}"
pin=24681357

smoke_name=career
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

[ -x "$reader" ] || fail "no clipboard reader at $reader"
start_on_demo_copy
open_class

# Tools: Sort, Search, Search Next, Career Codes Profile; its second entry copies.
open_menu t
xdotool key Down Down Down
open_submenu
xdotool key Down
choose_entry
wait_for '^Velmar System$' "the message with the profile"
capture_until "$dialog" "$work/profile.ppm" "$shots/career-profile.png" \
  "the message with the profile to be drawn"
xdotool key Return
wait_until_gone "the message with the profile"

# The demo's 40 students: 14 BCOM, 13 BSC, 8 BENG and 5 BA.
printf 'Career Codes\tCount\tPercentage\r\n\r\nBCOM\t14\t35%%\r\nBSC\t13\t33%%\r\nBENG\t8\t20%%\r\nBA\t5\t13%%\r\n' \
  >"$work/expected.txt"
QT_QPA_PLATFORM=xcb timeout "$wait_limit" "$reader" >"$work/clipboard.txt" 2>>"$work/velmar.log" ||
  fail "the clipboard holds no text"
cmp -s "$work/expected.txt" "$work/clipboard.txt" ||
  fail "the clipboard holds $(od -c "$work/clipboard.txt" | head -n 8)"
echo "career: the clipboard holds the profile"

exit_velmar
echo "career: closed"
