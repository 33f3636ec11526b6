#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen KEL_MESSAGES=stderr
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"
