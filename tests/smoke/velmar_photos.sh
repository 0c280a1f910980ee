#!/usr/bin/env bash
# Student photos in the real window: write a small photo folder (plain-colour JPEGs made with
# Qt) for three students of the demo class, choose it through Student Photos > "Browse...",
# switch to View > "Grid with Student Photo" and see the first student's colour fill the photo
# box; switch to "Class Photo Sheets" (all students), capture, press Page Down, capture again:
# the first sheet holds the three colours, the second none, and the two differ. Every wait is
# bounded.
#
#   velmar_photos.sh /path/to/velmar /path/to/make_photos /path/to/demo.vlm [shot-folder]
set -uo pipefail

usage="usage: velmar_photos.sh VELMAR MAKE_PHOTOS DEMO.vlm [SHOT-FOLDER]"
velmar="${1:?$usage}"
make_photos="${2:?$usage}"
demo="${3:?$usage}"
shots="${4:-$PWD}"
pin=24681357

smoke_name=photos
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"

start_on_demo_copy
[ -x "$make_photos" ] || fail "no photo maker at $make_photos"

# The first three students of the demo: a P file, a plain file, and a P file in capitals.
mkdir -p "$work/photos"
"$make_photos" "$work/photos/P301001733.jpg=240x300:d02810" \
  "$work/photos/301003466.jpg=640x480:1060e0" "$work/photos/P301005199.JPG=200x260:20a030" ||
  fail "could not write the photos"

# "red green blue": how many pixels of the PPM capture $1 are near each photo's colour.
colours() {
  ppm_python "$@" <<'EOF2'
def near(p, c):
    return all(abs(a - b) < 24 for a, b in zip(p, c))
targets = [(0xd0, 0x28, 0x10), (0x10, 0x60, 0xe0), (0x20, 0xa0, 0x30)]
counts = [0, 0, 0]
for i in range(0, len(px) - 2, 3):
    p = px[i:i + 3]
    for k, c in enumerate(targets):
        if near(p, c):
            counts[k] += 1
print(*counts)
EOF2
}

open_class

# Return in the folder dialog chooses the folder typed; but when the completion list (which fills
# in the background) shows, Return completes the name and enters the folder instead, and the
# dialog, changed, waits for a second Return, which chooses it.
choose_typed_folder() {
  local folder="$dialog" end=$((SECONDS + wait_limit))
  capture_until "$folder" "$work/typed.ppm" "$work/typed.png" "the folder dialog to show the path"
  xdotool key Return
  rm -f "$work/previous.ppm"
  while shown "$folder"; do
    [ "$SECONDS" -lt "$end" ] || fail "waited $wait_limit s for the folder dialog to close"
    if [ -z "$(open_menus)" ] && timeout "$wait_limit" xwd -id "$folder" -silent \
      >"$work/now.xwd" 2>/dev/null && xwdtopnm "$work/now.xwd" >"$work/now.ppm" 2>/dev/null; then
      if [ -s "$work/previous.ppm" ] && cmp -s "$work/previous.ppm" "$work/now.ppm" &&
        ! cmp -s "$work/typed.ppm" "$work/now.ppm" && shown "$folder"; then
        # It entered the folder.
        xdotool key Return
        cp "$work/now.ppm" "$work/typed.ppm"
      fi
      cp "$work/now.ppm" "$work/previous.ppm"
    fi
    sleep 0.05
  done
}

# Whether the PPM capture $1 shows the first student's red photo in the photo box: 240 x 300 is
# fitted to 192 x 240 pixels.
single_photo_shown() {
  local red blue green
  read -r red blue green < <(colours "$1")
  [ "${red:-0}" -gt 30000 ]
}

# Whether the PPM capture $1 shows all three photos.
three_photos_shown() {
  local red blue green
  read -r red blue green < <(colours "$1")
  [ "${red:-0}" -gt 5000 ] && [ "${blue:-0}" -gt 5000 ] && [ "${green:-0}" -gt 5000 ]
}

# Student Photos > Browse...: the folder dialog, the photo folder typed into it.
open_menu s
xdotool key Down
choose_entry
wait_for '^Select Directory$' "the photo folder dialog"
capture_until "$dialog" "$work/folder.ppm" "$shots/photos-folder-dialog.png" \
  "the photo folder dialog to be drawn"
xdotool type --delay 20 "$work/photos"
choose_typed_folder

# View > Grid with Student Photo: the first student's red photo.
open_menu v
xdotool key Down Down
choose_entry
capture_until "$win" "$work/single.ppm" "$shots/photos-single.png" \
  "the first student's photo in the photo box (30000 red pixels)" single_photo_shown
read -r red blue green < <(colours "$work/single.ppm")
[ "${red:-0}" -gt 30000 ] || fail "the single photo shows $red red pixels, not the photo"
[ "${blue:-0}" -eq 0 ] && [ "${green:-0}" -eq 0 ] || fail "the single photo shows other photos"

# View > Class Photo Sheets, all students (Yes).
open_menu v
xdotool key Down Down Down
choose_entry
wait_for '^Velmar System$' "the photo sheet question"
xdotool key Return
wait_until_gone "the photo sheet question"
focus_main
capture_until "$win" "$work/sheet1.ppm" "$shots/photos-sheet-1.png" \
  "the first sheet to show the three photos" three_photos_shown
read -r red blue green < <(colours "$work/sheet1.ppm")
[ "${red:-0}" -gt 5000 ] && [ "${blue:-0}" -gt 5000 ] && [ "${green:-0}" -gt 5000 ] ||
  fail "the first sheet does not show the three photos ($red $blue $green)"

xdotool key Next
capture_until "$win" "$work/sheet2.ppm" "$shots/photos-sheet-2.png" \
  "Page Down to change the sheet" differs_from "$work/sheet1.ppm"
cmp -s "$work/sheet1.ppm" "$work/sheet2.ppm" && fail "Page Down left the sheet as it was"
read -r red blue green < <(colours "$work/sheet2.ppm")
[ "${red:-0}" -eq 0 ] && [ "${blue:-0}" -eq 0 ] && [ "${green:-0}" -eq 0 ] ||
  fail "the second sheet shows the first sheet's photos ($red $blue $green)"

exit_velmar
echo "photos: OK (pictures in $shots)"
