#!/usr/bin/env bash
# Builds Kel for 64-bit Windows into build-windows/: kel.exe, setup.exe and the
# tests, cross-compiled with mingw-w64 against the tool chain of
# scripts/windows/toolchain.sh, then the installation medium
# Kel-VERSION-win64.zip (its list of files in build-windows/medium-files.txt).
# Programs the build runs (the otoscopy pictures, the icon, the medium's
# layout) run under Wine, in the prefix build-windows/wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/wine-env.sh
wine_start
trap wine_stop EXIT
launcher=()
if command -v ccache >/dev/null; then
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=1;ccache")
fi
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64.cmake" -DKEL_WINDOWS_TOOLCHAIN="$toolchain" \
  -DKEL_DEVELOPER_TOOLS=OFF "${launcher[@]}" >/dev/null
cmake --build build-windows --parallel "${KEL_JOBS:-$(nproc)}"
cmake --build build-windows --target medium >/dev/null
scripts/windows/medium.sh "$toolchain"
