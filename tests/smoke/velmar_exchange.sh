#!/usr/bin/env bash
# The CSV and clipboard roads in the real window, with the real X clipboard. On a copy of the
# demo class: File > Export as CSV... and Import as CSV... through the real file dialogs and the
# CSV column dialog bring the Final Exam column back into column H; a second small program puts
# LF-only last names on the clipboard and Edit > Paste from ClipBoard to VLM > Last Name takes
# them; Copy > Grade Column Headers and Formulae in this velmar and Paste in a second, empty
# velmar gives the second all 52 headers; with View > Grid with Student Photo, Copy > Photo
# (Single/Sheet) puts the photo on show on the clipboard as a picture. Each result is read back
# from the X clipboard. Every wait is bounded.
#
#   velmar_exchange.sh VELMAR CLIPBOARD_TEXT DEMO.vlm FORM1_MENUS.cpp [SHOT-FOLDER]
set -uo pipefail

usage="usage: velmar_exchange.sh VELMAR CLIPBOARD_TEXT DEMO.vlm FORM1_MENUS.cpp [SHOT-FOLDER]"
velmar="${1:?$usage}"
reader="${2:?$usage}"
demo="${3:?$usage}"
menus="${4:?$usage}"
shots="${5:-$PWD}"
pin=24681357

smoke_name=exchange
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

require_tools python3 realpath
# The second velmar starts in a folder of its own.
velmar="$(realpath "$velmar")"
reader="$(realpath "$reader")"
[ -x "$reader" ] || fail "no clipboard program at $reader"
start_on_demo_copy

# Opens top menu $2 (its Alt key) of window $1, then entry $4 of its menu variable $3, and with
# $5 $6 entry $6 of the submenu variable $5.
choose() {
  open_menu "$2" "$1"
  menu_downs "$3" "$4"
  if [ $# -ge 6 ]; then
    open_submenu
    menu_downs "$5" "$6"
  fi
  choose_entry
}

# Waits for a window named $1 other than the main windows of both velmars to show and take the
# keyboard; sets $dialog.
wait_for() {
  dialog=""
  wait_until "a window \"$1\" ($2)" find_dialog "$1"
  wait_for_keyboard "$dialog" "the window \"$1\" ($2)"
}
find_dialog() {
  dialog="$(visible_windows --name "$1" | grep -vx "$win" |
    grep -vx "${win2:-none}" | grep -vx "${main_win:-none}" | head -n1)"
  [ -n "$dialog" ]
}

# Captures the box now shown as $1.png and presses Return on it.
answer_box() {
  wait_for '^Velmar System$' "$2"
  capture_until "$dialog" "$work/box.ppm" "$shots/exchange-$1.png" "the box to be drawn ($2)"
  xdotool key Return
  wait_until_gone "$2"
}

# Whether the clipboard holds what the file $1 holds.
clipboard_is() {
  clipboard_now >"$work/clipboard-now.txt" && cmp -s "$1" "$work/clipboard-now.txt"
}

clipboard_now() {
  QT_QPA_PLATFORM=xcb timeout "$wait_limit" "$reader" 2>>"$work/velmar.log"
}

# Whether the clipboard holds text; sets the file $1 to it.
clipboard_into() {
  clipboard_now >"$1"
}

# The column choice of the formula builder: column number $1 (A is 0), then OK.
choose_column() {
  wait_for '^Velmar System$' "the column choice"
  click_column "$1"
  click_column_ok
  wait_until_gone "the column choice"
}

# A grade column's values through Edit > Copy from VLM to ClipBoard > Grade Column Values...
column_values() {
  choose "$win" e edit "Copy from VLM to ClipBoard" copy "Grade Column Values..."
  choose_column "$1"
  clipboard_now
}

open_class
win2=""

# --- CSV: export the class, import its Final Exam column into the empty column H. ---
choose "$win" f file "Export as CSV..."
wait_for '^Save As$' "the CSV save dialog"
capture_until "$dialog" "$work/save.ppm" "$shots/exchange-csv-save.png" \
  "the CSV save dialog to be drawn"
xdotool type --delay 20 "$work/class.csv"
xdotool key Return
wait_until_gone "the CSV save dialog"
answer_box csv-saved "the saved message"
[ -s "$work/class.csv" ] || fail "no CSV file was written"
head -c 120 "$work/class.csv" | grep -q '^"Last Name","Given Name","Student Number"' ||
  fail "the CSV file begins $(head -c 120 "$work/class.csv")"
echo "exchange: the class is exported to CSV"

choose "$win" f file "Import as CSV..."
wait_for '^Open$' "the CSV open dialog"
xdotool type --delay 20 "$work/class.csv"
xdotool key Return
wait_until_gone "the CSV open dialog"
wait_for '^Velmar System$' "the CSV column dialog"
form7="$dialog"
# The first row of the list, then down to "Final Exam" (7 student fields, then A to D).
xdotool mousemove --window "$form7" $(((360 + 300) / 15)) $(((600 + 90) / 15)) click 1
for _ in $(seq 10); do
  xdotool key Down
done
capture_until "$form7" "$work/form7.ppm" "$shots/exchange-csv-column.png" \
  "the CSV column dialog to be drawn"
# The click reaches the dialog after the keys.
xdotool mousemove --window "$form7" $(((120 + 720 + 547) / 15)) $(((120 + 2040 + 247) / 15)) click 1
wait_until_gone "the CSV column dialog"
choose_column 7
answer_box csv-loaded "the pair load's report"
capture_until "$win" "$work/imported.ppm" "$shots/exchange-csv-imported.png" \
  "the grid to be drawn after the import"
final="$(column_values 3)" || fail "no Final Exam values on the clipboard"
imported="$(column_values 7)" || fail "no column H values on the clipboard"
[ "$final" = "$imported" ] || fail "column H holds $(echo "$imported" | head -n 5) for $(echo "$final" | head -n 5)"
echo "exchange: column H holds the Final Exam grades again"

# --- A second program's LF-only last names, pasted. ---
printf 'Alpha\nBravo\nCharlie\n' | QT_QPA_PLATFORM=xcb timeout 60 "$reader" --put \
  2>>"$work/velmar.log" &
putter=$!
printf 'Alpha\nBravo\nCharlie\n' >"$work/put.txt"
wait_until "the other program to put the names on the clipboard" clipboard_is "$work/put.txt"
choose "$win" e edit "Paste from ClipBoard to VLM" paste "Last Name"
answer_box names-question "the overwrite question"
answer_box names-loaded "the loaded count"
stop_child "$putter"
wait "$putter" 2>/dev/null
capture_until "$win" "$work/names.ppm" "$shots/exchange-names-pasted.png" \
  "the grid to be drawn after the paste"
choose "$win" e edit "Copy from VLM to ClipBoard" copy "Last Name"
# The names' program has ended: the clipboard holds nothing until velmar copies.
wait_until "the last names on the clipboard" clipboard_into "$work/names.txt"
[ "$(head -n 3 "$work/names.txt" | tr -d '\r')" = "$(printf 'Alpha\nBravo\nCharlie')" ] ||
  fail "the last names begin $(head -n 4 "$work/names.txt" | od -c | head -n 4)"
[ "$(tr -cd '\n' <"$work/names.txt" | wc -c)" -eq 40 ] || fail "the class does not hold 40 students"
echo "exchange: the pasted last names are in rows 1 to 3"

# --- The photo on show, as a picture. ---
capture_until "$win" "$work/grid-view.ppm" "$work/grid-view.png" "the grid to be drawn"
choose "$win" v view "Grid with Student Photo"
capture_until "$win" "$work/photo-view.ppm" "$shots/exchange-photo-view.png" \
  "the grid with the student photo to show" differs_from "$work/grid-view.ppm"
choose "$win" e edit "Copy from VLM to ClipBoard" copy "Photo (Single/Sheet)"
QT_QPA_PLATFORM=xcb timeout "$wait_limit" "$reader" --image "$shots/exchange-photo-clipboard.png" \
  2>>"$work/velmar.log" || fail "no picture on the clipboard after the photo copy"
read -r pw ph < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$shots/exchange-photo-clipboard.png")
[ "${pw:-0}" -ge 50 ] && [ "${ph:-0}" -ge 50 ] || fail "the copied photo is ${pw:-?} x ${ph:-?}"
echo "exchange: the photo on show is on the clipboard ($pw x $ph)"
choose "$win" v view "Grid Only"

# --- Headers from this velmar into a second, empty one. ---
choose "$win" e edit "Copy from VLM to ClipBoard" copy "Grade Column Headers and Formulae"
clipboard_now >"$work/headers1.txt" || fail "no headers on the clipboard"
mkdir -p "$work/second"
(cd "$work/second" && QT_QPA_PLATFORM=xcb exec "$velmar" >>"$work/velmar.log" 2>&1) &
velmar2_pid=$!
second_window() {
  kill -0 "$velmar2_pid" 2>/dev/null || fail "the second velmar ended before its window showed"
  win2="$(visible_windows --name '^Velmar System$' | grep -vx "$win" | head -n1)"
  [ -n "$win2" ]
}
wait_until "the second velmar's window" second_window
wait_for_keyboard "$win2" "the second velmar's window"
choose "$win2" e edit "Paste from ClipBoard to VLM" paste "Grade Column Headers and Formulae"
answer_box headers-question "the second velmar's overwrite question"
answer_box headers-loaded "the second velmar's loaded count"
capture_until "$win2" "$work/second.ppm" "$shots/exchange-headers-second.png" \
  "the second velmar to be drawn after the paste"
choose "$win2" e edit "Copy from VLM to ClipBoard" copy "Grade Column Headers and Formulae"
clipboard_now >"$work/headers2.txt" || fail "no headers on the clipboard from the second velmar"
cmp -s "$work/headers1.txt" "$work/headers2.txt" || fail "the second velmar's headers differ"
[ "$(tr -cd '\n' <"$work/headers2.txt" | wc -c)" -eq 262 ] || fail "not 262 header lines"
echo "exchange: the second velmar holds the same 52 headers"

# Both close without saving.
main_win="$win" main_pid="$velmar_pid"
win="$win2" velmar_pid="$velmar2_pid"
exit_velmar discard
win="$main_win" velmar_pid="$main_pid" win2=""
exit_velmar discard
echo "exchange: closed"
