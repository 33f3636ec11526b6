#!/usr/bin/env bash
# Builds Kel, starts it with the simulated instrument in a fresh working
# directory on a virtual X display, presses the toolbar's "Connect and Read
# USB device" button, then shows the five test tabs one after the other and
# writes each window as docs/screens/pta.png, speech.png, tonedecay.png,
# sisi.png and ablb.png. The program is driven as a user would drive it: with
# the mouse, by xdotool.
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

# Where to click, in screen pixels. Without a window manager the main window
# opens at (0, 0) in the size the form fits, so these stay put as long as the
# toolbar and the tab texts do.
connect_button=(302 38)
declare -A tabs=([pta]=271 [speech]=323 [tonedecay]=394 [sisi]=470 [ablb]=541)
tab_y=80

cd "$workdir"
# Fresh settings too: a window size remembered from another run would move the tabs.
XDG_CONFIG_HOME="$workdir/config" KEL_LINK=sim KEL_MESSAGES=stderr "$root/build/src/cli/kel" >"$log" 2>&1 &
kel=$!
window="$(xdotool search --sync --onlyvisible --name ' - Kel$' | head -1)"
sleep 1
# The places above are the window's own: move them by where it opened.
eval "$(xdotool getwindowgeometry --shell "$window")"
connect_button=($((connect_button[0] + X)) $((connect_button[1] + Y)))
for page in "${!tabs[@]}"; do tabs[$page]=$((tabs[$page] + X)); done
tab_y=$((tab_y + Y))

xdotool mousemove "${connect_button[@]}" click 1
# The ABLB file is the last one the reading writes.
for _ in $(seq 100); do
  [ -f ablb_test.tmp ] && break
  sleep 0.1
done
[ -f ablb_test.tmp ] || { echo "screenshots: the reading wrote no ABLB file" >&2; exit 1; }
sleep 1

previous=""
for page in pta speech tonedecay sisi ablb; do
  xdotool mousemove "${tabs[$page]}" "$tab_y" click 1
  xdotool mousemove 1270 1010 # out of the picture
  sleep 1
  import -window "$window" "$out/$page.png"
  if [ -n "$previous" ] && compare -metric AE "$previous" "$out/$page.png" null: 2>/dev/null; then
    echo "screenshots: $page.png shows the same as the tab before it" >&2
    exit 1
  fi
  previous="$out/$page.png"
done

kill -TERM "$kel"
wait "$kel" || true
if grep -q '^Kel: ' "$log"; then
  echo "screenshots: the program showed messages:" >&2
  grep '^Kel: ' "$log" >&2
  exit 1
fi
echo "screenshots: wrote docs/screens/pta.png, speech.png, tonedecay.png, sisi.png and ablb.png"
