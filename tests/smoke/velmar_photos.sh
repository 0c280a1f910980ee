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

# Student Photos > Browse...: the folder dialog, the photo folder typed into it.
focus_main
xdotool key alt+s
sleep 0.5
xdotool key Down Return
wait_for '^Select Directory$' "the photo folder dialog"
capture "$dialog" "$work/folder.ppm" "$shots/photos-folder-dialog.png"
xdotool type --delay 20 "$work/photos"
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Select Directory$' >/dev/null 2>&1 || break
  sleep 0.2
done
if xdotool search --onlyvisible --name '^Select Directory$' >/dev/null 2>&1; then
  # The first Return entered the folder; the second chooses it.
  xdotool key Return
  sleep 1
fi
xdotool search --onlyvisible --name '^Select Directory$' >/dev/null 2>&1 &&
  fail "the folder dialog did not close"

# View > Grid with Student Photo: the first student's red photo.
focus_main
xdotool key alt+v
sleep 0.5
xdotool key Down Down Return
sleep 1.5
capture "$win" "$work/single.ppm" "$shots/photos-single.png"
read -r red blue green < <(colours "$work/single.ppm")
# 240 x 300 is fitted to 192 x 240 pixels.
[ "${red:-0}" -gt 30000 ] || fail "the single photo shows $red red pixels, not the photo"
[ "${blue:-0}" -eq 0 ] && [ "${green:-0}" -eq 0 ] || fail "the single photo shows other photos"

# View > Class Photo Sheets, all students (Yes).
xdotool key alt+v
sleep 0.5
xdotool key Down Down Down Return
wait_for '^Velmar System$' "the photo sheet question"
xdotool key Return
sleep 1
focus_main
sleep 1
capture "$win" "$work/sheet1.ppm" "$shots/photos-sheet-1.png"
read -r red blue green < <(colours "$work/sheet1.ppm")
[ "${red:-0}" -gt 5000 ] && [ "${blue:-0}" -gt 5000 ] && [ "${green:-0}" -gt 5000 ] ||
  fail "the first sheet does not show the three photos ($red $blue $green)"

xdotool key Next
sleep 1.5
capture "$win" "$work/sheet2.ppm" "$shots/photos-sheet-2.png"
cmp -s "$work/sheet1.ppm" "$work/sheet2.ppm" && fail "Page Down left the sheet as it was"
read -r red blue green < <(colours "$work/sheet2.ppm")
[ "${red:-0}" -eq 0 ] && [ "${blue:-0}" -eq 0 ] && [ "${green:-0}" -eq 0 ] ||
  fail "the second sheet shows the first sheet's photos ($red $blue $green)"

exit_velmar
echo "photos: OK (pictures in $shots)"
