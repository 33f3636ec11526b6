#!/usr/bin/env bash
# Builds Kel and makes the user guide's pictures of two Option dialogs, under a
# small window manager (openbox) on a virtual X display, with fresh settings,
# driven from the keyboard alone (xdotool):
#   docs/screens/instrument.png    Option > Instrument... after Connect, with
#                                  the simulated instrument on a pseudo-terminal
#   docs/screens/clinic-logo.png   Option > Clinic Logo... after a picture was chosen
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inside-x" ]; then
  scripts/deps.sh
  scripts/build.sh
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x
  echo "dialogshots: wrote docs/screens/instrument.png and clinic-logo.png"
  exit 0
fi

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

# The simulated instrument on a pseudo-terminal; its path is its first line.
"$root/build/src/link/kel-instrument" >"$scratch/instrument.out" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do
  [ -s "$scratch/instrument.out" ] && break
  sleep 0.1
done
port="$(head -1 "$scratch/instrument.out")"
[ -n "$port" ] || { echo "dialogshots: the simulated instrument gave no port" >&2; exit 1; }

# Fresh settings that remember the instrument's port, as Option > Instrument... leaves them.
mkdir -p "$scratch/work" "$scratch/config/Local AppWizard-Generated Applications"
printf '[Instrument]\nLink=serial:%s\n' "$port" >"$scratch/config/Local AppWizard-Generated Applications/Kel.conf"
# A logo to choose: a small picture with a transparent background.
convert -size 300x90 xc:none -fill '#1a4f8b' -draw 'roundrectangle 4,4 86,86 14,14' \
  -fill white -pointsize 54 -draw 'text 22,66 "A"' -fill '#1a4f8b' -pointsize 30 \
  -draw 'text 100,44 "Audiology"' -pointsize 22 -draw 'text 102,74 "Clinic"' "$scratch/logo.png"

(cd "$scratch/work" && exec env XDG_CONFIG_HOME="$scratch/config" "$root/build/src/app/kel") >"$scratch/kel.log" 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --name ' - Kel$' >/dev/null
sleep 1.5

# Shoots the named window with its frame.
shoot() {
  local window
  window="$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)"
  sleep 0.5
  import -frame -window "$window" "$out/$2"
}

# Option > Instrument...: Connect greets the instrument on the remembered port.
xdotool key alt+o
sleep 0.5
xdotool key i
xdotool search --sync --onlyvisible --name '^Instrument$' >/dev/null
sleep 0.5
xdotool key alt+c
sleep 1
shoot Instrument instrument.png
xdotool key Escape
sleep 0.5

# Option > Clinic Logo...: Choose..., the picture's name typed into the file dialog, then OK.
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
shoot 'Clinic Logo' clinic-logo.png
xdotool key Return
sleep 0.5
[ -f "$scratch/work/arm.bmp" ] || { echo "dialogshots: OK wrote no arm.bmp" >&2; exit 1; }
