#!/usr/bin/env bash
# Builds Kel and shows the otoscopy page as a user fills it, on a virtual X
# display: in a fresh working directory holding the pictures the build drew,
# it picks "Acute otitis media" for the right ear and "Cholesteatoma" for the
# left, draws a mark over each condition picture, types a comment for each
# ear, changes tabs, quits with File > Exit, starts again and shows the page:
# what the restarted program shows is docs/screens/otoscopy.png. The page
# must look the same before quitting and after the restart. It also writes
# the sheet of every picture as docs/screens/otoscopy-pictures.png.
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
kel=""
cleanup() {
  if [ -n "$kel" ]; then kill "$kel" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT

# Where to click, in screen pixels. Without a window manager the main window
# opens at (0, 0) in the size the form fits; the page's client (0, 0) is at
# (21, 99) on the screen.
otoscopy_tab=(131 80)
primary_tab=(209 80)
right_list=(375 145)   # the arrow of "Common Pathology of the Right Ear"
left_list=(578 145)
right_comments=(290 420)
left_comments=(495 420)
right_mark_centre=(96 439) # over the bulge of the right ear's picture
left_mark_centre=(671 382) # over the left ear's attic

cp build/pictures/*.bmp "$workdir"/
cd "$workdir"

start_kel() {
  KEL_LINK=sim KEL_MESSAGES=stderr "$root/build/src/cli/kel" >>"$workdir/kel.log" 2>&1 &
  kel=$!
  window="$(xdotool search --sync --onlyvisible --name ' - Kel$' | head -1)"
  sleep 1
  xdotool mousemove "${otoscopy_tab[@]}" click 1
  sleep 0.5
}

quit_kel() {
  xdotool key alt+f
  sleep 0.3
  xdotool key x
  wait "$kel" || true
  kel=""
}

# Opens a condition list and walks down to the entry, as a user with the keyboard.
choose() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
  for _ in $(seq "$3"); do xdotool key Down; done
  xdotool key Return
  sleep 0.3
}

# A stroke with the left button held, once round a circle.
mark() {
  local cx=$1 cy=$2 r=$3
  xdotool mousemove "$((cx + r))" "$cy" mousedown 1
  for a in $(seq 0 10 360); do
    xdotool mousemove "$(awk -v c="$cx" -v r="$r" -v a="$a" 'BEGIN { printf "%d", c + r * cos(a * 3.14159 / 180) }')" \
      "$(awk -v c="$cy" -v r="$r" -v a="$a" 'BEGIN { printf "%d", c + r * sin(a * 3.14159 / 180) * 0.8 }')"
  done
  xdotool mouseup 1
  sleep 0.3
}

comment() {
  xdotool mousemove "$1" "$2" click 1 key ctrl+End
  xdotool type --delay 20 "$3"
}

shot() {
  xdotool mousemove 1270 1010 # out of the picture
  sleep 0.5
  import -window "$window" "$1"
}

start_kel
choose "${right_list[@]}" 8  # Acute otitis media
choose "${left_list[@]}" 18  # Cholesteatoma
mark "${right_mark_centre[@]}" 30
mark "${left_mark_centre[@]}" 28
comment "${right_comments[@]}" "Bulging red drum, no light reflex."
comment "${left_comments[@]}" "White mass in the attic. Refer to ENT."
xdotool mousemove "${primary_tab[@]}" click 1
sleep 0.5
xdotool mousemove "${otoscopy_tab[@]}" click 1
shot "$workdir/before.png"
quit_kel

start_kel
shot "$out/otoscopy.png"
quit_kel

if ! compare -metric AE "$workdir/before.png" "$out/otoscopy.png" null: 2>/dev/null; then
  echo "otoscopyshots: the page after the restart differs from the page before it" >&2
  exit 1
fi
if grep -q '^Kel: ' "$workdir/kel.log"; then
  echo "otoscopyshots: the program showed messages:" >&2
  grep '^Kel: ' "$workdir/kel.log" >&2
  exit 1
fi
"$root/build/tools/otopictures/kel-otopictures" --sheet "$out/otoscopy-pictures.png" 2>/dev/null
echo "otoscopyshots: wrote docs/screens/otoscopy.png and otoscopy-pictures.png"
