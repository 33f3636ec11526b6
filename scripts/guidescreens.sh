#!/usr/bin/env bash
# Builds Kel and makes the user guide's pictures of the whole window, under a
# small window manager (openbox) on a virtual X display (Xvfb), each in a fresh
# working folder and with fresh settings, driven from the keyboard (xdotool):
#   docs/screens/window-1920x1080.png     maximised on a 1920x1080 screen, PTA after a reading
#   docs/screens/clinical-summary.png     the same with View > Clinical Summary open
#   docs/screens/window-1024x768.png      maximised on a 1024x768 screen, PTA after a reading
#   docs/screens/usb-port-error.png       started without an instrument: the first message
#   docs/screens/no-instrument.png        then "Connect and Read USB device" pressed
#   docs/screens/not-answering.png        an instrument that stops answering at tone decay
#   docs/screens/instrument.png           Option > Instrument... after Connect, the simulated
#                                         instrument on a pseudo-terminal
#   docs/screens/clinic-logo.png          Option > Clinic Logo... after a picture was chosen
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inside-x" ]; then
  scripts/deps.sh
  scripts/build.sh
  xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside-x large
  xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-x small
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x dialogs
  echo "guidescreens: wrote docs/screens/window-1920x1080.png, clinical-summary.png, window-1024x768.png," \
    "usb-port-error.png, no-instrument.png, not-answering.png, instrument.png and clinic-logo.png"
  exit 0
fi
screen="$2"

root="$(pwd)"
out="$root/docs/screens"
mkdir -p "$out"
scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Starts Kel in a fresh working folder with fresh settings (remembering the
# link $remembered_link names, when it is set, as Option > Instrument... does);
# the arguments are environment assignments. Leaves its process id in $kel.
kel=""
remembered_link=""
start_kel() {
  local run
  run="$(mktemp -d "$scratch/run.XXXX")"
  mkdir -p "$run/work" "$run/config/Local AppWizard-Generated Applications"
  if [ -n "$remembered_link" ]; then
    printf '[Instrument]\nLink=%s\n' "$remembered_link" >"$run/config/Local AppWizard-Generated Applications/Kel.conf"
  fi
  (cd "$run/work" && exec env XDG_CONFIG_HOME="$run/config" "$@" "$root/build/src/cli/kel") >"$run/kel.log" 2>&1 &
  kel=$!
  pids+=("$kel")
  workdir="$run/work"
  log="$run/kel.log"
  xdotool search --sync --onlyvisible --name ' - Kel$' >/dev/null
  sleep 1.5
}
stop_kel() {
  kill -TERM "$kel"
  wait "$kel" || true
}
# Waits for a message box (its title is the program's alone) and lets it settle.
wait_message() {
  xdotool search --sync --onlyvisible --name '^Kel$' >/dev/null
  sleep 1
}
shoot() {
  import -window root "$out/$1"
}
# Reads the simulated examination and shows the pure-tone page.
read_and_show_pta() {
  xdotool key ctrl+r
  for _ in $(seq 100); do
    [ -f "$workdir/ablb_test.tmp" ] && break
    sleep 0.1
  done
  [ -f "$workdir/ablb_test.tmp" ] || { echo "guidescreens: the reading wrote no ABLB file" >&2; exit 1; }
  sleep 0.5
  xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
  sleep 1
}
no_messages() {
  if grep -q '^Kel: ' "$log"; then
    echo "guidescreens: the program showed messages:" >&2
    grep '^Kel: ' "$log" >&2
    exit 1
  fi
}

# The simulated instrument on a pseudo-terminal, with the arguments as its
# options; leaves the terminal's path in $port.
start_instrument() {
  local instrument_out="$scratch/instrument.out"
  "$root/build/src/link/kel-instrument" "$@" >"$instrument_out" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do
    [ -s "$instrument_out" ] && break
    sleep 0.1
  done
  port="$(head -1 "$instrument_out")"
  [ -n "$port" ] || { echo "guidescreens: kel-instrument gave no port" >&2; exit 1; }
}
# Shoots the window of that title, with its frame.
shoot_window() {
  local window
  window="$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)"
  sleep 0.5
  import -frame -window "$window" "$out/$2"
}

if [ "$screen" = dialogs ]; then
  # Option > Instrument...: Connect greets the instrument on the port the settings remember.
  start_instrument
  remembered_link="serial:$port"
  start_kel
  xdotool key alt+o
  sleep 0.5
  xdotool key i
  xdotool search --sync --onlyvisible --name '^Instrument$' >/dev/null
  sleep 0.5
  xdotool key alt+c
  sleep 1
  shoot_window Instrument instrument.png
  xdotool key Escape
  sleep 0.5
  # Option > Clinic Logo...: Choose..., a picture's name typed into the file dialog, then OK.
  convert -size 300x90 xc:none -fill '#1a4f8b' -draw 'roundrectangle 4,4 86,86 14,14' \
    -fill white -pointsize 54 -draw 'text 22,66 "A"' -fill '#1a4f8b' -pointsize 30 \
    -draw 'text 100,44 "Audiology"' -pointsize 22 -draw 'text 102,74 "Clinic"' "$scratch/logo.png"
  xdotool key alt+o
  sleep 0.5
  xdotool key l
  xdotool search --sync --onlyvisible --name '^Clinic Logo$' >/dev/null
  sleep 0.5
  xdotool key alt+c
  xdotool search --sync --onlyvisible --name '^Choose the Clinic Logo$' >/dev/null
  sleep 1
  xdotool type --delay 20 "$scratch/logo.png"
  xdotool key Return
  sleep 1
  shoot_window 'Clinic Logo' clinic-logo.png
  xdotool key Return
  sleep 0.5
  [ -f "$workdir/arm.bmp" ] || { echo "guidescreens: OK wrote no arm.bmp" >&2; exit 1; }
  stop_kel
  exit 0
fi

if [ "$screen" = large ]; then
  start_kel KEL_LINK=sim KEL_MESSAGES=stderr
  read_and_show_pta
  shoot window-1920x1080.png
  xdotool key alt+v c
  sleep 1
  shoot clinical-summary.png
  stop_kel
  no_messages
  exit 0
fi

start_kel KEL_LINK=sim KEL_MESSAGES=stderr
read_and_show_pta
shoot window-1024x768.png
stop_kel
no_messages

# No instrument on the port chosen in Option > Instrument...: the start-up messages, then the button.
remembered_link=serial:/dev/kel-no-such-port
start_kel
remembered_link=""
wait_message
shoot usb-port-error.png
xdotool key Return
sleep 0.5
wait_message
xdotool key Return
sleep 0.5
xdotool key ctrl+r
wait_message
shoot no-instrument.png
xdotool key Return
sleep 0.5
stop_kel

# An instrument that does not answer the tone decay request.
start_instrument --fault no-answer:A2
start_kel KEL_LINK="serial:$port"
xdotool key ctrl+r
wait_message
shoot not-answering.png
xdotool key Return # No: stop
sleep 1
stop_kel
