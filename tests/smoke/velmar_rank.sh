#!/usr/bin/env bash
# A Final grade and its ranking in the real window: open a copy of the demo class with its PIN,
# choose Formula > "Specify Columns for Final Grade Calc", pick A to D as components and the
# empty column E as output, OK; then Formula > "Rankings for a Grade Column" with E as input and
# F as output, OK; Calculate. The saved class then lists the students by E, lowest first, with
# F's rank 1 at the bottom. Every wait is bounded.
#
#   velmar_rank.sh /path/to/velmar /path/to/demo.vlm /path/to/form1_menus.cpp [shot-folder]
set -uo pipefail

usage="usage: velmar_rank.sh VELMAR DEMO.vlm FORM1_MENUS.cpp [SHOT-FOLDER]"
menus="${3:?$usage}"

smoke_name=rank
source "$(dirname "${BASH_SOURCE[0]}")/smoke_lib.sh"
start_demo_road "${1:?$usage}" "${2:?$usage}" "${4:-}"
require_tools python3

# Formula > the entry captioned $1, up to the formula builder.
choose_formula() {
  open_menu o
  menu_downs formula "$1"
  choose_entry
  wait_for_builder "$1"
}

open_class
# Wide enough to show columns E and F.
resize_main 1010 740 "$work/before.ppm" "$shots/rank-before.png"
find_student_pane "$work/before.ppm"
gx=$((sx + 494))
# The cells of E: the grade pane's columns are 1000 twips wide.
e_cells=(crop $((gx + 4 * 1000 / 15 + 4)) "$gy" 58 200)
e_before="$(ppm "$work/before.ppm" "${e_cells[@]}")"

choose_formula "Specify Columns for Final Grade Calc"
for column in 0 1 2 3; do
  click_column "$column"
done
click_output_column 4
capture_until "$dialog" "$work/final.ppm" "$shots/rank-final-dialog.png" \
  "the Final grade builder to be drawn"
click_builder_ok
wait_for_builder_to_close "after OK on the Final grade"
echo "rank: E holds the Final grade over A to D"

choose_formula "Rankings for a Grade Column"
click_column 4
click_output_column 5
capture_until "$dialog" "$work/rank.ppm" "$shots/rank-rank-dialog.png" \
  "the ranking builder to be drawn"
click_builder_ok
wait_for_builder_to_close "after OK on the ranking"
echo "rank: F ranks E"

click_calculate "$sx" "$gy"
capture_until "$win" "$work/calculated.ppm" "$shots/rank-calculated.png" \
  "column E to show the Final grades after Calculate" crop_differs "$e_before" "${e_cells[@]:1}"
# Page down to the last students, as velmar_demo.sh scrolls; the clicks reach the bar in order.
read -r _ win_h < <(head -c 64 "$work/calculated.ppm" | sed -n 2p)
for _ in 1 2 3; do
  xdotool mousemove --window "$win" 6 $((win_h - 120)) click 1
done
capture_until "$win" "$work/bottom.ppm" "$shots/rank-bottom.png" \
  "the grid to scroll to the bottom" differs_from "$work/calculated.ppm"

save_with_ctrl_s
exit_velmar

# The saved class, read record by record: formulas, order, grades and ranks.
python3 - "$work/class.vlm" <<'PY' || fail "the saved class does not hold the ranked Final grades"
import sys

def unscramble(d):
    n = len(d) // 4 + (1 if len(d) % 4 == 3 or (len(d) % 4 == 2 and len(d) // 4 % 2) else 0)
    f = 40 - n if 1 <= 40 - n <= 39 else 39
    out = []
    for i in range(1, n + 1):
        c = round(int(d[4 * i - 4:4 * i]) / f)
        if i % 2:
            c = c // 16 + 16 * (c % 16)
        out.append(chr(c))
        f = f - 1 or 39
    return "".join(out)

lines = open(sys.argv[1], "rb").read().decode("latin-1").split("\r\n")
records = [unscramble(line)[1:] if line else "" for line in lines[1:]]
headers = records[records.index("begin colheaders") + 1:]
formula = lambda c: headers[4 * (c - 1) + 3]
students = [(records[i + 1], records[i + 8:i + 60])
            for i, r in enumerate(records) if r == "begin student new7"]
problems = []
if formula(5) != "Final(A,B,C,D)" or formula(6) != "Rank(E)":
    problems.append("formulas %r %r" % (formula(5), formula(6)))
# Non-grades sort first and keep their code in F; the Final grades follow, lowest first.
codes = [g for _, g in students if not g[4][:1].isdigit()]
ranked = [g for _, g in students if g[4][:1].isdigit()]
if [g for _, g in students] != codes + ranked or any(g[5] != g[4] for g in codes):
    problems.append("the non-grades are not first")
finals = [float(g[4]) for g in ranked]
if finals != sorted(finals):
    problems.append("not in the order of E")
if students[-1][1][5] != "1":
    problems.append("the last student's rank is %r" % students[-1][1][5])
grades = dict((name, g) for name, g in students)
# Abara: 17/20, 15/20, 40/50, 77.5/100 with weights 0.1, 0.1, 0.3, 0.5.
if grades["Abara"][4] != "78.75":
    problems.append("Abara's Final is %r" % grades["Abara"][4])
ranks = [int(g[5]) for g in ranked]
if ranks != sorted(ranks, reverse=True) or ranks[0] > len(ranked):
    problems.append("ranks %r" % ranks)
for p in problems:
    print("rank:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "rank: the saved class lists the students by their Final grade, rank 1 last"
