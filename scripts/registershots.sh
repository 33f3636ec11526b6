#!/usr/bin/env bash
# Builds Kel and makes the pictures of the patients' register on a virtual X
# display under a small window manager, in a fresh working folder, with fresh
# settings and a register file of its own, driven from the keyboard:
#   docs/screens/patients.png          File > Patients..., "rah" typed, two examinations chosen
#   docs/screens/history.png           Compare: the two audiograms side by side and the shifts
#   docs/screens/register-conflict.png a save of an examination another PC saved meanwhile
#   docs/screens/register-dialog.png   Option > Register..., the clinic's server chosen
# Three examinations of two patients are saved first, each by starting Kel on
# the pages' files of that examination (written here, as the instrument and
# the case history page would write them) and File > Save As.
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
# A fixed folder, so that the pictures show the same file names at every run.
run=/tmp/kel-register-screens
rm -rf "$run"
mkdir -p "$run"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
mkdir -p "$run/Exams" "$run/config" "$run/data"
register="$run/data/kel/register.sqlite"

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The case history's patient and the pure-tone thresholds of one examination,
# in the pages' own file layouts: length-prefixed Windows-1256 texts, 32-bit
# little-endian integers, 1000 for "no value".
write_examination() { # name family number date right-AC left-AC right-BC left-BC
  python3 - "$run/Exams" "$@" <<'EOF'
import struct, sys
work, name, family, number, date = sys.argv[1:6]
series = [[int(v) for v in s.split(",")] for s in sys.argv[6:10]]
def text(s):
    b = s.encode("cp1256")
    return bytes([len(b)]) + b
def ints(values):
    return b"".join(struct.pack("<i", v) for v in values)
history = b"".join(text(s) for s in (name, "", "", "")) + ints([-1, -1])
history += b"".join(text(s) for s in ("", "ENT clinic", "", "", "")) + ints([-1])
history += b"".join(text(s) for s in ("", "", "", "", "Dr. Navid", "", "", "", "")) + ints([0])
history += b"".join(text(s) for s in ("", "", "", number, date, family, "Female"))
open(work + "/casehistory.tmp", "wb").write(history)
def row(levels, code):
    return ints(levels + [1000]) + ints([code] * 12)
empty = [1000] * 11
pta = row(series[0], 0) + row(series[1], 6) + row(series[2], 1) + row(series[3], 2)
pta += ints([1000] * 48) + b"".join(text("1000") for _ in range(4))
open(work + "/pta_test.tmp", "wb").write(pta)
EOF
}

kel=""
start_kel() {
  (cd "$run/Exams" && exec env -u KEL_REGISTER XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" \
    KEL_LINK=sim "$root/build/src/cli/kel") >>"$run/kel.log" 2>&1 &
  kel=$!
  pids+=("$kel")
  wait_for ' - Kel$' >/dev/null
  sleep 1.5
}
stop_kel() {
  kill -TERM "$kel"
  wait "$kel" || true
}
wait_for() { # a window title
  # Looked for again and again rather than with --sync: a menu closing while
  # xdotool walks the windows ends that search with an X error.
  local id
  for _ in $(seq 150); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "registershots: no window \"$1\" appeared" >&2
  return 1
}
save_as() {
  xdotool key alt+f
  sleep 0.5
  xdotool key a
  wait_for '^Save As$' >/dev/null
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 10 "$run/Exams/$1"
  xdotool key Return
  for _ in $(seq 50); do
    [ -f "$run/Exams/$1" ] && break
    sleep 0.1
  done
  sleep 1
}
registered() { # how many examinations the register holds
  python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('select count(*) from kel_examination').fetchone()[0])" "$register" 2>/dev/null || echo 0
}

none=1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000
write_examination Maryam Rahimi 1201 2023/05/02 \
  1000,10,15,1000,20,1000,25,35,40,35,30  1000,15,15,1000,20,1000,25,30,35,35,30 \
  1000,1000,10,1000,15,1000,20,30,35,1000,1000  1000,1000,10,1000,15,1000,20,25,30,1000,1000
start_kel
save_as "maryam 2023.kel"
stop_kel
write_examination Ali Karimi 1302 2024/01/20 \
  1000,5,10,1000,10,1000,5,10,15,15,10  1000,10,10,1000,5,1000,10,10,15,20,15 "$none" "$none"
start_kel
save_as "ali.kel"
stop_kel
write_examination Maryam Rahimi 1201 2024/05/06 \
  1000,15,15,1000,20,1000,30,50,60,55,40  1000,15,20,1000,25,1000,30,40,45,45,35 \
  1000,1000,10,1000,15,1000,25,45,55,1000,1000  1000,1000,15,1000,20,1000,25,35,40,1000,1000
start_kel
save_as "maryam 2024.kel"
for _ in $(seq 100); do
  [ "$(registered)" -ge 3 ] && break
  sleep 0.1
done
[ "$(registered)" -ge 3 ] || { echo "registershots: the three examinations are not in the register" >&2; exit 1; }

# The Patients window: part of the family typed, both examinations chosen.
xdotool key ctrl+shift+o
patients="$(wait_for '^Patients$')"
xdotool windowsize "$patients" 1040 560
sleep 0.5
xdotool type --delay 120 "rah"
sleep 1.5
xdotool key Tab Tab
sleep 0.3
xdotool key shift+Down
sleep 0.5
import -window "$patients" "$out/patients.png"

# Compare: the history side by side.
xdotool key alt+c
history="$(wait_for '^Hearing History')"
sleep 1.5
import -window "$history" "$out/history.png"
xdotool key Escape
sleep 0.3
xdotool windowactivate --sync "$patients"
xdotool key Escape
sleep 0.5

# Another PC saved "maryam 2024.kel" meanwhile; this PC saves it too.
python3 -c "
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute(\"update kel_examination set version = version + 1, saved_by = 'navid@reception', host = 'reception' where exam_date = '2024/05/06'\")
db.commit()" "$register"
xdotool key ctrl+s
conflict="$(wait_for 'on Another PC$')"
sleep 1
import -window "$conflict" "$out/register-conflict.png"
xdotool key Escape
sleep 0.5

# Option > Register..., the clinic's server chosen.
xdotool mousemove 102 27 click 1
sleep 0.5
xdotool key Up Return
dialog="$(wait_for '^Register$')"
xdotool key alt+s
sleep 0.3
xdotool key alt+h
sleep 0.2
xdotool type --delay 10 "db.clinic.local"
xdotool key alt+d
xdotool type --delay 10 "kel"
xdotool key alt+u
xdotool type --delay 10 "kel"
sleep 0.5
import -window "$dialog" "$out/register-dialog.png"
xdotool key Escape
sleep 0.3
stop_kel
if grep -q '^Kel: ' "$run/kel.log"; then
  echo "registershots: the program showed messages:" >&2
  grep '^Kel: ' "$run/kel.log" >&2
  exit 1
fi
echo "registershots: wrote docs/screens/patients.png, history.png, register-conflict.png and register-dialog.png"
