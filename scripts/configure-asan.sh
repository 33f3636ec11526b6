#!/usr/bin/env bash
# Configures build-asan/: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# tests and fuzz targets. scripts/sanitize.sh and scripts/fuzz.sh share it.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the checkout, so every clone of it shares one cache. The
  # launcher carries the settings: the build runs in another script.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=1;ccache")
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKEL_SANITIZE=ON -DKEL_FUZZ=ON "${launcher[@]}" >/dev/null
