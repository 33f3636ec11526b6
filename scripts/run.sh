#!/usr/bin/env bash
# Installs what is missing, builds the program and what it needs (no tests, no benchmarks: those are
# scripts/test.sh's), and starts Kel. KEL_JOBS=2 scripts/run.sh limits the compile jobs. Without
# KEL_LINK set the program talks to the simulated instrument, so everything can be tried at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The program, the otoscopy pictures, the user guide F1 shows and the speech page's empty state.
scripts/build.sh kel otoscopy_pictures kel-guide kel_data
export KEL_LINK="${KEL_LINK:-sim}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found; starting on Qt's offscreen platform" >&2
  export QT_QPA_PLATFORM=offscreen
fi
root="$(pwd)"
# The installed program's menu entry works in the same folder (kel-desktop), so the clinic's settings,
# logo and examination carry over between the two.
workdir="${KEL_WORKDIR:-$HOME/Kel 70}"
mkdir -p "$workdir"
# A new working folder gets what the installer puts there; files already there are kept.
for file in build/pictures/*.bmp build/packaging/data/speech_test.tmp; do
  if [ ! -e "$workdir/${file##*/}" ]; then cp "$file" "$workdir/"; fi
done
cd "$workdir"
exec "$root/build/src/cli/kel" "$@"
