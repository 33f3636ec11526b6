#!/usr/bin/env bash
# Builds Kel, its tests and its fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, and runs the whole test suite
# there: the first error a sanitizer finds ends its program and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/configure-asan.sh
cmake --build build-asan --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen KEL_MESSAGES=stderr
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0}"
ctest --test-dir build-asan --output-on-failure --timeout 600 -j "$(nproc)"
