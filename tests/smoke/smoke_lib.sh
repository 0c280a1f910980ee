# Shared by the smoke scripts, which source it after setting $velmar (the executable) and
# $smoke_name (the word their messages begin with); the roads through the demo class also set
# $demo, $shots (where the pictures go) and $pin, or have start_demo_road set all four, and the
# roads from the Registrar class list have start_list_road set $velmar, $list and $shots. It
# holds a private X server and home, window captures, the grid's student pane and cell digests,
# the PIN prompt, the waits for dialogs, the formula builder's clicks and column choice, File >
# Print and the printer dialog, the words of a printed PDF, Ctrl+S and File > Exit. No step
# sleeps a fixed time: each waits for what it needs (a window shown or gone, a menu open, the
# keyboard, a file, a steady capture showing a change), at most $wait_limit seconds.

work=""
xvfb_pid=""
velmar_pid=""
win=""
dialog=""

# Seconds any one wait may take before the road fails; VELMAR_SMOKE_WAIT changes it. Every wait
# polls its condition, so no machine waits that long unless the condition never comes; the
# limit is far above what a loaded machine needs, since roads run side by side with builds.
wait_limit="${VELMAR_SMOKE_WAIT:-90}"

fail() {
  echo "$smoke_name: FAILED: $*" >&2
  if [ -s "${work:-}/velmar.log" ]; then
    echo "--- velmar output ---" >&2
    cat "$work/velmar.log" >&2
  fi
  report_x_server >&2
  exit 1
}

# Says whether the road's X server still runs and answers, and how it ended if it did not, so
# that a window that could not reach the display tells a lost server from a slow one.
report_x_server() {
  [ -n "$xvfb_pid" ] || return 0
  if child_runs "$xvfb_pid"; then
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
      echo "--- the X server on ${DISPLAY:-?} runs and answers ---"
    else
      echo "--- the X server on ${DISPLAY:-?} runs but does not answer ---"
    fi
  else
    wait "$xvfb_pid" 2>/dev/null
    local status=$?
    if [ "$status" -gt 128 ]; then
      echo "--- the X server on ${DISPLAY:-?} was ended by signal $((status - 128)) ---"
    else
      echo "--- the X server on ${DISPLAY:-?} ended with status $status ---"
    fi
    xvfb_pid=""
  fi
  [ -s "$work/xvfb.log" ] && { echo "--- X server output ---"; cat "$work/xvfb.log"; }
  return 0
}

# Runs the command $2... until it succeeds, every 0.05 s; fails after $wait_limit seconds naming
# $1, what it waited for, or at once when velmar ends meanwhile (unless $velmar_may_end is set).
wait_until() {
  local what="$1" end=$((SECONDS + wait_limit))
  shift
  until "$@"; do
    if [ -z "${velmar_may_end:-}" ] && [ -n "$velmar_pid" ] &&
      ! kill -0 "$velmar_pid" 2>/dev/null; then
      fail "velmar ended while waiting for $what"
    fi
    [ "$SECONDS" -lt "$end" ] || fail "waited $wait_limit s for $what"
    sleep 0.1
  done
}

# Fails unless every tool named is installed and $velmar can be run.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
  done
  [ -x "$velmar" ] || fail "no velmar executable at $velmar"
}

# X servers of parallel roads take their display numbers from one pool; they start and stop one
# at a time, so that no road's new server meets another's going away. The lock is held only
# around a start and a stop.
x_lock="${TMPDIR:-/tmp}/velmar-smoke-x-servers.lock"
lock_x_servers() {
  exec 7>>"$x_lock"
  flock 7
}
unlock_x_servers() {
  flock -u 7
  exec 7>&-
}

# Whether $1 is a child of this shell that still runs. A child that has ended leaves its number
# free, and on a busy machine the number is soon another process's (another road's X server, say),
# so only a running child is ever signalled.
child_runs() {
  [ -n "$1" ] && jobs -pr | grep -qx "$1"
}

# Sends signal $2 (TERM unless given) to the child $1 if it still runs.
stop_child() {
  if child_runs "$1"; then
    kill -s "${2:-TERM}" "$1" 2>/dev/null
  fi
  return 0
}

cleanup() {
  stop_child "$velmar_pid"
  if [ -n "$xvfb_pid" ]; then
    lock_x_servers
    stop_child "$xvfb_pid"
    local end=$((SECONDS + 30))
    while child_runs "$xvfb_pid" && [ "$SECONDS" -lt "$end" ]; do
      sleep 0.05
    done
    stop_child "$xvfb_pid" KILL
    wait "$xvfb_pid" 2>/dev/null
    unlock_x_servers
  fi
  rm -rf "$work"
}

# Whether Xvfb printed its display number; fails when it ended.
xvfb_started() {
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  [ -s "$work/display" ]
}

# Makes $work with a private home, settings and site configuration, so the user's own are never
# touched, and starts a private X server there; all of it goes again when the script ends.
start_private_x() {
  work="$(mktemp -d "/tmp/velmar-$smoke_name-XXXXXX")"
  trap cleanup EXIT
  mkdir -p "$work/home" "$work/config" "$work/runtime"
  chmod 700 "$work/runtime"
  printf '[site]\nDefaultMailFrom=noreply@example.test\nDefaultSmtpServer=smtp.example.test\n' \
    >"$work/site.conf"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
  export VELMAR_SITE_CONFIG="$work/site.conf"

  # The X server prints the display it took on descriptor 5; it keeps no copy of the lock.
  # With -noreset it stays as it is when its last client (a closed velmar, an xdotool call)
  # leaves, instead of starting afresh while the road goes on.
  lock_x_servers
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" \
    2>"$work/xvfb.log" 7>&- &
  xvfb_pid=$!
  wait_until "Xvfb to print its display number" xvfb_started
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY
  wait_until "Xvfb on $DISPLAY to answer" xvfb_answers
  unlock_x_servers
}

# Whether the private X server answers on $DISPLAY; fails when it ended.
xvfb_answers() {
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
  xdotool getdisplaygeometry >/dev/null 2>&1
}

# For a road through the demo class $demo: checks the tools and the class, makes the folder
# $shots, starts the private X server and copies the class to $work/class.vlm, which open_class
# opens, so that the committed demo is never written.
start_on_demo_copy() {
  require_tools Xvfb xdotool xwd xwdtopnm pnmtopng timeout cmp
  [ -s "$demo" ] || fail "no demo class at $demo"
  mkdir -p "$shots"
  start_private_x
  cp "$demo" "$work/class.vlm"
}

# Called with a road's arguments VELMAR DEMO.rcl [SHOT-FOLDER]: sets $velmar, $list (the
# Registrar class list) and $shots, checks the tools and the list, makes the folder $shots,
# starts the private X server and copies the list to $work/class.rcl.
start_list_road() {
  local usage="usage: ${0##*/} VELMAR DEMO.rcl [SHOT-FOLDER]"
  velmar="${1:?$usage}"
  list="${2:?$usage}"
  shots="${3:-$PWD}"
  require_tools Xvfb xdotool xwd xwdtopnm pnmtopng timeout cmp
  [ -s "$list" ] || fail "no class list at $list"
  mkdir -p "$shots"
  start_private_x
  cp "$list" "$work/class.rcl"
}

# xwd and xdotool search walk every window of the display and stop at an X error when one goes
# meanwhile (a dialog, menu or tool tip closing), whichever window they were asked about; such a
# call is made again, so that no other window's going fails a road or hides a shown window.
x_error() {
  grep -q '^X Error' "$work/x-errors.log"
}

# The visible windows that xdotool search finds with the options $@, one a line.
visible_windows() {
  local found end=$((SECONDS + wait_limit))
  while :; do
    found="$(xdotool search --onlyvisible "$@" 2>"$work/x-errors.log")"
    x_error || break
    [ "$SECONDS" -lt "$end" ] || fail "xdotool search $* kept failing: $(cat "$work/x-errors.log")"
    sleep 0.05
  done
  [ -z "$found" ] || printf '%s\n' "$found"
}

# Whether window $1 is viewable, asked of that window alone.
viewable() {
  [[ "$(xwininfo -id "$1" 2>/dev/null)" == *"Map State: IsViewable"* ]]
}

# Captures window $1 into the PPM $2; fails when the window is no longer shown.
grab() {
  wait_until "a capture of window $1" captured "$1"
  xwdtopnm "$work/shot.xwd" >"$2" 2>/dev/null || fail "could not read the capture"
}
captured() {
  timeout "$wait_limit" xwd -id "$1" -silent >"$work/shot.xwd" 2>"$work/x-errors.log" && return 0
  viewable "$1" || fail "could not capture window $1, which is not shown: $(cat "$work/x-errors.log")"
  x_error || fail "could not capture window $1: $(cat "$work/x-errors.log")"
  return 1
}

# Captures window $1 into $2 (a PPM) and $3 (a PNG).
capture() {
  grab "$1" "$2"
  pnmtopng "$2" >"$3" 2>/dev/null
}

# Captures window $1 into $2 (a PPM) and $3 (a PNG) once two captures in a row are the same
# and the command $5... (when given) accepts the PPM, passed as its last argument; fails after
# $wait_limit seconds naming $4, what it waited for, with the last capture in $3. Once velmar
# has drawn, the picture is steady.
capture_until() {
  local window="$1" ppm="$2" png="$3" what="$4" end=$((SECONDS + wait_limit))
  shift 4
  rm -f "$work/previous.ppm"
  while :; do
    grab "$window" "$ppm"
    if [ -s "$work/previous.ppm" ] && cmp -s "$work/previous.ppm" "$ppm" &&
      { [ $# -eq 0 ] || "$@" "$ppm"; }; then
      break
    fi
    if [ "$SECONDS" -ge "$end" ]; then
      pnmtopng "$ppm" >"$png" 2>/dev/null
      fail "waited $wait_limit s for $what (the last capture is $png)"
    fi
    if [ -n "$velmar_pid" ] && ! kill -0 "$velmar_pid" 2>/dev/null; then
      fail "velmar ended while waiting for $what"
    fi
    cp "$ppm" "$work/previous.ppm"
    sleep 0.05
  done
  pnmtopng "$ppm" >"$png" 2>/dev/null
}

# Conditions for capture_until on the PPM given last: it differs from the PPM $1, or is the same.
differs_from() {
  ! cmp -s "$1" "$2"
}
same_as() {
  cmp -s "$1" "$2"
}

# Conditions for capture_until: the digest of the rectangle X Y W H ($2 to $5) of the PPM given
# last differs from $1, or is $1.
crop_differs() {
  [ "$(ppm "$6" crop "$2" "$3" "$4" "$5")" != "$1" ]
}
crop_is() {
  [ "$(ppm "$6" crop "$2" "$3" "$4" "$5")" = "$1" ]
}

# Runs the Python code on standard input with the PPM capture $1 read into w, h (its size) and
# px (its RGB bytes); the arguments are in sys.argv. The code may call at(x, y) for a pixel's RGB
# and pane_corner() for (x, y) of the grid's student pane's top left corner, or None: below the
# first pale-yellow heading row, the first light-yellow cell.
ppm_python() {
  local code
  code="$(cat)"
  /usr/bin/python3 -c '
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
w, h = int(fields[1]), int(fields[2])
px = data[pos + 1:]
def at(x, y):
    i = 3 * (y * w + x)
    return tuple(px[i:i + 3])
def pane_corner():
    for y in range(h // 8, h // 2):
        xs = [x for x in range(w) if at(x, y) == (255, 255, 128)]
        if len(xs) > 40:
            x = min(xs) + 5
            for yy in range(y, h):
                if at(x, yy) == (255, 255, 192):
                    return x - 5, yy
    return None
'"$code" "$@"
}

# Pixels of the panes' navy text (0,0,128), anti-aliased edges included, in the PPM capture $1.
text_pixels() {
  ppm_python "$1" <<'PY'
print(sum(1 for i in range(0, len(px) - 2, 3)
          if px[i] < 128 and px[i + 1] < 128 and px[i + 2] - px[i] > 40))
PY
}

# A condition for capture_until: at least $1 text pixels in the PPM $2.
has_text_pixels() {
  [ "$(text_pixels "$2")" -ge "$1" ]
}

# For the grid: "x y" of the student pane's top left corner in the PPM capture $1 (empty when
# none shows), or with "crop X Y W H" a digest of that rectangle.
ppm() {
  ppm_python "$@" <<'PY'
import hashlib
if len(sys.argv) > 2:
    x0, y0, cw, ch = map(int, sys.argv[3:7])
    rows = b"".join(px[3 * (y * w + x0):3 * (y * w + x0 + cw)] for y in range(y0, y0 + ch))
    print(hashlib.sha1(rows).hexdigest())
    sys.exit(0)
corner = pane_corner()
print(*corner) if corner else print("")
PY
}

# Resizes the main window to $1 x $2 pixels and captures it, drawn at that size, into $3 (a PPM)
# and $4 (a PNG).
resize_main() {
  xdotool windowsize "$win" "$1" "$2"
  capture_until "$win" "$3" "$4" "the window to be drawn at $1 x $2 pixels" drawn_at_size "$1" "$2"
}

# A condition for capture_until: the PPM $3 is $1 x $2 pixels and drawn to its edges; X shows
# black where velmar has not drawn yet after a resize.
drawn_at_size() {
  ppm_python "$3" "$1" "$2" <<'PY'
want = (int(sys.argv[2]), int(sys.argv[3]))
drawn = all(at(x, y) != (0, 0, 0) for x, y in ((w - 5, h - 5), (w - 5, h // 2), (w // 2, h - 5)))
sys.exit(0 if (w, h) == want and drawn else 1)
PY
}

# A condition for capture_until: the PPM $1 shows the student pane.
has_student_pane() {
  [ -n "$(ppm "$1")" ]
}

# Sets sx and gy to the student pane's top left corner in the PPM capture $1 of the grid; fails
# where none shows.
find_student_pane() {
  read -r sx gy < <(ppm "$1")
  [ -n "${sx:-}" ] || fail "could not find the student pane in the window"
}

# Clicks the Calculate button: it sits left of the grade pane (494 pixels right of the student
# pane, whose corner is at $1, $2), above the headings. Keys sent later reach velmar after the
# click, and so after the calculation; the roads wait for its results to show.
click_calculate() {
  xdotool mousemove --window "$win" $(($1 + 494 - 24)) $(($2 - 60)) click 1
}

# Whether the visible window $1 is shown (for a condition).
shown() {
  visible_windows --name '.' | grep -qx "$1"
}

# Whether window $1 holds the keyboard.
has_keyboard() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Waits for the window $1 to hold the keyboard; $2 names it.
wait_for_keyboard() {
  wait_until "$2 to take the keyboard" has_keyboard "$1"
}

# Gives window $1 the keyboard (there is no window manager to do it) and waits until it has it.
focus_window() {
  wait_until "window $1 to take the keyboard" take_keyboard "$1"
}
take_keyboard() {
  has_keyboard "$1" && return 0
  xdotool windowfocus "$1" 2>/dev/null
  has_keyboard "$1"
}

# Gives the keyboard back to the main window (without a window manager a closed dialog keeps it).
focus_main() {
  focus_window "$win"
}

# The menus velmar shows: its visible override-redirect windows other than tool tips, one a line.
open_menus() {
  local window
  for window in $(visible_windows --class '^velmar$'); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && continue
    echo "$window"
  done
}
menus_open() {
  [ "$(open_menus | wc -l)" -eq "$1" ]
}

# Waits until $1 menus are shown (0: all closed); $2 says which.
wait_for_menus() {
  wait_until "$2" menus_open "$1"
}

# Opens the menu of Alt+$1 in window $2 (the main window unless given) and waits for it. Keys
# pressed while a menu is shown reach it in order, so none need a pause.
open_menu() {
  focus_window "${2:-$win}"
  xdotool key "alt+$1"
  wait_for_menus 1 "the menu of Alt+$1 to open"
}

# Right on a menu entry: waits for its submenu.
open_submenu() {
  local before
  before="$(open_menus | wc -l)"
  xdotool key Right
  wait_for_menus $((before + 1)) "the submenu to open"
}

# Return on a menu entry: waits for the menus to close, which they do before the command runs.
choose_entry() {
  xdotool key Return
  wait_for_menus 0 "the menus to close after choosing an entry"
}

# Waits for the formula builder (a second "Velmar System" window) opened by the command named
# $1 to show and take the keyboard; sets $dialog.
wait_for_builder() {
  dialog=""
  wait_until "the formula builder ($1)" find_builder
  wait_for_keyboard "$dialog" "the formula builder ($1)"
}
find_builder() {
  dialog="$(visible_windows --name '^Velmar System$' | grep -vx "$win" | head -n1)"
  [ -n "$dialog" ]
}

wait_for_builder_to_close() {
  wait_until "the formula builder to close ($1)" no_builder
}
no_builder() {
  ! visible_windows --name '^Velmar System$' | grep -qvx "$win"
}

# The visible windows named $1 other than the main window ($win).
other_windows() {
  visible_windows --name "$1" | grep -vx "$win"
}

# Waits for a window named $1 other than the main window (the newest) to show and take the
# keyboard; sets $dialog. $2 says which it is.
wait_for() {
  dialog=""
  wait_until "a window \"$1\" ($2)" find_other "$1" ""
  wait_for_keyboard "$dialog" "the window \"$1\" ($2)"
}
find_other() {
  dialog="$(other_windows "$1" | grep -vx "${2:-none}" | tail -n1)"
  [ -n "$dialog" ]
}

# Waits for a window named $1 other than the main window and $dialog (the one just answered,
# which the next one may follow at once under the same title) to show and take the keyboard;
# sets $dialog.
wait_for_next() {
  local before="$dialog"
  dialog=""
  wait_until "a window \"$1\" ($2)" find_other "$1" "$before"
  wait_for_keyboard "$dialog" "the window \"$1\" ($2)"
}

wait_until_closed() {
  wait_until "the window \"$1\" to close ($2)" no_other "$1"
}
no_other() {
  [ -z "$(other_windows "$1")" ]
}

# Waits until the window $dialog is shown no more, whatever window with its title follows; $1
# says which it is.
wait_until_gone() {
  wait_until "the window of $1 to go" not_shown "$dialog"
}
not_shown() {
  ! shown "$1"
}

# A click in the formula builder at the centre of a control placed at x, y twips (w, h its size).
# Clicks and keys reach the builder in the order sent.
click_twips() {
  xdotool mousemove --window "$dialog" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)) click 1
}

# In the formula builder: a click on input column $1 (A is 0) in the row at 480 twips, on output
# column $1 in the row at 1320, on OK of the column choice alone and on OK of the whole builder.
click_column() {
  click_twips $((120 + 240 * $1)) 480 255 255
}
click_output_column() {
  click_twips $((120 + 240 * $1)) 1320 255 255
}
click_column_ok() {
  click_twips 1800 1920 1215 375
}
click_builder_ok() {
  click_twips 1800 3240 1215 375
}

# How many Down presses lead from the first entry of the menu declared as variable $1 in $menus
# (form1_menus.cpp) to the entry captioned $2; the keyboard skips separators and hidden entries.
# Empty when the menu declares no such entry.
menu_entry() {
  python3 - "$menus" "$1" "$2" <<'PY'
import re, sys
text, parent, caption = open(sys.argv[1]).read(), sys.argv[2], sys.argv[3]
call = re.compile(r'(AddCommand|AddMenu)\(\s*&' + re.escape(parent) +
                  r',\s*"[^"]*",\s*[^,]+,\s*"((?:[^"\\]|\\.)*)"|separator\(&' + re.escape(parent) + r'\)')
nxt = re.compile(r'AddCommand\(|AddMenu\(|separator\(')
shown = []
for m in call.finditer(text):
    if m.group(0).startswith("separator") or m.group(2) in ("", "-"):
        continue
    later = nxt.search(text, m.end())
    if ".visible = false" in text[m.end():later.start() if later else len(text)]:
        continue
    shown.append(m.group(2))
print(shown.index(caption) if caption in shown else "")
PY
}

# Presses Down to the entry captioned $2 of the menu variable $1 (menu_entry) of the menu shown;
# fails when the menu declares no such entry.
declare -A menu_entries
menu_downs() {
  local n key="$1|$2"
  [ -n "${menu_entries[$key]:-}" ] || menu_entries[$key]="$(menu_entry "$1" "$2")"
  n="${menu_entries[$key]}"
  [ -n "$n" ] || fail "form1_menus.cpp declares no entry \"$2\" in $1"
  local downs=()
  for _ in $(seq "$n"); do
    downs+=(Down)
  done
  [ "$n" -eq 0 ] || xdotool key "${downs[@]}"
}

# Opens File > Print of the main window on its first entry: from the end of the File menu come
# Exit, the opened class among the recent files, PIN(s)..., Registrar Reports, Print.
open_print_menu() {
  open_menu f
  xdotool key Up Up Up Up Up
  open_submenu
}

# In the printer dialog: OK on "PDF File" (the machine's only printer here and so already
# chosen; OK is the default button), then the file $1 typed into the save dialog, whose file
# name box has the focus with the proposed name. $dialog stays the printer dialog.
print_to_file() {
  local printer="$dialog"
  xdotool key Return
  wait_for '^Save As$' "the save dialog of the printer dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_until_gone "the save dialog of the printer dialog"
  dialog="$printer"
}

# print_to_file, then waits for the PDF $1, which is written whole under its name at once.
print_to_pdf() {
  print_to_file "$1"
  wait_until "the PDF at $1" test -s "$1"
}

# Page 1 of the PDF $1 as the picture $shots/$2.
shoot_pdf_page() {
  local prefix="$work/pdf-shot-${2%.png}"
  pdftoppm -r 60 -png -f 1 -l 1 "$1" "$prefix" && cp "$prefix"*.png "$shots/$2"
}

# Runs the Python code on standard input with the words of the PDF $1: words, a list of (text,
# left, top) in points, and pages, the same page by page. tw(p) turns points into twips from
# the printable corner (a 0.2-inch margin, 14.4 points), near(word, x, y) says whether a word
# stands within 20 twips of x, y. Further arguments are in sys.argv[2:].
pdf_python() {
  local code pdf="$1"
  code="$(cat)"
  shift
  pdftotext -bbox "$pdf" "$work/words.html" || fail "could not read the words of $pdf"
  /usr/bin/python3 -c '
import re, sys
def page_words(text):
    return [(m.group(3), float(m.group(1)), float(m.group(2)))
            for m in re.finditer(r"<word xMin=\"([\d.]+)\" yMin=\"([\d.]+)\" xMax=\"[\d.]+\" "
                                 r"yMax=\"[\d.]+\">([^<]*)</word>", text)]
text = open(sys.argv[1]).read()
words = page_words(text)
pages = [page_words(page) for page in text.split("<page ")[1:]]
tw = lambda p: (p - 14.4) * 20
def near(word, x, y):
    return abs(tw(word[1]) - x) <= 20 and abs(tw(word[2]) - y) <= 20
'"$code" "$work/words.html" "$@"
}

# Called with a road's arguments VELMAR DEMO.vlm [SHOT-FOLDER]: sets $velmar, $demo, $shots and
# the demo's $pin, then starts on a copy of the demo.
start_demo_road() {
  local usage="usage: ${0##*/} VELMAR DEMO.vlm [SHOT-FOLDER]"
  velmar="${1:?$usage}"
  demo="${2:?$usage}"
  shots="${3:-$PWD}"
  pin=24681357
  start_on_demo_copy
}

# Starts velmar on $work/class.vlm, answers the PIN prompt with $pin and waits for the grid to
# show and take the keyboard; sets $win.
open_class() {
  QT_QPA_PLATFORM=xcb "$velmar" "$work/class.vlm" >>"$work/velmar.log" 2>&1 &
  velmar_pid=$!
  local prompt=""
  wait_until "the PIN prompt \"Authenticate\"" find_window '^Authenticate$' prompt
  wait_for_keyboard "$prompt" "the PIN prompt"
  xdotool type --delay 30 "$pin"
  xdotool key Return
  wait_until "the window \"Velmar System\" after the PIN" find_window '^Velmar System$' win
  wait_until "the PIN prompt to close" not_shown "$prompt"
  wait_for_keyboard "$win" "the window \"Velmar System\""
}

# Sets the variable named $2 to the first visible window named $1; fails (as a condition) when
# none shows.
find_window() {
  local found
  found="$(visible_windows --name "$1" | head -n1)"
  printf -v "$2" '%s' "$found"
  [ -n "$found" ]
}

# Starts velmar with no class in $work and waits for its window to show and take the keyboard;
# sets $win.
open_empty_window() {
  (cd "$work" && QT_QPA_PLATFORM=xcb exec "$velmar" >>"$work/velmar.log" 2>&1) &
  velmar_pid=$!
  wait_until "the window \"Velmar System\"" find_window '^Velmar System$' win
  wait_for_keyboard "$win" "the window \"Velmar System\""
}

# File > "Initialize or Update from Registrar Class List..." (past New, Open and the four saves),
# up to its file dialog; sets $dialog.
open_class_list_dialog() {
  open_menu f
  xdotool key Down Down Down Down Down Down
  choose_entry
  wait_for '^Open$' "the class-list file dialog"
}

# File > "Load Scan Exam Grades into Column..." (the entry after the class list) of the pair file
# $1 into column A; answers No to the viewer of the line that matches nobody. The column choice
# and the report are captured as $shots/$2-column-choice.png and $shots/$2-report.png.
load_scan_grades_into_a() {
  open_menu f
  xdotool key Down Down Down Down Down Down Down
  choose_entry
  wait_for '^Velmar System$' "the column choice of the pair load"
  capture_until "$dialog" "$work/choice.ppm" "$shots/$2-column-choice.png" \
    "the column choice of the pair load to be drawn"
  click_column 0
  click_column_ok
  wait_until_gone "the column choice of the pair load"
  wait_for '^Open$' "the pair-file dialog"
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_until_gone "the pair-file dialog"
  wait_for '^Velmar System$' "the pair-load report"
  capture_until "$dialog" "$work/report.ppm" "$shots/$2-report.png" \
    "the pair-load report to be drawn"
  xdotool key Tab space
  wait_until_closed '^Velmar System$' "after the pair-load report"
}

# File > Registrar Reports > Grade Submission, on its first entry (from the end of the File
# menu: Exit, PIN(s)..., Registrar Reports; a class with no file yet has no recent file).
open_grade_submission_menu() {
  open_menu f
  xdotool key Up Up Up
  open_submenu
  xdotool key Down
  open_submenu
}

# Ctrl+S saves and says so; Return closes the message.
save_with_ctrl_s() {
  focus_main
  xdotool key ctrl+s
  local kept="$dialog" saved
  wait_until "the \"File Saved...\" message after Ctrl+S" find_other '^Velmar System$' ""
  saved="$dialog"
  dialog="$kept"
  wait_for_keyboard "$saved" "the \"File Saved...\" message"
  xdotool key Return
  wait_until "the \"File Saved...\" message to close" not_shown "$saved"
}

# Closes $win through File > Exit (the last entry of the File menu) and waits for velmar to end.
# With "discard", answers the save-first question of a changed class with No.
exit_velmar() {
  open_menu f
  xdotool key Up
  choose_entry
  if [ "${1:-}" = discard ]; then
    wait_for '^Velmar System$' "the save-first question when closing a changed class"
    # Yes has the focus; No is the next button.
    xdotool key Tab space
  fi
  velmar_may_end=1 wait_until "velmar to close through File > Exit" velmar_ended
  wait "$velmar_pid"
  local status=$?
  velmar_pid=""
  [ "$status" -eq 0 ] || fail "velmar ended with status $status"
}
velmar_ended() {
  ! kill -0 "$velmar_pid" 2>/dev/null
}
