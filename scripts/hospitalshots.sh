#!/usr/bin/env bash
# Builds Kel and makes the pictures of the hospital link for docs/hospital-link.md,
# on a virtual X display (Xvfb) under openbox, in a fresh working folder with
# fresh settings and data, against scripts/hl7peer.py as the hospital:
#   docs/screens/hospital-worklist.png  File > Worklist... with three orders received
#   docs/screens/hospital-casehistory.png  the case history after "Start examination"
#   docs/screens/hospital-outbox.png    File > Hospital Link: a result sent, two kept with their reasons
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

free_port() { /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
accepting=$(free_port); refusing=$(free_port); closed=$(free_port); orders=$(free_port)
/usr/bin/python3 scripts/hl7peer.py receive "$accepting" accept & pids+=($!)
/usr/bin/python3 scripts/hl7peer.py receive "$refusing" refuse & pids+=($!)
sleep 1

folder="$run/folder"
mkdir -p "$folder" "$run/config" "$run/data"
export XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" KEL_MESSAGES=stderr
data="$root/tests/app/data"
kel="$root/build/src/cli/kel"
# The outbox: one result acknowledged, one refused, one that found nobody.
(cd "$folder" && KEL_HL7="mllp://127.0.0.1:$accepting" "$kel" --send hl7 "$data/patient.kel") || true
(cd "$folder" && KEL_HL7="mllp://127.0.0.1:$refusing" "$kel" --send hl7 "$data/golden.kel") || true
(cd "$folder" && KEL_HL7="mllp://127.0.0.1:$closed" "$kel" --send hl7 "$data/golden_wide.kel") || true

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
(cd "$folder" && exec env -u KEL_MESSAGES KEL_LINK=sim KEL_HL7="mllp://127.0.0.1:$refusing" KEL_HL7_LISTEN="127.0.0.1:$orders" \
  "$kel") >"$run/kel.log" 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --name ' - Kel$' >/dev/null
sleep 1.5
/usr/bin/python3 scripts/hl7peer.py order "$orders" ORD-20417 Rahimi Maryam H-300117 F 19640312 "D88^Tehrani^Ali" >/dev/null
/usr/bin/python3 scripts/hl7peer.py order "$orders" ORD-20418 "Hosseini" "Reza" H-300245 M 19910727 "D12^Sadeghi^Mina" >/dev/null
/usr/bin/python3 scripts/hl7peer.py order "$orders" ORD-20421 "O'Neil | Karimi" "Sara" H-301002 F 20150104 "D12^Sadeghi^Mina" >/dev/null

shoot() {
  sleep 1.5
  import -window "$(xdotool getactivewindow)" "$out/$1"
}

xdotool key alt+f
sleep 0.5
xdotool key k
shoot hospital-worklist.png
xdotool key Return
sleep 1
shoot hospital-casehistory.png

xdotool key alt+f
sleep 0.5
xdotool key l
shoot hospital-outbox.png
xdotool key Escape
sleep 0.5
echo "hospitalshots: wrote docs/screens/hospital-worklist.png, hospital-casehistory.png and hospital-outbox.png"
