#!/usr/bin/env bash
# Configures build-asan/: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# tests and fuzz targets. scripts/sanitize.sh and scripts/fuzz.sh share it.
#   scripts/configure-asan.sh [FOLDER]: another folder; with KEL_FUZZ_SANITIZE=OFF,
#   the fuzz targets without the sanitizers (scripts/fuzz.sh's throughput build).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-asan}"
sanitize="${KEL_FUZZ_SANITIZE:-ON}"
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the checkout, so every clone of it shares one cache. The
  # launcher carries the settings: the build runs in another script.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=1;ccache")
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKEL_SANITIZE="$sanitize" -DKEL_FUZZ=ON -DKEL_FUZZ_SANITIZE="$sanitize" "${launcher[@]}" >/dev/null
