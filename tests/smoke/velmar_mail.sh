#!/usr/bin/env bash
# E-mail in the real window: a local SMTP server with STARTTLS and a login; open a copy of the
# demo class, set the server and its login through Tools > Send E-Mail, unflag everyone and flag
# two students, then "Send Message, Grades, Attachments...": a subject and a message typed in
# the compose dialog, column A chosen in the formula builder, the posting options, the login in
# the Authenticate dialog, and the sender reports "Mail files sent: 2". The server holds the two
# messages, the mail folder two ".sent." files. Every wait is bounded.
#
#   velmar_mail.sh /path/to/velmar /path/to/demo.vlm /path/to/smtp_test_server.py [shot-folder]
set -uo pipefail

server_script="${3:?usage: velmar_mail.sh VELMAR DEMO.vlm SMTP_SERVER.py [SHOT-FOLDER]}"
smoke_name=mail
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "$1" "$2" "${4:-$PWD}"
require_tools openssl /usr/bin/python3

server_pid=""
stop_server() {
  stop_child "$server_pid"
  cleanup
}
trap stop_server EXIT

mkdir -p "$work/certs" "$work/server"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout "$work/certs/key.pem" \
  -out "$work/certs/cert.pem" >/dev/null 2>&1 || fail "openssl could not make a certificate"
/usr/bin/python3 "$server_script" --out "$work/server" --cert "$work/certs/cert.pem" \
  --key "$work/certs/key.pem" --user kq --password 's3cret pw' >"$work/smtp.out" 2>&1 &
server_pid=$!
port=""
# Whether the server printed the port it listens on (into $port); fails when it ended.
server_ready() {
  kill -0 "$server_pid" 2>/dev/null || fail "the SMTP server did not start: $(cat "$work/smtp.out")"
  port="$(sed -n 's/^READY \([0-9]*\)$/\1/p' "$work/smtp.out")"
  [ -n "$port" ]
}
wait_until "the SMTP server to listen" server_ready
printf 'SmtpPort=%s\nSmtpCaFile=%s\n' "$port" "$work/certs/cert.pem" >>"$work/site.conf"

# Tools > Send E-Mail > entry $1 (1 to 7): the submenu is the last entry of Tools.
mail_entry() {
  open_menu t
  xdotool key Up
  open_submenu
  for _ in $(seq 2 "$1"); do
    xdotool key Down
  done
  choose_entry
}
# Answers an input box (titled "velmar") with the text $1.
answer_input() {
  wait_for '^velmar$' "$2"
  focus_window "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_until_closed '^velmar$' "$2"
}

open_class

mail_entry 6
answer_input 127.0.0.1 "the SMTP server prompt"
mail_entry 7
wait_for '^Velmar System$' "the authentication question"
focus_window "$dialog"
xdotool key Return
wait_until_closed '^Velmar System$' "after Yes to the authentication question"
mail_entry 5
answer_input kq@example.org "the From prompt"

# Only the first two students are flagged.
capture_until "$win" "$work/grid.ppm" "$shots/mail-grid.png" "the grid to be drawn" \
  has_student_pane
find_student_pane "$work/grid.ppm"
focus_main
xdotool key ctrl+u
for row in 0 1; do
  # A click on the name opens the student pane's editor: that student is selected. Clicks and
  # keys reach velmar in the order sent.
  xdotool mousemove --window "$win" $((sx + 30)) $((gy + 10 + row * 20)) click 1
  focus_main
  xdotool key ctrl+f
done
capture_until "$win" "$work/flagged.ppm" "$shots/mail-flagged.png" \
  "the grid to show the flags changed" differs_from "$work/grid.ppm"

mail_entry 2
wait_for '^Velmar System$' "the compose dialog"
compose="$dialog"
focus_window "$compose"
# Places in twips inside the dialog: the frame sits at 120, 120.
click_twips 1320 1680 6375 285
xdotool key ctrl+a
xdotool type --delay 20 "Term marks"
click_twips 360 2160 7695 2295
xdotool type --delay 20 "Your marks so far, with the class statistics."
capture_until "$compose" "$work/compose.ppm" "$shots/mail-compose.png" \
  "the compose dialog to be drawn"
# Grade(s): the formula builder's column choice (column A, OK), then the posting options (OK).
click_twips 360 4800 300 285
wait_for_next '^Velmar System$' "the column choice"
click_column 0
click_column_ok
wait_until_gone "the column choice"
# The posting options: OK is the default button.
dialog="$compose"
wait_for_next '^Velmar System$' "the posting options"
xdotool key Return
wait_until_gone "the posting options"
capture_until "$compose" "$work/compose2.ppm" "$shots/mail-compose-grades.png" \
  "the compose dialog with the grades to be drawn"
focus_window "$compose"
# Send, then the login.
dialog="$compose"
click_twips 360 480 975 495
wait_for '^Authenticate$' "the SMTP login"
focus_window "$dialog"
# Name, Enter, password, as a user types them: Enter in the user-name box moves to the password
# box (the password must never land in the visible box); then Tab to Ok.
xdotool type --delay 30 kq
xdotool key Return
xdotool type --delay 30 's3cret pw'
capture_until "$dialog" "$work/login.ppm" "$shots/mail-login.png" "the login to be drawn"
xdotool key Tab space
wait_until_closed '^Authenticate$' "after the login"

# The sender: two messages, each renamed ".sent." in the mail folder once the server took it;
# the run ends with the second, and the report shows.
files_at_least() {
  [ "$(ls $2 2>/dev/null | wc -l)" -ge "$1" ]
}
wait_until "the server to take two messages" files_at_least 2 "$work/server/message_*.json"
wait_until "two sent files in the mail folder" files_at_least 2 "$work/mailfolder1/*.sent.html"
sender="$(other_windows '^Velmar System$' | tail -n1)"
[ -n "$sender" ] || fail "the sender dialog did not show"
capture_until "$sender" "$work/sender.ppm" "$shots/mail-sender.png" "the sender's report to be drawn"
count="$(ls "$work/server"/message_*.json 2>/dev/null | wc -l)"
[ "$count" -eq 2 ] || fail "the server took $count messages, not 2: $(cat "$work/server/log.txt" 2>/dev/null)"
sent="$(ls "$work"/mailfolder1/*.sent.html 2>/dev/null | wc -l)"
[ "$sent" -eq 2 ] || fail "the mail folder holds $sent sent files, not 2: $(ls "$work"/mailfolder1)"
/usr/bin/python3 - "$work/server" <<'PY' || fail "the messages are not what the students should get"
import json, glob, sys
msgs = [json.load(open(p)) for p in sorted(glob.glob(sys.argv[1] + "/message_*.json"))]
ok = all(m["tls"] for m in msgs)
ok = ok and sorted(m["to"][0] for m in msgs) == ["chidi.abara@students.example.org",
                                                  "ioana.albescu@students.example.org"]
ok = ok and all("SUBJECT: Term marks" in m["text"] for m in msgs)
print("mail: the server took", [m["to"][0] for m in msgs])
sys.exit(0 if ok else 1)
PY
grep -q "AUTH LOGIN tls=1 ok=1" "$work/server/log.txt" || fail "no login inside TLS"
# OK closes the sender.
focus_window "$sender"
xdotool key Return
wait_until_closed '^Velmar System$' "after OK in the sender"

exit_velmar discard
echo "mail: two students mailed through the compose dialog, the login and the sender"
