#!/usr/bin/env bash
# Builds Kel and makes the pictures of its Persian interface, started with
# LANG=fa_IR.UTF-8 under a small window manager (openbox) on a virtual X
# display (Xvfb), in a fresh working folder and with fresh settings, with the
# simulated instrument, driven from the keyboard (xdotool):
#   docs/screens/fa-main.png      the main window, the pure-tone page after a reading
#   docs/screens/fa-dialog.png    Option > Instrument...
#   docs/screens/fa-message.png   View > Language > English: the note that it comes at the next start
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
run="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

folder="$run/folder"
mkdir -p "$folder" "$run/config"
(cd "$folder" && exec env XDG_CONFIG_HOME="$run/config" LANG=fa_IR.UTF-8 LC_ALL= LANGUAGE= KEL_LINK=sim \
  "$root/build/src/cli/kel") >"$run/kel.log" 2>&1 &
kel=$!
pids+=("$kel")
xdotool search --sync --onlyvisible --name ' - Kel$' >/dev/null
sleep 1.5

# The active window alone, once it has settled.
shoot() {
  sleep 1.5
  import -window "$(xdotool getactivewindow)" "$out/$1"
}

xdotool key ctrl+r
for _ in $(seq 100); do
  [ -f "$folder/ablb_test.tmp" ] && break
  sleep 0.1
done
[ -f "$folder/ablb_test.tmp" ] || { echo "persianshots: the reading wrote no ABLB file" >&2; exit 1; }
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
xdotool mousemove 1270 1010
shoot fa-main.png

xdotool key alt+o
sleep 0.5
xdotool key i
shoot fa-dialog.png
xdotool key Escape
sleep 1

xdotool key alt+v
sleep 0.5
xdotool key l
sleep 0.5
xdotool key Return
shoot fa-message.png
xdotool key Return
sleep 0.5

kill -TERM "$kel"
wait "$kel" || true
echo "persianshots: wrote docs/screens/fa-main.png, fa-dialog.png and fa-message.png"
