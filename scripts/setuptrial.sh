#!/usr/bin/env bash
# Builds the installation medium and installs Kel from it for a new user (a
# temporary home) through setup's dialogs on a virtual X display, started
# from another folder as a file manager may start it, pressing
# their buttons with the mouse: the welcome dialog's begin button, the group
# dialog's "Continue", the copying dialog's "Setup" and the message's OK.
# Then opens a ".kel" document as a double-click does (gio open) and checks
# that Kel runs in the destination folder with it. Removes everything after.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
if [ -z "${KEL_TRIAL_DISPLAY:-}" ]; then
  scripts/build.sh
  cmake --build build --target medium >/dev/null
  exec env KEL_TRIAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

trial="$(mktemp -d)"
setup_pid=""
kel_pid=""
finish() {
  for pid in $kel_pid $setup_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$trial"
}
trap finish EXIT
export HOME="$trial/home" KEL_LINK=sim
unset XDG_CONFIG_HOME XDG_DATA_HOME KEL_LIBDIR KEL_MESSAGES QT_QPA_PLATFORM
mkdir -p "$HOME"

window() { xdotool search --sync --onlyvisible --limit 1 --name "$1"; }
# A button by its place in dialog units (1.5 x 1.625 pixels each with the dialogs' 8-point face).
press() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

(cd "$trial" && exec "$root/build/medium/setup") &
setup_pid=$!
press "$(window '^Clinical audiometer setup$')" 48 70   # the begin button
press "$(window '^Kel$')" 125 128                        # "Continue"
press "$(window '^Copying Files$')" 193 128              # "Setup"
sleep 2
xdotool key Return                                       # "Installation Complete."
wait "$setup_pid"
setup_pid=""

dest="$HOME/Kel 70"
for file in "$dest/kel" "$dest/speech_test.tmp" "$dest/printstatus1.doc" "$HOME/.config/kel/kelpath.doc" \
            "$HOME/.local/share/applications/kel-program/kel.desktop"; do
  [ -e "$file" ] || { echo "setuptrial: setup did not install ${file#"$HOME"/}" >&2; exit 1; }
done
gio mime application/x-kel | sed -n 1p

cp tests/app/data/golden.kel "$trial/karimi.kel"
gio open "$trial/karimi.kel"
for _ in $(seq 50); do
  kel_pid="$(pgrep -n -f "^$dest/kel $trial/karimi.kel\$" || true)"
  [ -n "$kel_pid" ] && break
  sleep 0.2
done
[ -n "$kel_pid" ] || { echo "setuptrial: Kel did not start" >&2; exit 1; }
xdotool search --sync --onlyvisible --limit 1 --name '^karimi.kel - Kel$' >/dev/null
cwd="$(readlink "/proc/$kel_pid/cwd")"
[ "$cwd" = "$dest" ] || { echo "setuptrial: Kel runs in $cwd" >&2; exit 1; }
echo "setuptrial: Kel runs in ${cwd#"$HOME"/} of the new user's home with karimi.kel open"
