#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kel. Without KEL_LINK set the
# program talks to the simulated instrument, so everything can be tried at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export KEL_LINK="${KEL_LINK:-sim}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found; starting on Qt's offscreen platform" >&2
  export QT_QPA_PLATFORM=offscreen
fi
root="$(pwd)"
workdir="${KEL_WORKDIR:-$HOME/Kel}"
mkdir -p "$workdir"
# The otoscopy page shows its pictures from the working directory, where the
# installer puts them; the build draws them into build/pictures.
cp build/pictures/*.bmp "$workdir"/
cd "$workdir"
exec "$root/build/src/cli/kel" "$@"
