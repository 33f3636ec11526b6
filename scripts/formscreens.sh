#!/usr/bin/env bash
# Builds Kel, starts it in a fresh working directory on a virtual X display
# and fills the three hand-written pages as a user would, with the mouse and
# the keyboard (xdotool; the report in Persian on a Persian keyboard layout):
# the case history, the tuning-fork tests through their result dialogs, and
# the report text. It then leaves the tabs, ends the program, starts it again
# and writes what the pages show as docs/screens/casehistory.png,
# primarytest.png and report.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inside-x" ]; then
  scripts/deps.sh
  scripts/build.sh
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x
fi

root="$(pwd)"
out="$root/docs/screens"
mkdir -p "$out"
workdir="$(mktemp -d)"
log="$workdir/kel.log"
kel=""
cleanup() {
  if [ -n "$kel" ]; then kill "$kel" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT

# Where things are, in screen pixels. Without a window manager the main
# window opens at (0, 0); a page's top-left stays at (21, 99) as long as the
# toolbar and the tab control do. The forms' font makes a dialog unit 6/4 of
# a pixel across and 13/8 down.
page_x=21
page_y=99
declare -A tabs=([casehistory]=52 [primarytest]=208 [pta]=271 [report]=606)
tab_y=80

# The point 4 units inside the left of a control at (x, y) of height h, in
# dialog units, on a window whose top-left is at (ox, oy).
point() { echo $(($5 + ($1 + 4) * 6 / 4)) $(($6 + $2 * 13 / 8 + $3 * 13 / 16)); }
click() { xdotool mousemove $(point "$1" "$2" "$3" 0 "$page_x" "$page_y") click 1; sleep 0.1; }
fill() { click "$1" "$2" 12; xdotool key End; xdotool type --delay 20 "$3"; }
tab() { xdotool mousemove "${tabs[$1]}" "$tab_y" click 1; sleep 0.5; }

# Waits at most 10 s for a window whose title matches.
find_window() {
  timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1 | grep . ||
    { echo "formscreens: no window \"$1\" appeared" >&2; exit 1; }
}

# The result dialogs must show, so message boxes are not sent to standard
# error: one that appears would be a window titled "Kel", checked for below.
start_kel() {
  KEL_LINK=sim "$root/build/src/cli/kel" >>"$log" 2>&1 &
  kel=$!
  window="$(find_window ' - Kel$')"
  sleep 1
}

no_messages() {
  if xdotool search --onlyvisible --name '^Kel$' >/dev/null; then
    echo "formscreens: the program showed a message box" >&2
    exit 1
  fi
}

# A cell's button at x y (dialog units), then in its result dialog the radio
# button at position $3, then OK.
result() {
  click "$1" "$2" 12
  local dialog
  dialog="$(find_window '^(Result|Primary Test|Webber)$')"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove $(point 14 $((12 + 16 * $3)) 10 0 "$X" "$Y") click 1
  xdotool mousemove $(point 117 7 14 0 "$X" "$Y") click 1
  sleep 0.3
}

cd "$workdir"
start_kel

# ---- case history: x y (dialog units) and the text typed there
fill 47 11 "Sara Karimi"; fill 47 28 "Karimi"; fill 47 41 "34"; fill 47 55 "Female"; fill 47 70 "Teacher"
fill 47 86 "021-5555"; fill 47 101 "12 Azadi St."; fill 201 14 "Tinnitus"; fill 201 32 "2025-11-02"
fill 426 3 "2026-01-15"; fill 426 19 "P-1024"; fill 426 35 "Dr. Navid"; fill 426 51 "Dr. Rahimi"
fill 426 80 "Hearing loss"; fill 426 99 "Reza"; fill 426 118 "Uncle"; fill 426 137 "Noise"
fill 87 145 "39 w"; fill 67 163 "Vertex"; fill 87 181 "3.2kg"; fill 125 145 "none"
fill 125 181 "Jaundiced at birth"; fill 307 138 "Mumps"; fill 269 175 "Works in a noisy factory"
fill 10 212 "Gradual loss over two years, worse in noisy places."
xdotool key Return; xdotool type --delay 20 "Tinnitus in the left ear since March."
click 320 24 10; click 197 81 10; click 320 81 10 # in position, conversation, right ear

# ---- tuning-fork tests: a cell's button and the result chosen (0, 1, 2, 3)
tab primarytest
for x in 42 76 109; do result "$x" 21 0; done # Rinne right 128 to 512 positive
result 143 21 1; result 177 21 0            # Rinne right 1024 negative, 2048 positive
result 306 21 1; result 340 21 1            # Rinne left 128, 256 negative
result 42 59 0; result 306 59 1             # Bing 128: right positive, left negative
result 76 98 2; result 408 98 1             # Schwabach: right 256 equal, left 1024 brief
result 42 136 2; result 442 136 0           # ABC: right 128 "equal", left 2048 prolix
result 244 181 2; result 278 181 1          # Weber 512 mid line, 1024 left
fill 9 217 "Hears the 512 Hz fork well."
fill 251 217 "Wax in the canal."

# ---- the report, in Persian on a Persian keyboard, then a line in English
tab report
setxkbmap -layout us,ir
fill 7 7 "کاهش شنوایی حسی عصبی در گوش چپ، بیشتر در فرکانس‌های بالا."
xdotool key Return; xdotool type --delay 20 "آزمون دوباره پس از سه ماه."
xdotool key Return; xdotool type --delay 20 "Retest in 3 months."
setxkbmap -layout us

# Other tabs, the end of the program, and a new start: what is shown now is
# what the files kept.
no_messages
tab pta
tab casehistory
kill -TERM "$kel"
wait "$kel" || true
kel=""
grep -q "Sara Karimi" casehistory.tmp || { echo "formscreens: the case history was not kept" >&2; exit 1; }
grep -q "Midline" primary_test.tmp || { echo "formscreens: the tuning-fork results were not kept" >&2; exit 1; }
grep -q "Retest" report.tmp || { echo "formscreens: the report was not kept" >&2; exit 1; }
start_kel

for page in casehistory primarytest report; do
  tab "$page"
  xdotool mousemove 1270 1010 # out of the picture
  sleep 0.5
  no_messages
  import -window "$window" "$out/$page.png"
done

kill -TERM "$kel"
wait "$kel" || true
kel=""
echo "formscreens: wrote docs/screens/casehistory.png, primarytest.png and report.png"
