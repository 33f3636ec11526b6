#!/usr/bin/env bash
# Configures and builds Kel into build/: everything (tests and benchmarks included), or only the
# targets named (scripts/build.sh kel). KEL_JOBS limits the compile jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the checkout, so every clone of it shares one cache. The
  # launcher carries the settings: a later "cmake --build" runs without them.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=1;ccache")
fi
# KEL_WERROR=ON (CI) makes every warning in Kel's own sources an error.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_WERROR="${KEL_WERROR:-OFF}" "${launcher[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "${KEL_JOBS:-$(nproc)}" "${targets[@]}"
